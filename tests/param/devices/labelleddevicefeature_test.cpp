/*
 * Checks the two texts that a LabelledDeviceFeature adds to a DeviceFeature: they start empty, and
 * they survive a save into an XmlSnapshot and a restore into a second feature.
 */
#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/devices/labelleddevicefeature.h"

using namespace hmi::param;

namespace {

using LabelledDeviceFeatureTest = ParamTreeTest;

TEST_F(LabelledDeviceFeatureTest, labelledFeatureAddsTwoEmptyTexts)
{
    ParamLocker locker;
    auto *feature = new LabelledDeviceFeature(root(), QStringLiteral("gating"));
    // The two texts and three further children; the number changes whenever a child is added to
    // either class.
    EXPECT_EQ(feature->childCount(), 5);
    EXPECT_TRUE(feature->description().value().isEmpty());
    EXPECT_TRUE(feature->kindText().value().isEmpty());
    EXPECT_EQ(LabelledDeviceFeature::typePath(),
              DeviceFeature::typePath() + QStringLiteral("[param::LabelledDeviceFeature]"));
}

TEST_F(LabelledDeviceFeatureTest, textsRoundTripThroughASnapshot)
{
    ParamLocker locker;
    auto *feature = new LabelledDeviceFeature(root(), QStringLiteral("gating"));
    feature->description().setValue(QStringLiteral("Gates follow the interface echo"));
    feature->kindText().setValue(QStringLiteral("Option 2"));
    const XmlSnapshot saved(feature);
    // The copy has the same name, as the snapshot was taken from a node called "gating", but a
    // separate parent so that the two do not collide under the root.
    auto *copy = new LabelledDeviceFeature(new Param(root(), QStringLiteral("copy")), QStringLiteral("gating"));
    saved.restoreInto(copy);
    EXPECT_EQ(copy->description().value(), feature->description().value());
    EXPECT_EQ(copy->kindText().value(), QStringLiteral("Option 2"));
}

} // namespace
