/*
 * Runs nextFileNumber() on temporary folders filled with empty files, and moveItemsToFront() on a
 * list of colours. Each table row gets a folder of its own, removed when the row ends, so files of
 * one row cannot raise the number of another.
 */
#include "support/filenumbering.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The assertion needs a void function. When it fails it leaves just this helper, and the calling
// test goes on.
void touch(const QDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

struct NumberingCase
{
    const char *name;
    QStringList files;
    int next;
};

TEST(FileNumberingTest, nextNumberFollowsTheLargestNumberOfNamesOfExactlyThePrefix)
{
    // In the second row SCAN_0041 counts despite its capitals and gives 42, while 99 has another
    // suffix and 500 another prefix.
    const NumberingCase cases[] = {
        {"empty folder", {}, 1},
        {"the prefix in any case",
         {"scan_0007.utdata", "SCAN_0041.utdata", "scan_0099.utcfg", "scan_12.utdata", "other_0500.utdata"},
         42},
        {"past four digits", {"scan_9999.utdata", "scan_10000.utdata"}, 10001},
        {"the largest, not the last in name order", {"scan_0041.utdata", "scan_12345.utdata"}, 12346},
        {"names of a longer prefix", {"scan_0041.utdata", "scan_x_0100.utdata", "scan_0041b.utdata"}, 42},
    };
    for (const NumberingCase &c : cases) {
        QTemporaryDir temp;
        const QDir dir(temp.path());
        for (const QString &file : c.files)
            touch(dir, file);
        EXPECT_EQ(nextFileNumber(dir.path(), QStringLiteral("scan_"), QStringLiteral("utdata")), c.next) << c.name;
    }
    // The star in the prefix has to match itself: 5 gives 6. Read as a wildcard it would also take
    // axxb0009 and give 10.
    QTemporaryDir temp;
    touch(QDir(temp.path()), QStringLiteral("a*b0005.utdata"));
    touch(QDir(temp.path()), QStringLiteral("axxb0009.utdata"));
    EXPECT_EQ(nextFileNumber(temp.path(), QStringLiteral("a*b"), QStringLiteral("utdata")), 6);
    // A folder that does not exist numbers like an empty one.
    EXPECT_EQ(nextFileNumber(QDir(temp.path()).filePath(QStringLiteral("missing")), QStringLiteral("scan_"),
                             QStringLiteral("utdata")),
              1);
}

TEST(FileNumberingTest, preferredItemsMoveToTheFrontOnceEach)
{
    QStringList list{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("green")};
    // Pink is not in the list and is not added; the second green disappears.
    moveItemsToFront(list, {QStringLiteral("green"), QStringLiteral("pink"), QStringLiteral("red")});
    EXPECT_EQ(list, (QStringList{"green", "red", "blue"}));
    moveItemsToFront(list, {});
    EXPECT_EQ(list, (QStringList{"green", "red", "blue"}));
}

} // namespace
