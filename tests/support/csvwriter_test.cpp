#include "support/csvwriter.h"

#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

class CsvWriterTest : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("rows.csv")); }

    // The bytes that the rows leave in a fresh file.
    QByteArray written(const std::function<void(CsvWriter &)> &rows)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        CsvWriter writer;
        writer.setDevice(&file);
        rows(writer);
        file.close();
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CsvWriterTest, enclosesInBackslashesOnlyCellsWithASeparatorQuoteOrLineBreak)
{
    struct Case
    {
        QString cell;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("plain text"), "plain text"},
        {QStringLiteral("spaces and \"double quotes\""), "spaces and \"double quotes\""},
        {QStringLiteral("a,b"), "\\a,b\\"},
        {QStringLiteral("back\\slash"), "\\back\\\\slash\\"},
        {QStringLiteral("two\nlines"), "\\two\nlines\\"},
        {QStringLiteral("carriage\rreturn"), "\\carriage\rreturn\\"},
        {QString(), ""},
        {QStringLiteral("5 \u00b5s \u00e9"), "5 \xc2\xb5s \xc3\xa9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        EXPECT_EQ(written([&](CsvWriter &w) { w.writeRow(c.cell); }), c.bytes + '\n');
    }
}

TEST_F(CsvWriterTest, writesRowsOnlyWhenTheyEndAndSplitsListsAtEveryComma)
{
    const QByteArray bytes = written([&](CsvWriter &w) {
        w.addCell(QStringLiteral("x"));
        w.addCell(QStringLiteral("y"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.size(), 0) << "a row reached the file before it ended";
        w.endRow();
        w.endRow();
        w.writeRowWithList(QStringLiteral("key"), QStringLiteral("1,2,,3"));
        w.writeRowWithList(QStringLiteral("key"), QString());
        w.writeRowWithListAndLast(QStringLiteral("key"), QStringLiteral("1,2"), QStringLiteral("a,b"));
        w.addCell(QStringLiteral("last"));
        w.finishRow();
    });
    EXPECT_EQ(bytes, QByteArray("x,y\n"
                                "\n"
                                "key,1,2,,3\n"
                                "key,\n"
                                "key,1,2,\\a,b\\\n"
                                "last\n"));
}

// Python's csv module, with the backslash as quote character and doubled
// quotes inside quoted cells, stands for the programs that read exports.
TEST_F(CsvWriterTest, rowsReadBackUnchangedByAnIndependentReader)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    const QList<QStringList> rows = {
        {QStringLiteral("plain"), QStringLiteral("a,b"), QStringLiteral("c\\d"), QStringLiteral("\\")},
        {QStringLiteral("two\nlines"), QStringLiteral("cr\rlf\r\n"), QStringLiteral(",\\,\n")},
        {QStringLiteral(" spaced "), QStringLiteral("\"quoted\""), QString(), QStringLiteral("\u00b5s")},
    };
    written([&](CsvWriter &w) {
        for (const QStringList &row : rows) {
            for (const QString &cell : row)
                w.addCell(cell);
            w.endRow();
        }
    });

    QProcess reader;
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    rows = list(csv.reader(f, delimiter=',', quotechar='\\\\',"
                                         " doublequote=True, strict=True))\n"
                                         "print(json.dumps(rows))\n"),
                          path()});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonArray readRows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    ASSERT_EQ(readRows.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const QJsonValue &cell : readRows[r].toArray())
            cells << cell.toString();
        EXPECT_EQ(cells, rows[r]) << "row " << r;
    }
}
