// The structure of a TFM scan: the TFM settings, the reception aperture, the
// elements the reconstruction pairs and the sub-group, with their starting
// values, a trip through XML that keeps them, and the scan record that
// carries what the reconstruction needs.

#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/scan/versionedchoiceleaf.h"
#include "config/scanlist.h"
#include "config/scantypes.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfmconfig.h"
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgeparams.h"

#include "param/catalogue/scansubgroupbeta.h"
#include "param/catalogue/subgroupindexmember.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "common/configfilefixture.h"

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A TFM scan in a file configuration with its part and probe. Each test
// holds the lock while it uses the scan and rejects what it did.
class TfmScanParamsTest : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        ParamLocker locker;
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
        scan.reset(dynamic_cast<TfmScan *>(config->scans()->append(TfmScan::typeName())));
        ASSERT_NE(scan, nullptr);
        params = scan->scanParameters();
    }

    void TearDown() override
    {
        {
            ParamLocker locker;
            scan.reset();
        }
        hmi::param::ParamSys::rejectPendingChanges();
        ConfigFileTest::TearDown();
    }

    std::unique_ptr<TfmScan> scan;
    TfmScanParams *params = nullptr;
};

TEST_F(TfmScanParamsTest, itsMembersFollowTheExtendedOnesInOrderWithTheirStartValues)
{
    ParamLocker locker;
    const QList<Param *> &children = scan->children();
    int previous = children.indexOf(scan->child(QStringLiteral("extendedMembers")));
    for (const char *key : {"tfm", "receptionAperture", "tfmAcquisitionSetup", "tfmReconstructionSubgroup"}) {
        const int at = children.indexOf(scan->findChild(QLatin1String(key)));
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    ASSERT_NE(params->receptionAperture(), nullptr);
    EXPECT_EQ(int(params->receptionAperture()->value()), OwnerBoundIntNode::widestAperture);
    EXPECT_EQ(params->receptionAperture()->attributeWord(), TfmScanParams::attributeWord);
    EXPECT_EQ(params->receptionAperture()->owner(), params);
    ASSERT_NE(params->acquisitionSetup(), nullptr);
    EXPECT_TRUE(params->acquisitionSetup()->isDirty()) << "computed on its first read";
    EXPECT_EQ(params->reconstructionSubgroup()->leadValue()->integerValue(), 0);
    EXPECT_EQ(int(params->tfm()->propagationMode(0)->value()), 0);
}

TEST_F(TfmScanParamsTest, aTripThroughXmlKeepsTheApertureAndTheSubgroup)
{
    ParamLocker locker;
    params->receptionAperture()->setValue(SixWayChoiceC(2));
    params->reconstructionSubgroup()->leadValue()->setValueFromVariant(4);
    const hmi::param::XmlSnapshot written(scan.get());
    std::unique_ptr<TfmScan> copy(dynamic_cast<TfmScan *>(config->scans()->append(TfmScan::typeName())));
    ASSERT_NE(copy, nullptr);
    const QString name = copy->objectName();
    written.restoreInto(copy.get());
    EXPECT_EQ(int(copy->scanParameters()->receptionAperture()->value()), 2);
    EXPECT_EQ(copy->scanParameters()->reconstructionSubgroup()->leadValue()->integerValue(), 4);
    copy->setObjectName(scan->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    copy->setObjectName(name);
}

TEST_F(TfmScanParamsTest, theRecordCarriesTheFocusThePartTheKindFlagAndTheTransmittingWedge)
{
    ParamLocker locker;
    ASSERT_TRUE(config->part()->thickness()->setValue(37.5));
    auto *selector = static_cast<VersionedChoiceLeaf *>(scan->child(QStringLiteral("subSamplingSelector")));
    params->probeNameTx()->target()->wedgeList()->append(WedgeParams::typeName());
    WedgeGeometryRecord wedge;
    ASSERT_TRUE(params->probeNameTx()->target()->wedge()->fillGeometryRecord(wedge));
    ASSERT_GT(wedge.velocity, 0.0);
    struct Case
    {
        int subSampling;
        bool kindFlag;
    };
    // Sub-sampling 0 sets the computed kind flag of a TFM scan.
    for (const Case &c : {Case{0, true}, Case{8, false}}) {
        SCOPED_TRACE(c.subSampling);
        selector->setValue(NineWayChoice(c.subSampling));
        ScanRecord record;
        record.focalDistanceTx = record.focalDistanceRx = -1.0;
        record.kindFlag = !c.kindFlag;
        ASSERT_TRUE(params->fillScanRecord(record));
        EXPECT_EQ(record.kind, 4);
        EXPECT_EQ(record.focalisation, 5);
        EXPECT_TRUE(record.fixedFocus);
        EXPECT_EQ(record.focalDistanceTx, TfmScanParams::recordFocalDistance);
        EXPECT_EQ(record.focalDistanceRx, TfmScanParams::recordFocalDistance);
        EXPECT_EQ(record.thickness, 37.5);
        EXPECT_TRUE(record.isFmc);
        EXPECT_EQ(record.kindFlag, c.kindFlag);
        EXPECT_EQ(record.wedgeVelocity, wedge.velocity);
    }
}

TEST_F(TfmScanParamsTest, aRecordWhoseScanPartFailsLeavesTheReconstructionFieldsUntouched)
{
    ParamLocker locker;
    params->probeNameTx()->setValue(QStringLiteral("no such probe"));
    ScanRecord record;
    record.focalisation = -1;
    record.thickness = -1.0;
    EXPECT_FALSE(params->fillScanRecord(record));
    EXPECT_EQ(record.focalisation, -1);
    EXPECT_EQ(record.thickness, -1.0);
    EXPECT_FALSE(record.fixedFocus);
    EXPECT_FALSE(record.isFmc);
}

} // namespace
