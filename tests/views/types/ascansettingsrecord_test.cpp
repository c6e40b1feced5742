// The A-scan's record of a TOFD scan's geometry: the shares of the sample
// span at which the lateral wave and the back-wall echo arrive, followed as
// the part's thickness changes.
#include "ascanviewfixture.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"

#include "common/loggederrors.h"

namespace {

class AScanSettingsRecordTest : public AScanViewTest
{
protected:
    // The share of the sample span at which a wave that took the time
    // arrives, as the measured lateral wave shifts it; under the lock.
    double arrivalShare(const TofdScanConfig &tofd, double time) const
    {
        const double arrival = time - tofd.lateralWaveTime()->value() + tofd.lateralWavePosition()->value();
        return (arrival - tofd.startTime()->value()) / tofd.rangeTime()->value();
    }
};

TEST_F(AScanSettingsRecordTest, aTofdScanPlacesTheSurfaceAndTheBackWallOnTheSamples)
{
    KindTaggedNode *element = nullptr;
    TofdScanConfig *tofd = nullptr;
    {
        hmi::param::ParamLocker locker;
        element = static_cast<KindTaggedNode *>(file->configRoot()->scans()->append(SettingsGroupAlpha::typeName()));
        tofd = dynamic_cast<TofdScanConfig *>(element->scanParameters());
        ASSERT_NE(tofd, nullptr);
        tofd->lateralWavePosition()->setValue(tofd->startTime()->value() + 1.0);
    }
    view.reset(new HViewAlpha(fileKey, element->objectName()));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    for (const double thickness : {12.0, 30.0}) {
        SCOPED_TRACE(thickness);
        {
            hmi::param::ParamLocker locker;
            ASSERT_TRUE(file->configRoot()->part()->thickness()->setValue(thickness));
        }
        view->refreshAScanDisplaySettings();
        const AScanSettingsRecord &record = view->settingsRecord();
        hmi::param::ParamLocker locker;
        EXPECT_TRUE(record.geometryValid);
        EXPECT_NEAR(record.pathStart, arrivalShare(*tofd, tofd->lateralWaveTime()->value()), 1e-9);
        EXPECT_NEAR(record.thicknessPosition, arrivalShare(*tofd, tofd->backwallTime()->value()), 1e-9);
        EXPECT_GT(record.thicknessPosition, record.pathStart);
    }
}

} // namespace
