/*
 * Checks a HardwareEntryGroup named "pa", built fresh under the root for each test. The tests
 * write plain leaves of the group, then read the objects that derive from them: the element count
 * from the two aperture leaves, and the channel names from the pattern text. Tests that write
 * leaves under a ParamLocker see the derived results while the lock is still held.
 */
#include "common/paramtreefixture.h"

#include "param/devices/hardwarechannelcount.h"
#include "param/devices/hardwarechannelnaming.h"
#include "param/devices/hardwareentrygroup.h"

using namespace hmi::param;

namespace {

class HardwareEntryGroupTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new HardwareEntryGroup(root(), QStringLiteral("pa"));
    }

    HardwareEntryGroup *group = nullptr;
};

TEST_F(HardwareEntryGroupTest, newGroupHoldsItsMembersInOrder)
{
    ParamLocker locker;
    QStringList names;
    for (const Param *child : group->children())
        names << child->objectName();
    EXPECT_EQ(names,
              QStringList({"apertureElements", "apertures", "pitchCatchMode", "maxGain", "minVoltage", "maxVoltage",
                           "voltageStep", "channelName", "nameForm", "pulseWidthLimit", "curve", "features",
                           "registerValues", "totalElementCount", "maxAmplitude", "digitizerCounts", "module"}));
    EXPECT_EQ(group->maxGain().value(), 100.0);
    EXPECT_EQ(group->voltageStep().value(), 5.0);
    EXPECT_EQ(group->channelName().value().length(), 22);
}

TEST_F(HardwareEntryGroupTest, elementCountFollowsTheApertureCounts)
{
    EXPECT_EQ(group->elementCount()->value(), 1);
    group->apertureElements().setValue(16);
    group->apertures().setValue(8);
    EXPECT_EQ(group->elementCount()->value(), 128);
    // The 8 apertures from above still apply, so the product is 4294967295 * 8 = 34359738360. It
    // must be held at the int limit, not wrapped.
    group->apertureElements().setValue(0xffffffffu);
    EXPECT_EQ(group->elementCount()->value(), 2147483647) << "held at the largest int";
}

TEST_F(HardwareEntryGroupTest, channelNamesFollowThePatternUntilItLosesTheChannelMarker)
{
    EXPECT_EQ(group->channelNaming()->channelName(3), QStringLiteral("Channel 3 of group pa"));
    ParamLocker locker;
    // A pattern without %1 would give each channel the same name, so no name is produced, and the
    // message quotes the pattern and the path of its leaf.
    group->channelName().setValue(QStringLiteral("Kanal"));
    EXPECT_TRUE(group->channelNaming()->channelName(3).isEmpty());
    QString message = QStringLiteral("");
    EXPECT_FALSE(group->channelNaming()->isValid(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("\"Kanal\""))) << qPrintable(message);
    EXPECT_TRUE(message.contains(group->channelName().path())) << qPrintable(message);
    // %1 stands for the channel number and %2 for the group's name, in either order.
    group->channelName().setValue(QStringLiteral("%2-%1"));
    EXPECT_EQ(group->channelNaming()->channelName(12), QStringLiteral("pa-12"));
}

} // namespace
