// The point-pair record: its null test, its equality, the index it keeps
// and its XML form, whose points read whatever separator they were written
// with.
#include "config/extendedscan/pointpairrecord.h"

#include "common/loggedtext.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Point = PointPairRecord::Point;

// Checks the record built by its constructor and by readXml, which must agree on what cannot be
// kept: such a number becomes 0 and such a point the default point. The null test here ignores the
// value but compares the rest exactly, so a count of -1 or a coordinate of 1e-300 is enough to
// make a record count as filled.
TEST(PointPairRecord, isNullWithZeroIndexCountAndPointsWhateverItsValue)
{
    const struct
    {
        const char *what;
        PointPairRecord record;
        bool null;
    } cases[] = {
        {"a default record", PointPairRecord(), true},
        {"a value alone", PointPairRecord(5.0, 0.0, 0, {}, {}), true},
        {"an index", PointPairRecord(0.0, 1.0, 0, {}, {}), false},
        {"a count", PointPairRecord(0.0, 0.0, -1, {}, {}), false},
        {"a first point", PointPairRecord(0.0, 0.0, 0, {{0.0, 1e-300, 0.0}}, {}), false},
        {"a second point", PointPairRecord(0.0, 0.0, 0, {}, {{0.0, 0.0, -1.0}}), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.record.isNull(), c.null) << c.what;
    PointPairRecord reset(3.0, 4.0, 5, {{1.0, 2.0, 3.0}}, {{4.0, 5.0, 6.0}});
    resetPointPairRecord(reset);
    EXPECT_TRUE(reset.isNull());
    // The value needs its own check, since isNull would be true even if the reset had left 3.0
    // there.
    EXPECT_EQ(reset.value, 0.0);
}

TEST(PointPairRecord, equalsWithinTheToleranceOnTheValueAndExactlyElsewhere)
{
    const Point p{{1.0, 2.0, 3.0}};
    const PointPairRecord record(1.0, 2.0, 3, p, p);
    Point lastBit = p;
    // The next double above 2.0, the smallest change a coordinate can have, so any tolerance on
    // the points would show up as a wrong match.
    lastBit[1] = std::nextafter(2.0, 3.0);
    // The value is moved by half and by twice the tolerance, which keeps both cases clear of
    // rounding at the limit itself.
    const struct
    {
        const char *what;
        PointPairRecord other;
        bool equal;
    } cases[] = {
        {"itself", record, true},
        {"a value within the tolerance", PointPairRecord(1.0 + PointPairRecord::valueTolerance / 2, 2.0, 3, p, p),
         true},
        {"a value beyond it", PointPairRecord(1.0 + PointPairRecord::valueTolerance * 2, 2.0, 3, p, p), false},
        {"a value within it and a coordinate in its last bit",
         PointPairRecord(1.0 + PointPairRecord::valueTolerance / 2, 2.0, 3, p, lastBit), false},
        {"another index", PointPairRecord(1.0, 3.0, 3, p, p), false},
        {"another count", PointPairRecord(1.0, 2.0, 4, p, p), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(record == c.other, c.equal) << c.what;
        EXPECT_EQ(record != c.other, !c.equal) << c.what;
    }
}

TEST(PointPairRecord, theIndexIsTruncatedTowardZeroAndOnlyA16BitIndexIsKept)
{
    // The range must be tested before the number becomes an integer: -3.0 would otherwise wrap to
    // 65533, and converting NaN or infinity is undefined in C++. The fraction is dropped first, so
    // 65535.9 still fits and -0.5 becomes 0.
    const struct
    {
        double index;
        quint16 kept;
    } cases[] = {{2.9, 2}, {0.5, 0}, {-0.5, 0}, {65535.9, 65535}, {65536.0, 0}, {-3.0, 0}, {NAN, 0}, {INFINITY, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(PointPairRecord(0.0, c.index, 0, {}, {}).index, c.kept) << c.index;
}

PointPairRecord read(const QString &children)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QStringLiteral("<record>") + children + QStringLiteral("</record>")));
    // Every field starts at 9, so one that readXml left untouched would not pass for a zero it had
    // read.
    PointPairRecord record(9.0, 9.0, 9, {{9.0, 9.0, 9.0}}, {{9.0, 9.0, 9.0}});
    record.readXml(document.documentElement());
    return record;
}

TEST(PointPairRecord, readsItsFieldsFromTheChildrenAndZeroForWhatIsNotANumber)
{
    // 70000 must not wrap to 4464, and "inf" needs a check of its own, since Qt's number parsing
    // accepts that text.
    const struct
    {
        const char *what;
        const char *children;
        double value;
        quint16 index;
        qint32 count;
    } cases[] = {
        {"every field", "<value>2.5</value><index>12</index><count>-7</count>", 2.5, 12, -7},
        {"no child", "", 0.0, 0, 0},
        {"an index beyond 16 bits", "<index>70000</index>", 0.0, 0, 0},
        {"texts that are no numbers", "<value>2,5</value><index>x</index><count>1.5</count>", 0.0, 0, 0},
        {"a value that is not finite", "<value>inf</value>", 0.0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PointPairRecord record = read(QString::fromLatin1(c.children));
        EXPECT_EQ(record.value, c.value);
        EXPECT_EQ(record.index, c.index);
        EXPECT_EQ(record.count, c.count);
        EXPECT_EQ(record.firstPoint, PointPairRecord::defaultPoint());
        EXPECT_EQ(record.secondPoint, PointPairRecord::defaultPoint());
    }
}

TEST(PointPairRecord, aPointReadsThreeNumbersWhateverTheSeparatorOrLeavesTheDefaultPoint)
{
    const Point zero = PointPairRecord::defaultPoint();
    const Point read123{{1.0, -2.5, 3e2}};
    // A single separator at the end is allowed, but an empty place between two numbers is not, so
    // "1,,2,3" fails although it holds three numbers. 1e999 is too large for a double.
    const struct
    {
        const char *text;
        Point point;
        bool warned;
    } cases[] = {
        {"1,-2.5,3e2", read123, false},
        {" 1, -2.5 , 3e2 ", read123, false},
        {"1 -2.5 3e2", read123, false},
        {"1\t-2.5   3e2", read123, false},
        {"1;-2.5;3e2;", read123, false},
        {"1,2", zero, true},
        {"1 2", zero, true},
        {"1,2,3,4", zero, true},
        {"a,b,c", zero, true},
        {"1,,2,3", zero, true},
        {"1,2,1e999", zero, true},
        {"", zero, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        PointPairRecord record;
        const std::string said = loggedText(3, [&] {
            record = read(QStringLiteral("<firstPoint>%1</firstPoint>\n<secondPoint>4,5,6</secondPoint>")
                              .arg(QString::fromLatin1(c.text)));
        });
        EXPECT_EQ(record.firstPoint, c.point);
        // A first point that cannot be read must not keep the second from being read.
        EXPECT_EQ(record.secondPoint, (Point{{4.0, 5.0, 6.0}}));
        EXPECT_EQ(said.find("The point at line 1 does not hold three numbers") != std::string::npos, c.warned) << said;
    }
}

} // namespace
