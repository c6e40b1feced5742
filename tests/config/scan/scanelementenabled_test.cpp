// A scan element reports two settings of its structure disabled whatever
// their values, and every other member as enabled as itself.

#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "../scanfixture.h"

namespace {

using hmi::param::ParamLocker;

class ScanElementEnabledTest : public ScanFixture
{
};

TEST_F(ScanElementEnabledTest, theUnofferedSettingsAreDisabledWhateverTheirValues)
{
    BeamScan *element = appendScan<BeamScan>();
    ParamLocker locker;
    auto *intSettingA = static_cast<hmi::param::Leaf *>(element->child(QStringLiteral("intSettingA")));
    for (int value : {0, 5}) {
        intSettingA->setValueFromVariant(value);
        EXPECT_FALSE(intSettingA->isEnabled()) << value;
        EXPECT_FALSE(element->child(QStringLiteral("computedIntA"))->isEnabled()) << value;
    }
    for (const char *name : {"intSettingB", "gain", "lastActiveElementTx", "beamRecords"})
        EXPECT_TRUE(element->child(QString::fromLatin1(name))->isEnabled()) << name;
}

} // namespace
