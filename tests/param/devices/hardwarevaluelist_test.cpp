/*
 * Checks how a HardwareValueList turns named curves into a maximum voltage. keyFor() builds a key
 * from a settings node, and maximumFor() uses the curves stored under that key at a given
 * frequency, rounding to the group's voltage step. With no matching curve the group's own maximum
 * applies; with a matching curve that cannot be used, a fixed default applies. The list depends on
 * the channel group above it, and so refuses to be built elsewhere.
 */
#include "common/paramtreefixture.h"

#include "param/devices/hardwareentrygroup.h"
#include "param/devices/hardwarevaluelist.h"
#include "param/values/intvalueleaf.h"
#include "param/values/stringleaf.h"

#include "support/hexception.h"

#include <cmath>

using namespace hmi::param;

namespace {

class HardwareValueListTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new HardwareEntryGroup(root(), QStringLiteral("pa"));
        settings = new Param(root(), QStringLiteral("settings"));
        new StringLeaf(settings, QStringLiteral("mode"), QStringLiteral("fast"));
        new IntValueLeaf(settings, QStringLiteral("pulsers"), 2);
        // The group's own 50 differs from the default of 100 for unusable curves, so a test can
        // tell which of the two was returned.
        group->maxVoltage().setValue(50.0);
        group->voltageStep().setValue(5.0);
    }

    HardwareValueList &list() { return group->curve().curves(); }

    // Names need not be unique: several curves may share one key, and each of them then takes part
    // in the maximum.
    void addCurve(const QString &name, const QString &text)
    {
        ParamLocker locker;
        auto *curve = dynamic_cast<HardwareValueText *>(list().createElement(name, QString()));
        ASSERT_TRUE(curve);
        curve->setValue(text);
    }

    HardwareEntryGroup *group = nullptr;
    Param *settings = nullptr;
};

TEST_F(HardwareValueListTest, keyJoinsEachSettingsNameWithItsValueText)
{
    // Names and values follow each other in child order with no separator: mode, fast, pulsers, 2.
    EXPECT_EQ(HardwareValueList::keyFor(settings), QStringLiteral("modefastpulsers2"));
}

TEST_F(HardwareValueListTest, matchingCurvesRaiseTheMaximumToTheirRoundedVoltage)
{
    const QString key = HardwareValueList::keyFor(settings);
    // 400 * (10000 Hz * 1e-3)^-0.5 = 126.49 V, rounded to 125 in steps of 5.
    addCurve(key, QStringLiteral("400,-0.5"));
    // If this curve were counted it would give 9000 * 10 = 90000 and hide the other result.
    addCurve(QStringLiteral("other"), QStringLiteral("9000,1"));
    EXPECT_DOUBLE_EQ(list().maximumFor(10000.0, settings), 125.0);
    // -60 rounds away from the sign to -60 and stays below the maximum.
    addCurve(key, QStringLiteral("-60,0"));
    EXPECT_DOUBLE_EQ(list().maximumFor(10000.0, settings), 125.0);
}

TEST_F(HardwareValueListTest, withoutMatchingCurveTheMaximumIsTheGroupsOwn)
{
    addCurve(QStringLiteral("other"), QStringLiteral("9000,1"));
    EXPECT_DOUBLE_EQ(list().maximumFor(10000.0, settings), 50.0);
    // Null settings are allowed and count as matching no curve.
    EXPECT_DOUBLE_EQ(list().maximumFor(10000.0, nullptr), 50.0);
}

TEST_F(HardwareValueListTest, curvesThatCannotBeUsedGiveTheUpperDefault)
{
    const QString key = HardwareValueList::keyFor(settings);
    // In turn: no exponent, an empty exponent with a further comma, words in place of numbers, and
    // no text at all.
    const char *const unusable[] = {"400", "400,,", "four,hundred", ""};
    for (const char *text : unusable) {
        SCOPED_TRACE(text);
        ParamLocker locker;
        // Without clearing, the curves of earlier rows would stay under the same key and take part
        // in this result.
        list().clear();
        addCurve(key, QLatin1String(text));
        EXPECT_DOUBLE_EQ(list().maximumFor(10000.0, settings), 100.0);
    }
    ParamLocker locker;
    list().clear();
    // 1e300 * (1e7 * 1e-3)^10 would be 1e340, which is beyond the range of a double, so no step
    // count can come from it.
    addCurve(key, QStringLiteral("1e300,10"));
    EXPECT_DOUBLE_EQ(list().maximumFor(1e7, settings), 100.0) << "too many steps to count";
    // This curve gave 125 with a step of 5. With a step of 0 the division has no usable result,
    // and the default is returned.
    group->voltageStep().setValue(0.0);
    list().clear();
    addCurve(key, QStringLiteral("400,-0.5"));
    EXPECT_DOUBLE_EQ(list().maximumFor(10000.0, settings), 100.0) << "no step to round to";
}

TEST_F(HardwareValueListTest, listWatchesTheGroupsMaximumAndStep)
{
    ParamLocker locker;
    EXPECT_TRUE(list().watchedParams().contains(&group->maxVoltage()));
    EXPECT_TRUE(list().watchedParams().contains(&group->voltageStep()));
}

TEST_F(HardwareValueListTest, listOutsideAChannelGroupIsRefused)
{
    ParamLocker locker;
    EXPECT_THROW(HardwareValueList(nullptr, QStringLiteral("lost")), HException);
    // The node has a parent of its own, so the refusal comes from the wrong kind of ancestor and
    // not from a missing one.
    Param *plain = new Param(new Param(root(), QStringLiteral("outer")), QStringLiteral("inner"));
    // Caught by hand, because EXPECT_THROW alone would not let the code and the path in the
    // message be checked.
    try {
        HardwareValueList list(plain, QStringLiteral("lost"));
        FAIL() << "a list outside a channel group was built";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_TRUE(e.message().contains(QStringLiteral("outer/inner/lost"))) << qPrintable(e.message());
    }
}

} // namespace
