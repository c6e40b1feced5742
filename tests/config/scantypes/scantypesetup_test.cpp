// What each scan type sets up as it is built: the values that tell it from
// the others, the members it does not offer, what its beam records, beam
// count and part-dependent settings follow, and the beam count a TFM scan
// gives each beam index.

#include "config/configroot.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanlist.h"
#include "config/scan/versionedchoiceleaf.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"

#include "common/configfilefixture.h"

#include "../scan/fixedbeamssolver.h"
#include "../scanfixture.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// A file configuration with its part, its probe and its scan list. Each test
// holds the lock while it uses its scans and rejects what it did, so that
// the list's rules never take a scan away under it.
class ScanTypeSetUpTest : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        ParamLocker locker;
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    void TearDown() override
    {
        hmi::param::ParamSys::rejectPendingChanges();
        ConfigFileTest::TearDown();
    }

    // A new scan of the type in the list, deleted with the pointer so that
    // the list never holds more than the instrument allows.
    std::unique_ptr<KindTaggedNode> append(const QString &typeName)
    {
        std::unique_ptr<KindTaggedNode> scan(dynamic_cast<KindTaggedNode *>(config->scans()->append(typeName)));
        EXPECT_NE(scan, nullptr) << typeName.toStdString();
        return scan;
    }

    // A choice by its number, a length as it is.
    static QVariant memberValue(Param *scan, const char *key)
    {
        auto *leaf = dynamic_cast<Leaf *>(scan->child(QLatin1String(key)));
        if (!leaf)
            return QVariant();
        const QVariant value = leaf->variantValue();
        return value.type() == QVariant::Double ? value : QVariant(leaf->integerValue());
    }
};

TEST_F(ScanTypeSetUpTest, tfmAndFmcScansStartWithTheValuesOfTheirType)
{
    struct Case
    {
        QString typeName;
        const char *key;
        double expected;
    };
    // The structure's own starting values differ from these: acquisition
    // mode 1 with its option 3, a start of 10, focusing 1, the range 50, the
    // kind's mode choice 0 of kind 5 and the normalisation exponent 0.
    const Case cases[] = {
        {TfmScan::typeName(), "choiceSettingC", 0},
        {TfmScan::typeName(), "choiceSettingD", 0},
        {TfmScan::typeName(), "startPath", 0.0},
        {TfmScan::typeName(), "focalisation", 5},
        {FmcScan::typeName(), "choiceSettingC", 1},
        {FmcScan::typeName(), "choiceSettingD", 0},
        {FmcScan::typeName(), "subSamplingSelector", 0},
        {FmcScan::typeName(), "choiceSettingB", 1},
        {FmcScan::typeName(), "normalisationExp", FmcScan::initialNormalisation},
        {FmcScan::typeName(), "focalisation", 5},
        {FmcScan::typeName(), "startPath", 0.0},
        {FmcScan::typeName(), "rangePath", FmcScan::initialRange},
    };
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeName.toStdString() + " " + c.key);
        const std::unique_ptr<KindTaggedNode> scan = append(c.typeName);
        ASSERT_NE(scan, nullptr);
        const QVariant value = memberValue(scan.get(), c.key);
        ASSERT_TRUE(value.isValid());
        EXPECT_DOUBLE_EQ(value.toDouble(), c.expected);
    }
}

TEST_F(ScanTypeSetUpTest, eachTypeOffersTheMembersItDoesNotFix)
{
    struct Case
    {
        QString typeName;
        const char *key;
        bool offered;
    };
    const Case cases[] = {
        {TfmScan::typeName(), "choiceSettingC", false},
        {TfmScan::typeName(), "choiceSettingD", false},
        {TfmScan::typeName(), "startPath", false},
        {TfmScan::typeName(), "focalisation", false},
        {TfmScan::typeName(), "focalDistance", false},
        {TfmScan::typeName(), "choiceSettingB", true},
        {TfmScan::typeName(), "rangePath", true},
        {TfmScan::typeName(), "stopPath", true},
        {TfmScan::typeName(), "tfm", true},
        {TfmScan::typeName(), "gain", true},
        {FmcScan::typeName(), "choiceSettingC", false},
        {FmcScan::typeName(), "choiceSettingD", false},
        {FmcScan::typeName(), "focalisation", false},
        {FmcScan::typeName(), "focalDistance", false},
        {FmcScan::typeName(), "startPath", true},
        {FmcScan::typeName(), "rangePath", true},
        {FmcScan::typeName(), "stopPath", true},
        {FmcScan::typeName(), "choiceSettingB", true},
        {FmcScan::typeName(), "tfm", true},
        {FmcScan::typeName(), "gain", true},
        {BeamScan::typeName(), "choiceSettingC", true},
        {BeamScan::typeName(), "focalisation", true},
        {BeamScan::typeName(), "startPath", true},
        {BeamScan::typeName(), "rangePath", true},
        {BeamScan::typeName(), "intSettingA", false},
    };
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeName.toStdString() + " " + c.key);
        const std::unique_ptr<KindTaggedNode> scan = append(c.typeName);
        ASSERT_NE(scan, nullptr);
        Param *member = scan->findChild(QLatin1String(c.key));
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->isEnabled(), c.offered);
    }
}

TEST_F(ScanTypeSetUpTest, theTfmSettingsOfATfmScanAreOfferedAndSavedWithoutAcquisitionData)
{
    ParamLocker locker;
    ASSERT_FALSE(ScanConfig::holdsAcquisitionData(config));
    const std::unique_ptr<KindTaggedNode> made = append(TfmScan::typeName());
    auto *scan = static_cast<TfmScan *>(made.get());
    ASSERT_NE(scan, nullptr);
    TfmConfig *tfm = scan->scanParameters()->tfm();
    EXPECT_TRUE(tfm->isEnabled());
    EXPECT_TRUE(tfm->roiMaxDepth()->isEnabled()) << "a configuration file keeps its TFM settings";
}

TEST_F(ScanTypeSetUpTest, thePartDependentSettingsOfTfmAndFmcScansFollowTheElementsFiredAtOnce)
{
    ParamLocker locker;
    for (const QString &typeName : {TfmScan::typeName(), FmcScan::typeName()}) {
        SCOPED_TRACE(typeName.toStdString());
        const std::unique_ptr<KindTaggedNode> scan = append(typeName);
        ASSERT_NE(scan, nullptr);
        ScanConfig *params = scan->scanParameters();
        Param *activated = scan->child(QStringLiteral("activatedElements"));
        if (typeName == TfmScan::typeName()) {
            EXPECT_TRUE(params->beamQty()->watchedParams().contains(params->beamRecords()))
                << "a TFM scan's count follows its records";
        }
        auto *group = static_cast<ScanMemberGroup *>(scan->child(QStringLiteral("tcgGroup")));
        auto *dac = static_cast<ScanConfigMemberAlpha *>(scan->child(QStringLiteral("dacParams")));
        auto *extended = dynamic_cast<ExtendedScanConfig *>(params);
        ASSERT_NE(extended, nullptr);
        for (PartDependentParam *dependent :
             {static_cast<PartDependentParam *>(group->partDependence()), dac->partDependent(),
              extended->sensitivityPartWatch(), extended->wedgeDelayPartWatch()}) {
            SCOPED_TRACE(dependent->objectName().toStdString());
            EXPECT_TRUE(dependent->trigger()->watchedParams().contains(activated));
            EXPECT_TRUE(dependent->isPartWatched()) << "its watches were refreshed";
        }
    }
}

TEST_F(ScanTypeSetUpTest, theSettingsOfAnFmcScanFollowItsImageRegionTheVelocitiesAndItsProbes)
{
    ParamLocker locker;
    const std::unique_ptr<KindTaggedNode> made = append(FmcScan::typeName());
    auto *scan = static_cast<FmcScan *>(made.get());
    ASSERT_NE(scan, nullptr);
    FmcScanParams *params = scan->scanParameters();
    TfmConfig *tfm = params->tfm();

    const QList<Param *> region = {tfm->roiMinIndex(),           tfm->roiMaxIndex(),        tfm->roiMinDepth(),
                                   tfm->roiMaxDepth(),           tfm->roiDepthResolution(), tfm->roiIndexResolution(),
                                   tfm->activePropagationModes()};
    auto *group = static_cast<ScanMemberGroup *>(scan->child(QStringLiteral("tcgGroup")));
    auto *dac = static_cast<ScanConfigMemberAlpha *>(scan->child(QStringLiteral("dacParams")));
    for (Param *source : region) {
        SCOPED_TRACE(source->objectName().toStdString());
        EXPECT_TRUE(group->partDependence()->trigger()->watchedParams().contains(source));
        EXPECT_FALSE(dac->partDependent()->trigger()->watchedParams().contains(source)) << "the member group's only";
    }

    PartDependentParam *state = params->partDependentState();
    PartConfig *part = config->part();
    for (Param *source :
         {static_cast<Param *>(tfm->roiDepthResolution()), static_cast<Param *>(tfm->roiIndexResolution()),
          part->child(QStringLiteral("longWaveVelocity")), part->child(QStringLiteral("shearWaveVelocity"))}) {
        SCOPED_TRACE(source->objectName().toStdString());
        EXPECT_TRUE(state->trigger()->watchedParams().contains(source));
    }
    Param *probe = params->probeNameTx()->target();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(state->trigger()->watchedParams().contains(probe->child(QStringLiteral("nbElementsDim1"))))
        << "through the probe references";
}

class TfmBeamCountTest : public ScanFixture
{
protected:
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(TfmBeamCountTest, whileTheKindFlagIsSetEachRecordCountsTwiceForTheIndexesBelowTheRecordCount)
{
    solver.setBeamCount(10);
    ParamLocker locker;
    auto *scan = dynamic_cast<TfmScan *>(scans->append(TfmScan::typeName()));
    ASSERT_NE(scan, nullptr);
    auto *selector = static_cast<VersionedChoiceLeaf *>(scan->child(QStringLiteral("subSamplingSelector")));
    struct Case
    {
        int subSampling;
        int index;
        int expected;
    };
    // Sub-sampling 0 sets the flag of a TFM scan; otherwise the beam count.
    const Case cases[] = {{0, 0, 20}, {0, 9, 20}, {0, 10, 10}, {0, 25, 10}, {8, 0, 10}, {8, 10, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "sub-sampling " << c.subSampling << ", index " << c.index);
        selector->setValue(NineWayChoice(c.subSampling));
        ASSERT_EQ(int(selector->value()), c.subSampling);
        EXPECT_EQ(scan->beamCountForIndex(c.index), c.expected);
    }
    hmi::param::ParamSys::rejectPendingChanges();
}

// The scans are committed as they are made: a count of elements fired at
// once that the fixture's probes cannot give refuses that count, not the
// scan, while the records still follow it. The stamp tells: a reader of the
// beam count may bring the records up to date again at once.
TEST_F(TfmBeamCountTest, theRecordsOfTfmAndFmcScansFollowTheElementsFiredAtOnceWithoutTakingTheirValidity)
{
    solver.setBeamCount(4);
    const std::function<KindTaggedNode *()> makers[] = {[this] { return appendScan<TfmScan>(); },
                                                        [this] { return appendScan<FmcScan>(); }};
    for (const auto &make : makers) {
        KindTaggedNode *scan = make();
        ParamLocker locker;
        SCOPED_TRACE(scan->elementTypeName().toStdString());
        auto *table = static_cast<BeamRecordTable *>(scan->scanParameters()->beamRecords());
        table->updateIfNeeded();
        const quint64 before = table->modificationStamp();
        auto *activated = static_cast<Leaf *>(scan->child(QStringLiteral("activatedElements")));
        activated->setValueFromVariant(activated->integerValue() + 1);
        EXPECT_NE(table->modificationStamp(), before);
        // More elements than the probes have: the count is refused, the
        // records are not.
        activated->setValueFromVariant(100000);
        ASSERT_FALSE(activated->isValid());
        QString message;
        EXPECT_TRUE(table->isValid(&message)) << message.toStdString();
        hmi::param::ParamSys::rejectPendingChanges();
    }
}

} // namespace
