// The structure of a TFM scan: the TFM settings, the reception aperture, the
// elements the reconstruction pairs and the sub-group, with their starting
// values, a trip through XML that keeps them, and the scan record that
// carries what the reconstruction needs.

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanrecord.h"
#include "config/scan/versionedchoiceleaf.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/catalogue/scansubgroupbeta.h"
#include "param/catalogue/subgroupindexmember.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/receptionaperture.h"

#include "common/probewedge.h"
#include "scantypefixture.h"

#include <cmath>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A TFM scan in a file configuration with its part and probe.
using TfmScanParamsTest = ScanTypeFixture<TfmScan>;

// Sets parameters of a TFM scan and of the part, probe and wedge it depends on, then compares what
// the scan stores or derives with known values. The first four tests do all their work under one
// lock and read the results directly. The auto-fit tests mostly make each step a change of its
// own, because the range is fitted again when its watchers see a completed change. Copies made for
// the trips through XML join the same scan list as the original and belong to a pointer in the
// test.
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
    EXPECT_EQ(int(params->receptionAperture()->value()), AllElementsAperture);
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
    // Both settings are moved off their starting values, all elements and 0, so that a copy which
    // restored nothing could not pass.
    params->receptionAperture()->setValue(HalfAperture);
    params->reconstructionSubgroup()->leadValue()->setValueFromVariant(4);
    const hmi::param::XmlSnapshot written(scan.get());
    std::unique_ptr<TfmScan> copy(dynamic_cast<TfmScan *>(config->scans()->append(TfmScan::typeName())));
    ASSERT_NE(copy, nullptr);
    const QString name = copy->objectName();
    written.restoreInto(copy.get());
    EXPECT_EQ(int(copy->scanParameters()->receptionAperture()->value()), 2);
    EXPECT_EQ(copy->scanParameters()->reconstructionSubgroup()->leadValue()->integerValue(), 4);
    // The copy borrows the scan's name so that the two texts can be compared as a whole, and any
    // difference left is a setting that was not kept. It gets its own name back straight after, as
    // both scans are in one list.
    copy->setObjectName(scan->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    copy->setObjectName(name);
}

TEST_F(TfmScanParamsTest, theRecordCarriesTheFocusThePartTheKindFlagAndTheTransmittingWedge)
{
    ParamLocker locker;
    ASSERT_TRUE(config->part()->thickness()->setValue(37.5));
    auto *selector = static_cast<VersionedChoiceLeaf *>(scan->child(QStringLiteral("subSamplingSelector")));
    // The probe gets a wedge of a known class, and the wedge's own geometry record supplies the
    // velocity expected later. The check that it is above zero keeps the comparison from being one
    // of two empty values.
    setProbeWedgeClass(params->probeNameTx()->target(), WedgeParams::typeName());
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
        // The fields start with values that differ from the expected ones, and the flag starts
        // inverted, so every match below has to come from fillScanRecord.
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
    // A transmitting probe that cannot be found makes the scan's part of the record fail. The -1
    // values and the two flags that start as false then show that the reconstruction's part was
    // not filled in at all.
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

// The range of a TFM scan with 16 elements of pitch 0.5 (an aperture of
// 7.5 mm) over a part 10 mm thick, longitudinal waves twice as fast as
// transverse ones: each leg is the 12.5 mm diagonal, a transverse one counts
// twice, and the range is half of the way there and back.
class TfmAutoFitTest : public TfmScanParamsTest
{
protected:
    // Elements 0 to 15 are 16 elements with 15 gaps between them, so the aperture is 15 x 0.5 =
    // 7.5. With the thickness of 10 the diagonal is the root of 56.25 + 100, which is 12.5. The
    // values are committed here so that each test starts from a settled state.
    void SetUp() override
    {
        TfmScanParamsTest::SetUp();
        ParamLocker locker;
        ProbeConfig *probe = params->probeNameTx()->target();
        leaf(probe, "elementPitchDim1")->setValueFromVariant(0.5);
        leaf(scan.get(), "firstActiveElementTx")->setValueFromVariant(0);
        leaf(scan.get(), "lastActiveElementTx")->setValueFromVariant(15);
        leaf(config->part(), "longWaveVelocity")->setValueFromVariant(6.0);
        leaf(config->part(), "shearWaveVelocity")->setValueFromVariant(3.0);
        config->part()->thickness()->setValue(10.0);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    // The key has to name a leaf under the parent, as callers use the result without testing it.
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    static hmi::param::Leaf *leaf(Param *parent, const char *key)
    {
        auto *found = dynamic_cast<hmi::param::Leaf *>(parent->findChild(QLatin1String(key)));
        EXPECT_NE(found, nullptr) << key;
        return found;
    }
    // Sets the value in a change of its own, which the watchers then see.
    static void change(Param *parent, const char *key, const QVariant &value)
    {
        ParamLocker locker;
        hmi::param::Leaf *target = leaf(parent, key);
        // An int for an enumerated leaf is handed over as an unsigned int; a double or a bool goes
        // in as it is.
        target->setValueFromVariant(
            target->isEnumerated() && value.userType() == QMetaType::Int ? QVariant(value.toUInt()) : value);
    }
    // Takes the lock itself, so it can be called between changes. It is also called while a test
    // holds the lock, which relies on locks of one thread being able to nest.
    double range() const
    {
        ParamLocker locker;
        return leaf(scan.get(), "rangePath")->variantValue().toDouble();
    }
};

TEST_F(TfmAutoFitTest, theRangeFollowsTheLongestPathOfTheModeWhileAutoFitIsOn)
{
    const double initial = range();
    change(config->part(), "thickness", 20.0);
    EXPECT_DOUBLE_EQ(range(), initial) << "auto-fit is off";

    // The thickness goes back to 10 before auto-fit is switched on, so the first fitted range can
    // be checked against the 12.5 diagonal.
    change(config->part(), "thickness", 10.0);
    change(scan.get(), "autoFitAScan", true);
    EXPECT_DOUBLE_EQ(range(), 12.5) << "two longitudinal legs of 12.5 mm";
    const struct
    {
        const char *mode;
        double thickness;
        double expected;
    } cases[] = {
        {"LT", 10.0, 18.75},  // 12.5 + 2 x 12.5, halved
        {"LLT", 10.0, 25.0},  // (1 + 1 + 2) x 12.5, halved
        {"LLT", 18.0, 39.0},  // the diagonal of 7.5 and 18 is 19.5
        {"LLLL", 18.0, 39.0}, // four longitudinal legs
        {"LL", 18.0, 19.5},
    };
    // The cases build on each other, since mode and thickness stay as the previous case left them.
    // The first keeps the thickness of 10, so the step from 12.5 to 18.75 is due to the mode
    // alone. LLT and LLLL at 18 both give 4 x 19.5 / 2 = 39, because one transverse leg weighs as
    // much as two longitudinal ones.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        {
            ParamLocker locker;
            leaf(scan.get(), "fmcPropagationModes")->setValueText(QLatin1String(c.mode));
        }
        change(config->part(), "thickness", c.thickness);
        EXPECT_NEAR(range(), c.expected, 1e-9);
    }

    // With auto-fit still on, a thickness of 30 would give a diagonal of about 30.9, so a range
    // that stays at 19.5 shows that the fit has stopped.
    change(scan.get(), "autoFitAScan", false);
    change(config->part(), "thickness", 30.0);
    EXPECT_NEAR(range(), 19.5, 1e-9) << "off again, the range keeps its value";
}

TEST_F(TfmAutoFitTest, anAngledWedgeAddsItsCrossingsAndWidensTheExtentOverTheWeldZone)
{
    {
        ParamLocker locker;
        ProbeConfig *probe = params->probeNameTx()->target();
        setProbeWedgeClass(probe, WedgeParams::typeName());
        WedgeParams *wedge = probe->wedge();
        // The expected path below holds for a wedge of this kind, so the test stops here if the
        // wedge is of another.
        ASSERT_TRUE(wedge->computedKindIsFirst());
        wedge->lwVelocity()->setValue(3.0);
        wedge->height()->setValue(10.0);
        wedge->cutAngle()->setValue(60.0);
        leaf(config->part(), "haz")->setValueFromVariant(3.0);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
        // The angle is read back after the commit because the slant of 20 mm rests on it being
        // exactly 60.
        ASSERT_DOUBLE_EQ(wedge->cutAngle()->value(), 60.0);
    }
    double length = 0.0;
    {
        ParamLocker locker;
        // The length is taken from the wedge after the commit, not written as a number, so the
        // expected extent follows whatever length the wedge has.
        length = params->probeNameTx()->target()->wedge()->length()->value();
    }
    change(scan.get(), "autoFitAScan", true);
    // The extent runs over the wedge's length and the zone on both sides of
    // a weld without bevels; the wedge is crossed twice along its slant of
    // 10 / cos 60 = 20 mm at half the part's speed: 80 mm.
    const double extent = length + 2 * 3.0;
    const double diagonal = std::sqrt(extent * extent + 10.0 * 10.0);
    // Two longitudinal legs and the 80 mm of wedge path are halved like any other way there and
    // back, which leaves one diagonal plus 40 mm.
    EXPECT_NEAR(range(), (2 * diagonal + 80.0) / 2, 1e-9);

    ParamLocker locker;
    // Auto-fit stays on from here, so only the flag can hold the range when the part becomes four
    // times as thick.
    config->acquisitionDataFlag()->setValue(true);
    ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    const double fitted = range();
    change(config->part(), "thickness", 40.0);
    EXPECT_DOUBLE_EQ(range(), fitted) << "a file of acquisition data keeps its range";
}

TEST_F(TfmAutoFitTest, aTripThroughXmlKeepsTheSwitchAndTheModeUnderTheirNames)
{
    change(scan.get(), "autoFitAScan", true);
    {
        ParamLocker locker;
        leaf(scan.get(), "fmcPropagationModes")->setValueText(QStringLiteral("LLT"));
    }
    ParamLocker locker;
    const hmi::param::XmlSnapshot written(scan.get());
    // The two literals fix the element names and the form of the values in the saved text: the
    // switch as a word, the mode by its letters and not by a number.
    EXPECT_TRUE(written.toString().contains(QLatin1String("<autoFitAScan value=\"true\"/>")));
    EXPECT_TRUE(written.toString().contains(QLatin1String("<fmcPropagationModes value=\"LLT\"/>")));
    // The copy is a newly made scan that gets neither setting directly, so the switch and the mode
    // found in it below come from the restored text.
    std::unique_ptr<TfmScan> copy(dynamic_cast<TfmScan *>(config->scans()->append(TfmScan::typeName())));
    ASSERT_NE(copy, nullptr);
    written.restoreInto(copy.get());
    EXPECT_TRUE(leaf(copy.get(), "autoFitAScan")->variantValue().toBool());
    EXPECT_EQ(leaf(copy.get(), "fmcPropagationModes")->valueText(), QStringLiteral("LLT"));
}

} // namespace
