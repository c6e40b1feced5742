/*
 * Checks that a device feature starts with both switches off and an empty option list, and that
 * its XML capture restores into a second feature without loss.
 */
#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/devices/devicefeature.h"

using namespace hmi::param;

namespace {

using DeviceFeatureTest = ParamTreeTest;

TEST_F(DeviceFeatureTest, newFeatureHasBothSwitchesOffAndNoOptions)
{
    ParamLocker locker;
    auto *feature = new DeviceFeature(root(), QStringLiteral("gating"));
    EXPECT_FALSE(feature->active().value());
    EXPECT_FALSE(feature->selectable().value());
    EXPECT_EQ(feature->options()->count(), 0);
    EXPECT_EQ(DeviceFeature::typePath(), Param::typePath() + QStringLiteral("[param::DeviceFeature]"));
}

TEST_F(DeviceFeatureTest, featureRoundTripsThroughASnapshot)
{
    ParamLocker locker;
    auto *feature = new DeviceFeature(root(), QStringLiteral("gating"));
    feature->selectable().setValue(true);
    // With one option present, the restore has to create a list element and not just set values
    // that already exist.
    feature->options()->append(QString());
    const XmlSnapshot saved(feature);
    // The copy needs the same name, because the node name becomes the root tag and the whole texts
    // are compared; hence the separate parent.
    auto *copy = new DeviceFeature(new Param(root(), QStringLiteral("copy")), QStringLiteral("gating"));
    saved.restoreInto(copy);
    EXPECT_EQ(XmlSnapshot(copy).toString(), saved.toString());
    EXPECT_EQ(copy->options()->count(), 1);
}

} // namespace
