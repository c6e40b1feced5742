// The recorder of refused values: it records on its thread from its start to
// its end, the innermost of nested recorders records alone, and a document of
// many refusals keeps the first ten with their count.
#include "param/core/refusedvaluerecorder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <thread>

namespace {

using hmi::param::RefusedValueRecorder;
using hmi::param::RefusedValues;

QStringList pathsOf(const RefusedValues &values)
{
    QStringList paths;
    for (const RefusedValues::Refusal &refusal : values.first())
        paths << refusal.path;
    return paths;
}

void recordNumbered(int count, const QString &prefix)
{
    for (int i = 0; i < count; ++i)
        RefusedValueRecorder::record(prefix + QString::number(i), QStringLiteral("nan"));
}

} // namespace

TEST(RefusedValueRecorder, recordsWhatItsThreadRefusesWhileItLastsAndTheInnermostAlone)
{
    RefusedValueRecorder::record(QStringLiteral("/before"), QStringLiteral("x"));
    RefusedValueRecorder outer;
    RefusedValueRecorder::record(QStringLiteral("/outer/a"), QStringLiteral("x"));
    {
        RefusedValueRecorder inner;
        RefusedValueRecorder::record(QStringLiteral("/inner"), QStringLiteral("y"));
        // Another thread has no recorder of its own.
        std::thread([] { RefusedValueRecorder::record(QStringLiteral("/elsewhere"), QStringLiteral("z")); }).join();
        EXPECT_EQ(pathsOf(inner.values()), QStringList{QStringLiteral("/inner")});
        EXPECT_EQ(inner.values().first().first().text, QStringLiteral("y"));
    }
    RefusedValueRecorder::record(QStringLiteral("/outer/b"), QStringLiteral("x"));
    EXPECT_EQ(pathsOf(outer.values()), (QStringList{QStringLiteral("/outer/a"), QStringLiteral("/outer/b")}));
    EXPECT_EQ(outer.values().count(), 2);
}

TEST(RefusedValueRecorder, keepsTheFirstTenWithTheCountAndWordsItsWarning)
{
    const struct
    {
        int refused;
        int kept;
        // The warning's last line.
        const char *last;
    } cases[] = {
        {0, 0, ""},
        {1, 1, "a0: \"nan\""},
        {10, 10, "a9: \"nan\""},
        {11, 10, "and 1 more."},
        {100000, 10, "and 99990 more."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused);
        RefusedValueRecorder recorder;
        recordNumbered(c.refused, QStringLiteral("/file/a"));
        const RefusedValues &values = recorder.values();
        EXPECT_EQ(values.isEmpty(), c.refused == 0);
        EXPECT_EQ(values.count(), c.refused);
        EXPECT_EQ(values.first().size(), c.kept);
        if (c.refused == 0)
            continue;
        // Paths below the base are named from there; the first line names
        // the file and the count.
        const QStringList lines =
            values.warningText(QStringLiteral("/data/x.utcfg"), QStringLiteral("/file")).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 1 + c.kept + (c.refused > c.kept ? 1 : 0));
        EXPECT_TRUE(lines.first().contains(QLatin1String("\"/data/x.utcfg\""))) << qPrintable(lines.first());
        EXPECT_EQ(lines.first().startsWith(QString::number(c.refused) + QLatin1Char(' ')), c.refused > 1)
            << qPrintable(lines.first());
        EXPECT_EQ(lines.last(), QLatin1String(c.last));
    }
}
