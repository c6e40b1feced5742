/*
 * Writes 2D and 3D points as comma-separated text in parentheses and reads such text back. Writing
 * has to keep enough digits to restore each double exactly, and reading reports failure through
 * its result.
 */
#include "param/units/pointvaluetext.h"

#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QString>

#include <limits>

namespace {

using namespace hmi::param;

TEST(PointValueText, coordinatesFillTheMarkersInOrder)
{
    EXPECT_EQ(valueText(Point3D(1.0, 2.5, -3.0)), QStringLiteral("(1, 2.5, -3)"));
    EXPECT_EQ(valueText(Point2D(0.0, -0.25)), QStringLiteral("(0, -0.25)"));
}

// Files keep the point as it was: every digit, and the extremes.
TEST(PointValueText, everyPointReadsBackExactly)
{
    // The sum 0.1 + 0.2 needs 17 significant digits, 0.30000000000000004, so a shorter text would
    // read back as another double.
    const Point3D points[] = {
        Point3D(0.1 + 0.2, -1e-300, 123456789.123456789),
        Point3D(std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(), -0.0),
    };
    for (const Point3D &point : points) {
        // The sevens differ from the points tested, so a read that succeeds without writing is
        // noticed.
        Point3D read(7.0, 7.0, 7.0);
        ASSERT_TRUE(readPointText(valueText(point), read)) << qPrintable(valueText(point));
        EXPECT_EQ(read, point) << qPrintable(valueText(point));
    }
    Point2D plane(0.0, 0.0);
    EXPECT_TRUE(readPointText(QStringLiteral(" 1.5 , -2 "), plane)) << "the parentheses may be left out";
    EXPECT_EQ(plane, Point2D(1.5, -2.0));
}

TEST(PointValueText, anotherTextLeavesThePointUntouched)
{
    // In (1, x, 3) the first number is valid and the second is not, so a reader that stored
    // coordinates one by one would leave a 1 behind.
    const QString texts[] = {
        QStringLiteral(""),          QStringLiteral("(1, 2)"),  QStringLiteral("(1, 2, 3, 4)"),
        QStringLiteral("(1, x, 3)"), QStringLiteral("(1,, 3)"), QStringLiteral("(1; 2; 3)"),
    };
    for (const QString &text : texts) {
        Point3D point(4.0, 5.0, 6.0);
        EXPECT_FALSE(readPointText(text, point)) << qPrintable(text);
        EXPECT_EQ(point, Point3D(4.0, 5.0, 6.0)) << qPrintable(text);
    }
}

} // namespace
