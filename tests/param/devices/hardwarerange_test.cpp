/*
 * Checks a HardwareRange: its initial values, the middle it works out when a description leaves it
 * out, and the round trip through an XmlSnapshot. The middle is derived while a document is
 * restored, from the ends in that document, and a middle that is given wins over the derived one.
 * The restore must leave the caller's document unchanged.
 */
#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/devices/hardwarerange.h"

using namespace hmi::param;

namespace {

class HardwareRangeTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        range = new HardwareRange(root(), QStringLiteral("band"));
    }

    HardwareRange *range = nullptr;
};

TEST_F(HardwareRangeTest, newRangeHasItsInitialEndsAndNoSwitchOn)
{
    EXPECT_FALSE(range->hasMinimum().value());
    EXPECT_FALSE(range->hasMaximum().value());
    EXPECT_EQ(range->low().value(), 0.0);
    EXPECT_EQ(range->middle().value(), 0.0);
    EXPECT_EQ(range->high().value(), 100.0);
    EXPECT_EQ(HardwareRange::typePath(), Param::typePath() + QStringLiteral("[param::HardwareRange]"));
}

TEST_F(HardwareRangeTest, descriptionWithoutMiddleReadsTheMiddleOfItsEnds)
{
    // The results match low + (high - low) / 2 in whole numbers, cut toward zero: 10 + 11 / 2 =
    // 15, and 10 + (-5) / 2 = 8. The extreme ends differ by 4294967295, more than a 32-bit int
    // holds, and still give -1.
    const struct
    {
        const char *xml;
        double middle;
    } rows[] = {
        {R"(<band><lowerLimit value="10"/><higherLimit value="21"/></band>)", 15.0},
        {R"(<band><lowerLimit value="10"/><higherLimit value="5"/></band>)", 8.0},
        {R"(<band><higherLimit value="40"/></band>)", 20.0},
        {R"(<band/>)", 50.0},
        {R"(<band><lowerLimit value="-2147483648"/><higherLimit value="2147483647"/></band>)", -1.0},
        {R"(<band><lowerLimit value="10"/><higherLimit value="21"/><midOfRange value="12.5"/></band>)", 12.5},
    };
    // All rows restore into the same range. An end that is left out counts as its initial 0 or
    // 100, not as the previous row's value: after 10 and 5, the row with only 40 gives 20.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.xml);
        ParamLocker locker;
        const XmlSnapshot document = [&] {
            XmlSnapshot d;
            d.setContent(QByteArray(row.xml));
            return d;
        }();
        const QString before = document.toString(-1);
        document.restoreInto(range);
        EXPECT_EQ(range->middle().value(), row.middle);
        EXPECT_EQ(document.toString(-1), before) << "the caller's document stays as it was";
    }
}

TEST_F(HardwareRangeTest, rangeRoundTripsThroughASnapshot)
{
    ParamLocker locker;
    range->hasMaximum().setValue(true);
    range->low().setValue(2.5e6);
    // This is not the halfway point, which would be 6.25e6, so a middle derived again on restoring
    // would be noticed.
    range->middle().setValue(5e6);
    range->high().setValue(1e7);
    const XmlSnapshot saved(range);
    // The copy keeps the name "band", since the two snapshot texts are compared whole, and sits
    // under its own parent to avoid a second child of that name under the root.
    auto *copy = new HardwareRange(new Param(root(), QStringLiteral("copy")), QStringLiteral("band"));
    saved.restoreInto(copy);
    EXPECT_EQ(XmlSnapshot(copy).toString(), saved.toString());
    EXPECT_TRUE(copy->hasMaximum().value());
    EXPECT_EQ(copy->middle().value(), 5e6);
}

} // namespace
