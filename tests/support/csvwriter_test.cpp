/*
 * Compares the bytes that CsvWriter leaves in a file with literal expectations, with what a second
 * CSV reader makes of them, and with the texts of QString::number and printf. Each test hands a
 * callback to written, which opens a file, lets the callback fill it through a writer and returns
 * the content read back. Cells added one by one belong to an open row until the callback ends it,
 * while the writeRow calls add and end a row in one step. The number tests use large generated
 * tables next to hand-picked values.
 */
#include "support/csvwriter.h"

#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

namespace {

class CsvWriterTest : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("rows.csv")); }

    // The bytes that the rows leave in a fresh file.
    QByteArray written(const std::function<void(CsvWriter &)> &rows)
    {
        // EXPECT rather than ASSERT here, because ASSERT returns without a value and this function
        // has to return the bytes.
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        CsvWriter writer;
        writer.setDevice(&file);
        rows(writer);
        // Closing flushes what QFile still buffers; without it the second open could read a
        // shorter file.
        file.close();
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CsvWriterTest, enclosesInDoubleQuotesOnlyCellsWithASeparatorQuoteOrLineBreak)
{
    struct Case
    {
        QString cell;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("plain text"), "plain text"},
        {QStringLiteral("spaces and \"double quotes\""), "\"spaces and \"\"double quotes\"\"\""},
        {QStringLiteral("a,b"), "\"a,b\""},
        {QStringLiteral("back\\slash"), "back\\slash"},
        {QStringLiteral("two\nlines"), "\"two lines\""},
        {QStringLiteral("carriage\rreturn"), "\"carriage return\""},
        {QString(), ""},
        {QStringLiteral("5 \u00b5s \u00e9"), "5 \xc2\xb5s \xc3\xa9"},
        // Quoted beyond ASCII: the quotes and breaks among UTF-8 sequences.
        {QStringLiteral("\u00e9\"t\u00e9\",\r\n\u00b5"), "\"\xc3\xa9\"\"t\xc3\xa9\"\",  \xc2\xb5\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        // writeRow ends the row itself, hence the line feed after the cell's bytes.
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
        // No cell was added since the last endRow, so this writes an empty line.
        w.endRow();
        // The list is split at each comma, so "1,2,,3" gives four cells, the third of them empty.
        w.writeRowWithList(QStringLiteral("key"), QStringLiteral("1,2,,3"));
        // An empty list still counts as one empty cell: the row is "key," and not "key".
        w.writeRowWithList(QStringLiteral("key"), QString());
        // Only the list is split. The last argument is a single cell, so its comma puts it in
        // quotes.
        w.writeRowWithListAndLast(QStringLiteral("key"), QStringLiteral("1,2"), QStringLiteral("a,b"));
        w.addCell(QStringLiteral("last"));
        // The cell "last" is still pending here, so finishRow has a row to end and writes
        // "last\n".
        w.finishRow();
    });
    EXPECT_EQ(bytes,
              QByteArray("x,y\n"
                         "\n"
                         "key,1,2,,3\n"
                         "key,\n"
                         "key,1,2,\"a,b\"\n"
                         "last\n"));
}

// Python's csv module in its default dialect stands for the programs that
// read exports; line breaks inside cells come back as spaces.
TEST_F(CsvWriterTest, rowsReadBackUnchangedByAnIndependentReader)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // The awkward places for a reader: a cell that is just a backslash, a backslash before a
    // comma, line breaks at the end of a cell, outer spaces, and an empty cell between two others.
    const QList<QStringList> rows = {
        {QStringLiteral("plain"), QStringLiteral("a,b"), QStringLiteral("c\\d"), QStringLiteral("\\")},
        {QStringLiteral("two\nlines"), QStringLiteral("cr\rlf\r\n"), QStringLiteral(",\\,\n")},
        {QStringLiteral(" spaced "), QStringLiteral("\"quoted\""), QString(), QStringLiteral("\u00b5s")},
    };
    const QByteArray bytes = written([&](CsvWriter &w) {
        for (const QStringList &row : rows) {
            for (const QString &cell : row)
                w.addCell(cell);
            w.endRow();
        }
    });
    // Holds because line feeds inside cells are written as spaces, which leaves one per row, at
    // its end.
    EXPECT_EQ(bytes.count('\n'), rows.size()) << "every row is one line";
    EXPECT_FALSE(bytes.contains('\r'));

    QProcess reader;
    // newline='' keeps Python from translating line ends before the csv module sees them, and
    // strict=True turns malformed input into an error, which shows as a non-zero exit code.
    // json.dumps escapes everything beyond ASCII, so the locale of the child process cannot change
    // the cells on their way back.
    reader.start(python,
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    rows = list(csv.reader(f, strict=True))\n"
                                 "print(json.dumps(rows))\n"),
                  path()});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonArray readRows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // Must hold before the loop, which indexes both lists with the same r.
    ASSERT_EQ(readRows.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const QJsonValue &cell : readRows[r].toArray())
            cells << cell.toString();
        QStringList expected = rows[r];
        // Each break character is replaced on its own, as the writer does: "cr\rlf\r\n" is
        // expected back as "cr lf" followed by two spaces.
        expected.replaceInStrings(QRegularExpression(QStringLiteral("[\r\n]")), QStringLiteral(" "));
        EXPECT_EQ(cells, expected) << "row " << r;
    }
}

// A number cell must hold exactly what the text of QString::number holds:
// exports written either way stay byte for byte the same. The table has the
// places where a formatter of its own would part from Qt: ties (Qt rounds
// them away from zero), the sign of zero, the values that are not numbers,
// the extremes of the range and the decimals outside the fast way.
TEST_F(CsvWriterTest, fixedCellsWriteTheBytesOfQStringNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct FixedCell
    {
        double value;
        int decimals;
    };
    // The expected text follows the stored double and not the literal. 0.125 is stored exactly, so
    // at 2 decimals it is a tie and gives 0.13, while 2.675 is stored slightly below its literal
    // and gives 2.67. 9007199254740993.0 has no double of its own and is stored as ...992.
    // 99999999999999.95 rounds up at 1 decimal and carries through all its digits to
    // 100000000000000.0.
    std::vector<FixedCell> cells = {
        {0.125, 2},
        {-0.125, 2},
        {2.5, 0},
        {-682.5, 0},
        {338.7578125, 6},
        {0.0, 3},
        {-0.0, 3},
        {-1e-10, 3},
        {nan, 3},
        {-nan, 3},
        {inf, 2},
        {-inf, 2},
        {1e300, 17},
        {-1.7976931348623157e308, 0},
        {5e-324, 17},
        {0.1, 17},
        {9007199254740993.0, 1},
        {4503599627370495.5, 0},
        {1.0 / 3.0, -1},
        {1.0 / 3.0, 18},
        {1.0 / 3.0, 0},
        {99.9995, 3},
        {-99.9995, 3},
        // Next to ties: the stored double lies just below or above them.
        {2.675, 2},
        {1.005, 2},
        {-1.005, 2},
        {0.0005, 3},
        {1e14 + 0.5, 0},
        {std::nextafter(0.125, 0.0), 2},
        {std::nextafter(0.125, 1.0), 2},
        {std::nextafter(-2.5, 0.0), 0},
        {std::nextafter(-2.5, -3.0), 0},
        {999999999999999.4, 0},
        {99999999999999.95, 1},
        {0.95, 1},
    };
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 generator(7);
    std::uniform_real_distribution<double> spread(-1000.0, 1000.0);
    for (int i = 0; i < 30000; ++i) {
        // 0 to 17 decimals; -1 and 18 come from the table above alone.
        const int decimals = int(generator() % 18);
        // Uniform values, short binary fractions (where the ties are), the
        // doubles next to them and any finite bit pattern.
        double value = spread(generator);
        // The order of the branches splits the rounds evenly. Of every 12 values of i, 3 go here
        // (3, 7, 11), 3 to the binary fractions (1, 4, 10), 3 to the bit patterns (2, 5, 8) and 3
        // stay uniform (0, 6, 9), which makes 7500 of each.
        if (i % 4 == 3) {
            // An integer from -1000 to 1000 divided by a power of two up to 128. For example 5 / 8
            // = 0.625 is a tie at 2 decimals, and nextafter then steps to the double just above or
            // below it.
            const double tie = std::ldexp(double(std::int64_t(generator() % 2001) - 1000), -int(generator() % 8));
            value = std::nextafter(tie, generator() % 2 ? 1e9 : -1e9);
        } else if (i % 3 == 1) {
            value = std::ldexp(double(std::int64_t(generator() % 2000001) - 1000000), -int(generator() % 24));
        } else if (i % 3 == 2) {
            const std::uint64_t bits = generator();
            // Copying the bytes reads the pattern as a double without breaking the aliasing rules.
            // Infinities and NaN are swapped for 0.0, as the table already has them.
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value))
                value = 0.0;
        }
        cells.push_back({value, decimals});
    }

    // One cell per row, so that row i belongs to cells[i] in the comparison and in its failure
    // message.
    const QByteArray fixed = written([&](CsvWriter &w) {
        for (const FixedCell &c : cells) {
            w.addFixedCell(c.value, c.decimals);
            w.endRow();
        }
    });
    const QByteArray text = written([&](CsvWriter &w) {
        for (const FixedCell &c : cells) {
            w.addCell(QString::number(c.value, 'f', c.decimals));
            w.endRow();
        }
    });
    const QList<QByteArray> fixedRows = fixed.split('\n');
    const QList<QByteArray> textRows = text.split('\n');
    ASSERT_EQ(fixedRows.size(), textRows.size());
    // Stops one short because both texts end with a line feed, and split gives an empty piece
    // after it.
    for (int i = 0; i < fixedRows.size() - 1; ++i) {
        ASSERT_EQ(fixedRows[i], textRows[i]) << "value " << std::setprecision(17) << cells[std::size_t(i)].value
                                             << ", decimals " << cells[std::size_t(i)].decimals;
    }
    // Cells of a row are separated as text cells are.
    EXPECT_EQ(written([](CsvWriter &w) {
                  w.addCell(QStringLiteral("x"));
                  w.addFixedCell(1.5, 1);
                  w.addFixedCell(-2.0, 0);
                  w.endRow();
              }),
              QByteArray("x,1.5,-2\n"));
}

TEST_F(CsvWriterTest, integerAndGeneralCellsWriteTheTextsOfQStringNumberAndPrintf)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Values around the points where %.6g changes form: 123456 stays as it is, 1234567 becomes
    // 1.23457e+06, 0.0001 stays plain, 0.00001 becomes 1e-05, and 999999.5 rounds up to 1e+06.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -5.0,
                                  100.0 / 16376.0,
                                  123456.0,
                                  1234567.0,
                                  0.0001,
                                  0.00001,
                                  1e300,
                                  -1.7976931348623157e308,
                                  5e-324,
                                  nan,
                                  std::numeric_limits<double>::infinity(),
                                  999999.5,
                                  9.999995,
                                  200.0};
    std::mt19937_64 generator(11);
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds keep the whole pattern, infinities and NaN included; even rounds take the low
        // 16 bits as a signed number and scale it.
        const std::uint64_t bits = generator();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // Bit patterns, and amplitudes of sample codes.
        values.push_back(i % 2 ? value : double(qint16(bits)) * 100.0 / 16376.0);
    }
    // The smallest long long has no positive counterpart, so a writer that simply negates negative
    // numbers would overflow on it.
    const std::vector<long long> integers = {
        0, -5, 32767, -32768, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    const QByteArray cells = written([&](CsvWriter &w) {
        for (const long long n : integers)
            w.addIntegerCell(n);
        w.endRow();
        for (const double v : values) {
            // Written twice so that the separator after a general cell is checked as well.
            w.addGeneralCell(v);
            w.addGeneralCell(v);
            w.endRow();
        }
    });
    QByteArray expected;
    for (const long long n : integers)
        expected += QByteArray::number(n) + (n == integers.back() ? "\n" : ",");
    for (const double v : values) {
        // Ample room: the longest %.6g text, such as -1.79769e+308, has 13 characters, so a line
        // needs 29 bytes with the comma, line feed and terminating zero.
        char text[64];
        std::snprintf(text, sizeof text, "%.6g,%.6g\n", v, v);
        expected += text;
    }
    // A difference in length stops the test here, before the whole texts are compared.
    ASSERT_EQ(cells.size(), expected.size());
    EXPECT_EQ(cells, expected);
}

TEST_F(CsvWriterTest, aRowOfCodesWritesTheTextsOfQStringNumberAsSeparateCells)
{
    // Every 16-bit code, 64 to a row as the laws of an export.
    constexpr int kPerRow = 64;
    std::vector<std::int16_t> codes;
    // The counter is an int because an int16_t could not pass 32767, and the loop would not end.
    for (int v = std::numeric_limits<std::int16_t>::min(); v <= std::numeric_limits<std::int16_t>::max(); ++v)
        codes.push_back(std::int16_t(v));
    const QByteArray rows = written([&](CsvWriter &w) {
        // 65536 codes make exactly 1024 full rows, so the last call does not read beyond the
        // vector.
        for (std::size_t first = 0; first < codes.size(); first += kPerRow) {
            w.addIntegerCells(codes.data() + first, kPerRow);
            w.endRow();
        }
    });
    QByteArray expected;
    for (std::size_t i = 0; i < codes.size(); ++i)
        expected += QByteArray::number(codes[i]) + ((i + 1) % kPerRow == 0 ? "\n" : ",");
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(rows, expected);

    // Among other cells, and none at all.
    const std::int16_t some[] = {-5, 0, 32767};
    EXPECT_EQ(written([&](CsvWriter &w) {
                  // A count of 0 adds no cell at all, not even an empty one: the first row stays
                  // blank, and further down no doubled comma appears.
                  w.addIntegerCells(some, 0);
                  w.endRow();
                  w.addCell(QStringLiteral("x"));
                  w.addIntegerCells(some, 3);
                  w.addIntegerCells(some, 0);
                  w.addIntegerCells(some + 2, 1);
                  w.addFixedCell(1.5, 1);
                  w.endRow();
              }),
              QByteArray("\nx,-5,0,32767,32767,1.5\n"));
}
