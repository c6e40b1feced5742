/*
 * Tests how the unit system preference is found and how a change of it spreads. The preference is
 * looked up in a node named prefs, from the root or, while there is no root, through the ancestors
 * of the watching node. A missing node and a node of the wrong type end in different errors.
 * Watching adaptors are told of a switch and convert anew, while stored values stay as they are.
 */
#include "param/core/nodeerror.h"
#include "param/core/paramexception.h"
#include "param/units/displayconversions.h"
#include "param/units/selectableunitdisplay.h"
#include "param/units/unitsystem.h"

#include "common/testadaptor.h"

namespace {

using namespace hmi::param;
using testing_leaves::KindAdaptor;

using UnitSystemTest = DisplayTreeTest;

TEST_F(UnitSystemTest, theValueOneDisplaysImperialAndValuesBeyondTheTwoAreRefused)
{
    // The order matters, because a refused value keeps the one before it: 2 and -1 after 1 leave
    // the display imperial, and 2 after 0 leaves it metric.
    const struct
    {
        int value;
        bool imperial;
    } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}, {0, false}, {2, false}};
    for (const auto &c : cases) {
        setUnitSystem(c.value);
        EXPECT_EQ(isImperialDisplay(), c.imperial) << "unit system " << c.value;
    }
}

TEST_F(UnitSystemTest, switchingTellsEveryWatchingAdaptorAndKeepsTheStoredValue)
{
    stored->setValue(25.4);
    auto *length = makeAdaptor<LengthDisplay>();
    KindAdaptor<VelocityDisplay> *velocity;
    {
        ParamLocker locker;
        velocity = new KindAdaptor<VelocityDisplay>(group, QStringLiteral("velocity"), stored);
    }
    // The two watch functions are used side by side, and either must lead to exactly one call for
    // a switch.
    watchUnitSystemParam(length);
    watchUnitSystem(velocity);

    setUnitSystem(ImperialUnitSystem);

    EXPECT_EQ(length->changes, 1);
    // The adaptor learns which parameter changed, here the preference and not its inner leaf.
    EXPECT_EQ(length->lastSource, prefs->unitSystem());
    EXPECT_EQ(velocity->changes, 1);
    EXPECT_DOUBLE_EQ(stored->value(), 25.4);
    EXPECT_DOUBLE_EQ(LengthDisplay::toDisplay(*length, stored->value()), 1.0)
        << "the next conversion reads the new preference";
}

TEST_F(UnitSystemTest, aTreeWithoutPreferencesNodeRefusesToConvert)
{
    {
        ParamLocker locker;
        delete prefs;
    }
    EXPECT_THROW(isImperialDisplay(), ParamException);
    {
        ParamLocker locker;
        // The name alone is not enough: this node is found but has the wrong type, which gives a
        // NodeError.
        new Param(root(), QStringLiteral("prefs"));
    }
    try {
        isImperialDisplay();
        FAIL() << "a plain node named prefs is no preferences node";
    } catch (const NodeError &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
}

// Before the tree has its root, the preferences are found through the
// ancestors of the watching node.
TEST(UnitSystemWithoutRoot, watchFindsThePreferencesBesideAnAncestor)
{
    // A plain TEST is used because the tree fixture would set up a root, and the search through
    // the ancestors applies only without one.
    ASSERT_FALSE(ParamSys::hasRoot());
    ParamLocker locker;
    Param top(nullptr, QStringLiteral("top"));
    auto *prefs = new PreferencesNode(&top, QStringLiteral("prefs"));
    auto *group = new Param(&top, QStringLiteral("group"));
    // The observer's parent holds no prefs, so the search has to go on to top, one level higher.
    auto *observer = new testing_leaves::CountingObserver(group, QStringLiteral("observer"));

    watchUnitSystem(observer);
    EXPECT_TRUE(observer->watchedParams().contains(prefs->unitSystem()));

    Param lonely(nullptr, QStringLiteral("lonely"));
    auto *stray = new testing_leaves::CountingObserver(&lonely, QStringLiteral("stray"));
    try {
        watchUnitSystem(stray);
        FAIL() << "no ancestor holds prefs";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
    }
    // Once the name exists, the failure changes from a missing element to a node of the wrong
    // type.
    new Param(&lonely, QStringLiteral("prefs"));
    EXPECT_THROW(watchUnitSystem(stray), NodeError);
}

} // namespace
