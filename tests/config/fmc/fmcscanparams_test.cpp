// The parameter structure of an FMC scan: its TFM settings, the intermode
// operation and the threshold it suspends, the amplitude normalisation with
// its older names, and the window inside the region of interest at the
// region's bounds.

#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/fmc/windowoutline.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/part/partlengthleaves.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/registeredtypes.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionangles.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/intermodeoperation.h"
#include "param/enums/propagationmode.h"
#include "param/enums/receptionaperture.h"
#include "param/units/unitsystemleaf.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <QDomDocument>

#include <functional>
#include <memory>
#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Works on a bare FMC scan: the scan type registry makes it directly under the root, and the
// fixture adds no probe, part or scan list. The tests see how the scan's members react to one
// another. Tests that need a file, a probe or a part use the fixtures further down.
class FmcScanParamsTest : public ParamTreeTest
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the check on scan guards both
    // the two lines after it and each test that uses fmc or tfm. TearDown still runs then, and
    // resetting an empty pointer does nothing.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        scan.reset(dynamic_cast<FmcScan *>(scanTypes().create(root(), QStringLiteral("scan"), FmcScan::typeName())));
        ASSERT_TRUE(scan);
        fmc = scan->scanParameters();
        tfm = fmc->tfm();
    }

    void TearDown() override
    {
        {
            // The scan goes while a lock is held, and the inner block ends that lock before the
            // base class takes the tree down. The scan has to go first because it was made under
            // the root that the base fixture provides.
            ParamLocker locker;
            scan.reset();
        }
        ParamTreeTest::TearDown();
    }

    // Drops the names and keeps the codes in list order, so a choice list can be compared with a
    // plain vector of numbers.
    static QVector<int> valuesOf(const hmi::param::NamedValueList &list)
    {
        QVector<int> values;
        for (const auto &pair : list)
            values << static_cast<int>(pair.second.value<SevenWayChoiceB>());
        return values;
    }

    // Owns the scan; the two pointers below point into it and are valid no longer than it is.
    std::unique_ptr<FmcScan> scan;
    FmcScanParams *fmc = nullptr;
    TfmConfig *tfm = nullptr;
};

TEST_F(FmcScanParamsTest, theStructureHoldsItsTfmSettingsAndMembersWithTheirDefaults)
{
    ParamLocker locker;
    EXPECT_EQ(tfm->objectName(), QStringLiteral("tfm"));
    // Parent and owner differ here: the settings are a child of the scan in the tree, while the
    // structure that holds them is reached through owner().
    EXPECT_EQ(tfm->parentParam(), scan.get());
    EXPECT_EQ(tfm->owner(), fmc) << "the settings know the structure that holds them";
    EXPECT_EQ(static_cast<TfmConfig::PropagationModeLeaf *>(tfm->propagationMode(0))->attributeWord(), 1);
    // The place of tfm is looked up, not fixed, so the check of the order below does not depend on
    // how many members the extended structure puts before it.
    const int first = scan->children().indexOf(tfm);
    EXPECT_TRUE(fmc->isExtended());
    EXPECT_EQ(first, scan->children().indexOf(fmc->extendedMembers().last()) + 1)
        << "after the extended structure's members";
    // The order is part of what is tested. A member whose value another one can overwrite stands
    // after it: the threshold after the intermode operation, the part follower after the part
    // state, the window starts after the region in tfm.
    const QStringList order = {QStringLiteral("tfm"),
                               QStringLiteral("receptionAperture"),
                               QStringLiteral("acqElementSet"),
                               QStringLiteral("gateTable"),
                               QStringLiteral("intermodeOperation"),
                               QStringLiteral("normalisationExp"),
                               QStringLiteral("reconItems"),
                               QStringLiteral("normalisationFactor"),
                               QStringLiteral("intermodeThreshold"),
                               QStringLiteral("tfmSetupValue"),
                               QStringLiteral("depthPointsOfGrid"),
                               QStringLiteral("indexPointsOfGrid"),
                               QStringLiteral("partGeometryDependentState"),
                               QStringLiteral("partFollowerValue"),
                               QStringLiteral("tfmMatrix"),
                               QStringLiteral("reconstructionParams"),
                               QStringLiteral("referenceAmplitudeDistance"),
                               QStringLiteral("windowExtentInDepthOfTheRoi"),
                               QStringLiteral("windowDepthStartInsideRoi"),
                               QStringLiteral("windowExtentAcrossIndexAxis"),
                               QStringLiteral("windowIndexStartInsideRoi"),
                               QStringLiteral("windowOutlineInTheWedgeFrame")};
    // Names are compared from tfm onwards, so a member inserted or moved inside this run shifts
    // the ones behind it and fails at the first wrong place.
    for (int index = 0; index < order.size(); ++index)
        EXPECT_EQ(scan->childAt(first + index)->objectName(), order.at(index));
    EXPECT_EQ(static_cast<int>(fmc->intermodeOperation()->value()), 0);
    // The structure starts the exponent at 0; the FMC scan type sets its own.
    EXPECT_EQ(static_cast<int>(fmc->normalisationExponent()->value()), FmcScan::initialNormalisation);
    EXPECT_TRUE(fmc->normalisationExponent()->isActiveFlag());
    EXPECT_EQ(fmc->intermodeThreshold()->value(), 0.0);
    EXPECT_EQ(static_cast<int>(fmc->partDependentState()->value()), 0);
    EXPECT_EQ(fmc->partFollowerValue()->value(), 0.0);
    EXPECT_EQ(fmc->referenceLevel()->value(), FmcScanParams::initialReferenceLevel);
    EXPECT_EQ(fmc->referenceLevel()->unitCode(), int(Unit::Decibel)) << "a level, not a length";
    EXPECT_EQ(fmc->depthWindowExtent()->value(), FmcScanParams::initialWindowExtent);
    // The version decides how a stored exponent is read: names written under version 1 go through
    // a translation, which a later test covers.
    EXPECT_EQ(fmc->normalisationExponent()->version(), 2u);
    EXPECT_EQ(static_cast<int>(fmc->receptionAperture()->value()), AllElementsAperture);
    EXPECT_EQ(fmc->receptionAperture()->owner(), fmc);
    EXPECT_EQ(fmc->receptionAperture()->attributeWord(), 1);
}

TEST_F(FmcScanParamsTest, theGridCountsFollowTheRegionAlongTheirAxis)
{
    ParamLocker locker;
    // The counts are steps rounded up. Along the index, 10 / 0.3 = 33.3 gives 34; in depth, (6 -
    // 1) / 0.5 gives exactly 10, with no extra point for the far end.
    tfm->roiMinIndex()->setValue(0.0);
    tfm->roiMaxIndex()->setValue(10.0);
    tfm->roiIndexResolution()->setValue(0.3);
    tfm->roiMinDepth()->setValue(1.0);
    tfm->roiMaxDepth()->setValue(6.0);
    tfm->roiDepthResolution()->setValue(0.5);
    EXPECT_EQ(fmc->indexPointCount()->value(), 34);
    EXPECT_EQ(fmc->depthPointCount()->value(), 10);
    EXPECT_EQ(fmc->tfmComputedCountFirst(), 34);
    EXPECT_EQ(fmc->tfmComputedCountSecond(), 10);
    // The box takes the index bounds, then the depth bounds, then the two steps with the index
    // first. Swapping the axes would still compile, as all six are plain numbers.
    EXPECT_EQ(fmc->refreshedComputedData(), TfmBox(0.0, 10.0, 1.0, 6.0, 0.3, 0.5));
    EXPECT_TRUE(fmc->indexPointCount()->isEnabled()) << "in an FMC scan";

    tfm->roiMaxDepth()->setValue(11.0);
    // Both counts were read above, so a dirty flag can come only from the new maximum depth. The
    // flags are asked before the values are read again. The new depth count is (11 - 1) / 0.5 =
    // 20.
    EXPECT_FALSE(fmc->indexPointCount()->isDirty()) << "the depth is not its axis";
    EXPECT_TRUE(fmc->depthPointCount()->isDirty());
    EXPECT_EQ(fmc->depthPointCount()->value(), 20);
    // By the rounding rule this step would give 10 / 0.001 = 10000 points, but the count falls to
    // 0 instead.
    tfm->roiIndexResolution()->setValue(0.001);
    EXPECT_EQ(fmc->indexPointCount()->value(), 0) << "a step too small to count";
    // Withdraws the tiny step while the lock is still held, so the test does not end with it
    // pending.
    tfm->roiIndexResolution()->reject();
}

// Code 2 is stored in two of the cases and gives two results, so the version decides: under
// version 3 it stays 2, under version 2 it becomes the widest aperture whatever was stored.
TEST_F(FmcScanParamsTest, anApertureOfAnOlderVersionReadsAsTheWidest)
{
    struct Case
    {
        const char *what;
        unsigned version;
        int stored;
        int read;
    };
    const Case cases[] = {
        {"the current version as stored", 3, 2, 2},
        {"version 2", 2, 2, AllElementsAperture},
        {"version 1 with no aperture", 1, 0, AllElementsAperture},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        OwnerBoundIntNode *aperture = fmc->receptionAperture();
        aperture->setValue(SixWayChoiceC(c.stored));
        // The element is one the code wrote itself, and then just its version attribute is
        // changed. The value keeps the form in which the current version writes it.
        const hmi::param::XmlSnapshot written(aperture);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(written.toString()));
        QDomElement element = document.documentElement();
        element.setAttribute(QStringLiteral("ver"), c.version);
        // Neither the stored code 2 nor the widest aperture is expected to equal this value, so a
        // read that left the aperture alone would fail.
        aperture->setValue(TransmitterOnlyAperture);
        aperture->readXml(element);
        EXPECT_EQ(static_cast<int>(aperture->value()), c.read);
    }
}

// Files of the current version name the code; those written while the codes
// had only numbered names keep their code.
TEST_F(FmcScanParamsTest, anApertureOfTheCurrentVersionReadsByItsNameOrItsFormerNumberedName)
{
    // The numbered names count from 1 and the codes from 0, so "Option 3" is code 2, the same code
    // that "50 % of the elements" names today.
    const struct
    {
        const char *stored;
        int read;
    } cases[] = {
        {"50 % of the elements", 2},       {"Transmitting element only", 0}, {"Option 1", 0}, {"Option 3", 2},
        {"Option 6", AllElementsAperture},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ParamLocker locker;
        OwnerBoundIntNode *aperture = fmc->receptionAperture();
        // Starts from a code other than the expected one: 4, or 3 if 4 itself were expected.
        // Without this a read that changed nothing could pass.
        aperture->setValue(SixWayChoiceC(c.read == 4 ? 3 : 4));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(
            QStringLiteral("<receptionAperture ver=\"3\" value=\"%1\"/>").arg(QLatin1String(c.stored))));
        aperture->readXml(document.documentElement());
        EXPECT_EQ(static_cast<int>(aperture->value()), c.read);
    }
}

// The default start centres the window in the region but never puts it before the region's
// minimum: minimum + max(0, (maximum - minimum - extent) / 2). For 2 to 52 with an extent of 10
// that is 2 + 40 / 2 = 22. For 10 to 15 the window is wider than the region, so the start stays at
// 10.
TEST_F(FmcScanParamsTest, theWindowStartsInsideTheRegionThatKeepsItsBoundsApart)
{
    struct Case
    {
        const char *what;
        double minimum, maximum, extent;
        double keptMinimum, keptMaximum;
        double start;
    };
    const double gap = TfmConfig::roiGap;
    const Case cases[] = {
        {"room on both sides", 2.0, 52.0, 10.0, 2.0, 52.0, 22.0},
        {"a window wider than the region", 10.0, 15.0, 10.0, 10.0, 15.0, 10.0},
        {"minimum equal to maximum: the minimum moves back by the gap", 20.0, 20.0, 10.0, 20.0 - gap, 20.0, 20.0 - gap},
        {"minimum above maximum", 30.0, 20.0, 0.5, 20.0 - gap, 20.0, 20.0 - gap + (gap - 0.5) / 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        // A wide region first, so that the new minimum of each case lies below the current maximum
        // when it is set. With the maximum set last, a clash shows up there: the maximum keeps its
        // value and the minimum gives way. Setting 30 and then 20 leaves 20 - gap and 20.
        tfm->roiMinDepth()->setValue(1.0);
        tfm->roiMaxDepth()->setValue(100.0);
        // The extent goes in before the region of the case. A new extent alone leaves the start
        // where it is, while a changed region works the start out from the extent it finds.
        fmc->depthWindowExtent()->setValue(c.extent);
        tfm->roiMinDepth()->setValue(c.minimum);
        tfm->roiMaxDepth()->setValue(c.maximum);
        EXPECT_NEAR(tfm->roiMinDepth()->value(), c.keptMinimum, 1e-12);
        EXPECT_NEAR(tfm->roiMaxDepth()->value(), c.keptMaximum, 1e-12);
        EXPECT_NEAR(fmc->depthWindowStart()->value(), c.start, 1e-12);
        EXPECT_TRUE(fmc->depthWindowStart()->validate(nullptr));
    }
    {
        ParamLocker locker;
        // setValue does not have to refuse the start; validate() does. The largest start allowed
        // is the region's maximum less the margin, and this one lies half a margin beyond it.
        fmc->depthWindowStart()->setValue(tfm->roiMaxDepth()->value() - FmcScanParams::windowMargin / 2.0);
        EXPECT_FALSE(fmc->depthWindowStart()->validate(nullptr)) << "closer to the end than the margin";
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
    // A new lock, taken after the one that held the refused edit has ended, so what is read is the
    // committed value. That is the default left by the last case above.
    ParamLocker locker;
    EXPECT_NEAR(fmc->depthWindowStart()->value(), 20.0 - gap + (gap - 0.5) / 2.0, 1e-12)
        << "the refused start leaves the committed one";
}

TEST_F(FmcScanParamsTest, changingTheRegionMovesTheWindowBackToItsDefaultOnBothAxes)
{
    ParamLocker locker;
    tfm->roiMaxDepth()->setValue(40.0);
    tfm->roiMinDepth()->setValue(2.0);
    tfm->roiMaxIndex()->setValue(30.0);
    // These stand for starts chosen by the user, and they differ from the defaults worked out
    // below, so a reset can be told from a start that was left alone.
    fmc->depthWindowStart()->setValue(3.0);
    fmc->indexWindowStart()->setValue(1.0);
    fmc->depthWindowExtent()->setValue(20.0);
    EXPECT_EQ(fmc->depthWindowStart()->value(), 3.0) << "the extent alone moves nothing";

    tfm->roiMaxDepth()->setValue(44.0);
    EXPECT_EQ(fmc->depthWindowStart()->value(), 13.0) << "2 + (44 - 2 - 20) / 2, although the user had set it";
    EXPECT_EQ(fmc->indexWindowStart()->value(), 1.0) << "the other axis keeps its start";
    // The index extent was not touched and is still the initial 10, which is the 10 in the sum
    // below.
    tfm->roiMinIndex()->setValue(4.0);
    EXPECT_EQ(fmc->indexWindowStart()->value(), 12.0) << "4 + (30 - 4 - 10) / 2";
    // The limits follow the region and the margin but not the extent. A window may therefore begin
    // inside the region and run past its end; the outline is what cuts it there.
    EXPECT_EQ(fmc->indexWindowStart()->minimum(), 4.0);
    EXPECT_EQ(fmc->indexWindowStart()->maximum(), 30.0 - FmcScanParams::windowMargin);
}

TEST_F(FmcScanParamsTest, theIntermodeOperationSuspendsTheThresholdAndGivesItBack)
{
    ParamLocker locker;
    EXPECT_FALSE(fmc->intermodeOperation()->isEditable()) << "the modes are not combined";
    tfm->intermodeToggle()->setValue(true);
    EXPECT_TRUE(fmc->intermodeOperation()->isEditable());

    // The threshold goes 2.5, then 0 while it is suspended, then 7 as set by hand, then 2.5 again.
    // The value to give back is kept when the suspension begins, so edits made during it are lost.
    fmc->intermodeThreshold()->setValue(2.5);
    fmc->intermodeOperation()->setValue(UnthresholdedIntermodeOperation);
    EXPECT_EQ(fmc->intermodeThreshold()->value(), 0.0);
    // Both were 0 from the start; suspending the threshold must not disturb the part state or its
    // follower.
    EXPECT_EQ(static_cast<int>(fmc->partDependentState()->value()), 0);
    EXPECT_EQ(fmc->partFollowerValue()->value(), 0.0);
    fmc->intermodeThreshold()->setValue(7.0);
    fmc->intermodeOperation()->setValue(ThresholdedIntermodeOperation);
    EXPECT_EQ(fmc->intermodeThreshold()->value(), 2.5) << "the value it had, not the one set meanwhile";
}

TEST_F(FmcScanParamsTest, thePartFollowerReturnsToZeroUnlessThePartStateTurnsToItsFourthValue)
{
    struct Case
    {
        int from;
        int to;
        double kept;
    };
    // The fourth value is code 3. Moving to 3 keeps the 4.5, while moving to another code clears
    // it, also when the move starts from 3.
    const Case cases[] = {{0, 1, 0.0}, {0, 2, 0.0}, {0, 3, 4.5}, {3, 0, 0.0}, {3, 1, 0.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        ParamLocker locker;
        fmc->partDependentState()->setValue(FourWayChoiceE(c.from));
        // Set after the first state and not before it, because reaching that state may itself
        // return the follower to 0.
        fmc->partFollowerValue()->setValue(4.5);
        fmc->partDependentState()->setValue(FourWayChoiceE(c.to));
        EXPECT_EQ(fmc->partFollowerValue()->value(), c.kept);
    }
}

// Counts the changes it is told of.
class FmcChangeCounter : public Param
{
public:
    using Param::Param;
    // The sender is not recorded, so a counter can tell its calls apart only if it watches a
    // single member, as the test below does.
    void watchedParamChanged(Param *) override { ++changes; }
    int changes = 0;
};

// Observers of a member are told when something it depends on changes, even if its own value stays
// the same. A new extent does not move the window start, yet those who watch the start must hear
// of it.
TEST_F(FmcScanParamsTest, everyWatchedChangeReachesTheObserversOfTheMembersThatFollowIt)
{
    struct Case
    {
        const char *what;
        Param *member;
        std::function<void()> change;
    };
    // The cases share one scan and run in this order, so the modes are already combined when the
    // first propagation mode changes.
    const Case cases[] = {
        {"the threshold, on the intermode toggle", fmc->intermodeThreshold(),
         [this] { tfm->intermodeToggle()->setValue(true); }},
        {"the threshold, on the first propagation mode", fmc->intermodeThreshold(),
         [this] { tfm->propagationMode(0)->setValue(LTPropagationMode); }},
        {"the window start, on its extent", fmc->depthWindowStart(),
         [this] { fmc->depthWindowExtent()->setValue(3.0); }},
        {"the part follower, on the part state", fmc->partFollowerValue(),
         [this] { fmc->partDependentState()->setValue(FourWayChoiceE(3)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        FmcChangeCounter counter(root(), QStringLiteral("counter"));
        counter.watch(c.member);
        c.change();
        // Asks for at least one call and not for an exact number, since one change may be
        // announced more than once.
        EXPECT_GT(counter.changes, 0);
        // The counter ends with this turn of the loop while the member lives on, so the watch is
        // taken off first.
        counter.unwatch(c.member);
    }
}

TEST_F(FmcScanParamsTest, theLargestExponentsAreOfferedOnlyToCombinedModesWithoutOperation)
{
    ParamLocker locker;
    FmcScanParams::NormalisationExponent *exponent = fmc->normalisationExponent();
    // Codes 0 to 4 are offered at any time. Codes 5 and 6 need combined modes with the thresholded
    // operation; choosing the other operation takes them away again, which brings the list from 7
    // back to 5.
    EXPECT_EQ(valuesOf(exponent->allowedValues(false)), (QVector<int>{0, 1, 2, 3, 4}));
    tfm->intermodeToggle()->setValue(true);
    EXPECT_EQ(valuesOf(exponent->allowedValues(false)).size(), 7);
    fmc->intermodeOperation()->setValue(UnthresholdedIntermodeOperation);
    EXPECT_EQ(valuesOf(exponent->allowedValues(false)).size(), 5);

    // For the exponent 3 the step is 0.125, that is 1 / 8 or 2 to the power of -3.
    exponent->setValue(SevenWayChoiceB(3));
    EXPECT_EQ(fmc->sensitivityStep(), 0.125);
}

TEST_F(FmcScanParamsTest, theFirstVersionsNormalisationNamesReadAsExponents)
{
    struct Case
    {
        unsigned version;
        QString stored;
        int expected;
    };
    // The present name of code 5, asked from the enum so that the test follows a renaming. Under
    // version 2 it reads as 5, but version 1 went no higher than 4, so there it is brought down to
    // 4.
    const QString sixth = hmi::param::enumValueName<SevenWayChoiceB>(5);
    const Case cases[] = {{1, QStringLiteral("lin"), 0},
                          {1, QStringLiteral("sqrtenergy"), 1},
                          {1, QStringLiteral("energy"), 2},
                          {1, QStringLiteral("sqrtaverage"), 3},
                          {1, QStringLiteral("cubic"), 4},
                          {1, sixth, 4},
                          {2, sixth, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        ParamLocker locker;
        // No case expects 6, so the result has to come from the read.
        fmc->normalisationExponent()->setValue(SevenWayChoiceB(6));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(
            QStringLiteral("<normalisationExp ver=\"%1\" value=\"%2\"/>").arg(c.version).arg(c.stored)));
        fmc->normalisationExponent()->readXml(document.documentElement());
        EXPECT_EQ(static_cast<int>(fmc->normalisationExponent()->value()), c.expected);
    }
}

TEST_F(FmcScanParamsTest, anFmcScanRoundTripsThroughXmlUnchanged)
{
    ParamLocker locker;
    tfm->roiMaxDepth()->setValue(60.0);
    tfm->roiMaxIndex()->setValue(25.0);
    // Combined modes are needed for the exponent 5 set below, which is not among the values
    // offered without them.
    tfm->intermodeToggle()->setValue(true);
    fmc->intermodeThreshold()->setValue(1.5);
    fmc->normalisationExponent()->setValue(SevenWayChoiceB(5));
    // Set after the region's bounds, because a later change of the region would move the start
    // back to its default.
    fmc->depthWindowStart()->setValue(12.0);
    fmc->partDependentState()->setValue(FourWayChoiceE(3));
    fmc->partFollowerValue()->setValue(2.0);
    const hmi::param::XmlSnapshot written(scan.get());
    std::unique_ptr<Param> copy(scanTypes().create(root(), QStringLiteral("copy"), FmcScan::typeName()));
    written.restoreInto(copy.get());
    // The copy was made under a name of its own. It takes the scan's name so that the two texts
    // can be equal.
    copy->setObjectName(scan->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    // The members hold the window; their unit holders show it and are not
    // written.
    const Param *window[] = {fmc->depthWindowExtent(), fmc->depthWindowStart(), fmc->indexWindowExtent(),
                             fmc->indexWindowStart()};
    for (const Param *member : window) {
        EXPECT_TRUE(written.toString().contains(member->objectName()));
        EXPECT_FALSE(written.toString().contains(member->objectName() + QStringLiteral("_tr")));
    }
    // A start read before its region would be put back to the default by the region's change, so
    // finding 12 here shows that the reading order protects it.
    auto *read = static_cast<FmcScan *>(copy.get())->scanParameters();
    EXPECT_EQ(read->depthWindowStart()->value(), 12.0) << "read after the region it lies in";
    EXPECT_EQ(static_cast<int>(read->normalisationExponent()->value()), 5);
    EXPECT_EQ(read->partFollowerValue()->value(), 2.0) << "read after the state it follows";
}

} // namespace

namespace {

// An FMC scan in a file whose configuration has a part and probes.
class FmcScanRecordTest : public ScanFixture
{
};

TEST_F(FmcScanRecordTest, theRecordFocusesEverywhereWithThePartAndTheTransmittingWedge)
{
    PartConfig *part = nullptr;
    {
        ParamLocker locker;
        part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
        part->thickness()->setValue(25.0);
    }
    FmcScan *element = appendScan<FmcScan>();
    FmcScanParams *fmc = element->scanParameters();
    ParamLocker locker;
    ScanRecord record;
    ASSERT_TRUE(fmc->fillScanRecord(record)) << "without a wedge";
    EXPECT_EQ(record.wedgeVelocity, 0.0);
    auto *probe = static_cast<ProbeConfig *>(probeA);
    setProbeWedgeClass(probe, WedgeParams::typeName());
    WedgeGeometryRecord wedge;
    // The expected velocity is taken from the wedge's own record, so the test holds whatever
    // velocity a new wedge starts with.
    ASSERT_TRUE(probe->wedge()->fillGeometryRecord(wedge));
    fmc->focalisation()->setValue(SixWayChoiceB(2));
    ASSERT_TRUE(fmc->fillScanRecord(record));
    EXPECT_EQ(record.focalisation, 2);
    EXPECT_TRUE(record.fixedFocus);
    // Both distances are a constant of the structure, not the scan's focal distance. That is why
    // the negative distance set further down does not stop the record from being filled.
    EXPECT_EQ(record.focalDistanceTx, FmcScanParams::recordFocalDistance);
    EXPECT_EQ(record.focalDistanceRx, FmcScanParams::recordFocalDistance);
    EXPECT_TRUE(record.isFmc);
    EXPECT_TRUE(record.kindFlag) << "an FMC scan is of kind 5";
    EXPECT_EQ(record.thickness, 25.0);
    EXPECT_EQ(record.wedgeVelocity, wedge.velocity);
    fmc->focalDistance()->setValue(-1.0);
    EXPECT_TRUE(fmc->fillScanRecord(record)) << "the focal distance is not asked";
    // Withdraws the negative distance before the lock ends, so it is not left pending.
    fmc->focalDistance()->reject();
}

TEST_F(FmcScanRecordTest, aScanWhoseRecordCannotBeFilledSetsNoneOfTheFmcFields)
{
    {
        ParamLocker locker;
        auto *part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
        part->thickness()->setValue(25.0);
    }
    FmcScanParams *fmc = appendScan<FmcScan>()->scanParameters();
    ParamLocker locker;
    // The focalisation and the thickness of 25 are set to values other than 0, so that zeros in
    // the record prove that nothing was copied before the failure.
    fmc->focalisation()->setValue(SixWayChoiceB(2));
    // Removes the probe the scan transmits with. The scan itself stays, and from here on it has to
    // report failure by its return value.
    probes->remove(probeA);
    ScanRecord record;
    EXPECT_FALSE(fmc->fillScanRecord(record)) << "its transmitting probe has gone";
    EXPECT_FALSE(record.isFmc);
    EXPECT_FALSE(record.kindFlag);
    EXPECT_FALSE(record.fixedFocus);
    EXPECT_EQ(record.focalisation, 0);
    EXPECT_EQ(record.thickness, 0.0);
    EXPECT_EQ(record.wedgeVelocity, 0.0);
    FmcProbeRecord transmitting;
    FmcProbeRecord receiving;
    EXPECT_FALSE(fmc->fillRecords(record, transmitting, receiving));
}

// The four members of the window with their unit holders, in a tree whose
// unit system the test switches.
class FmcWindowHolderTest : public ScanFixture
{
protected:
    struct Member
    {
        // Keeps millimetres whatever the unit system is.
        hmi::param::Leaf *member;
        // A child of the member, named after it with "_tr" added. It shows the member's value in
        // the preferred unit and turns edits back into millimetres.
        hmi::param::Leaf *holder;
    };

    void SetUp() override
    {
        ScanFixture::SetUp();
        fmc = appendScan<FmcScan>()->scanParameters();
        ParamLocker locker;
        // The region first: its change moves the starts to their defaults.
        fmc->tfm()->roiMinDepth()->setValue(2.0);
        fmc->tfm()->roiMaxDepth()->setValue(52.0);
        fmc->tfm()->roiMinIndex()->setValue(-10.0);
        fmc->tfm()->roiMaxIndex()->setValue(30.0);
        // The order counts: the next test pairs its stored values with these members by index.
        members = {{fmc->depthWindowExtent(), fmc->depthWindowExtent()->unitHolder()},
                   {fmc->depthWindowStart(), fmc->depthWindowStart()->unitHolder()},
                   {fmc->indexWindowExtent(), fmc->indexWindowExtent()->unitHolder()},
                   {fmc->indexWindowStart(), fmc->indexWindowStart()->unitHolder()}};
    }

    void setUnitSystem(int value)
    {
        // May be called while the caller holds a lock, as the next test does when it switches to
        // inches; lockers nest.
        ParamLocker locker;
        prefs->unitSystem()->setValue(TwoWayChoiceY(value));
    }

    static double valueOf(const hmi::param::Leaf *leaf) { return leaf->variantValue().toDouble(); }

    FmcScanParams *fmc = nullptr;
    std::vector<Member> members;
};

TEST_F(FmcWindowHolderTest, eachWindowMemberShowsItsMillimetresInThePreferencesUnitAndTakesEditsBack)
{
    constexpr double inch = 25.4;
    // In the order of members: depth extent, depth start, index extent, index start. The two
    // starts must lie inside the regions set in SetUp, so -4 is possible only because the index
    // region begins at -10.
    const double stored[] = {12.7, 8.0, 5.08, -4.0};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member &m = members[i];
        SCOPED_TRACE(m.member->objectName().toStdString());
        // The turn before left the preference on inches, and the first half of the checks needs
        // millimetres.
        setUnitSystem(0);
        ParamLocker locker;
        ASSERT_NE(m.holder, nullptr);
        EXPECT_EQ(m.member->traits(), m.holder);
        EXPECT_EQ(m.holder->parentParam(), m.member);
        EXPECT_EQ(m.holder->objectName(), m.member->objectName() + QStringLiteral("_tr"));
        ASSERT_TRUE(m.member->setValueFromVariant(stored[i]));
        EXPECT_DOUBLE_EQ(valueOf(m.holder), stored[i]);
        EXPECT_EQ(m.holder->unitCode(), int(Unit::Millimetre));
        EXPECT_TRUE(m.holder->setValueFromVariant(stored[i] + 1.0));
        EXPECT_DOUBLE_EQ(valueOf(m.member), stored[i] + 1.0) << "a metric edit lands as it is";
        EXPECT_DOUBLE_EQ(valueOf(m.holder), stored[i] + 1.0);

        setUnitSystem(1);
        EXPECT_NEAR(valueOf(m.holder), (stored[i] + 1.0) / inch, 1e-12) << "the holder follows the preference";
        EXPECT_EQ(m.holder->unitCode(), int(Unit::Inch));
        // For the first member this is 12.7 / 25.4 = 0.5 inch, which must land as 12.7 mm in place
        // of the 13.7 set before.
        EXPECT_TRUE(m.holder->setValueFromVariant(stored[i] / inch));
        EXPECT_NEAR(valueOf(m.member), stored[i], 1e-12) << "an edit in inches lands in mm";
        EXPECT_EQ(m.member->unitCode(), int(Unit::Millimetre));
    }
    setUnitSystem(0);
}

// The holder's limits are the member's divided by 25.4: a region that begins at 2 mm gives a
// minimum of about 0.0787 inch. An edit through the holder is judged by the validate() of the
// start it belongs to.
TEST_F(FmcWindowHolderTest, theStartsLimitsHoldThroughTheirHolders)
{
    constexpr double inch = 25.4;
    setUnitSystem(1);
    struct Case
    {
        const char *what;
        FmcScanParams::WindowStart *start;
        double minimum, maximum;
    };
    const Case cases[] = {
        {"depth", fmc->depthWindowStart(), 2.0, 52.0 - FmcScanParams::windowMargin},
        {"index", fmc->indexWindowStart(), -10.0, 30.0 - FmcScanParams::windowMargin},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FmcScanParams::WindowStart::UnitHolder *holder = c.start->unitHolder();
        {
            ParamLocker locker;
            EXPECT_NEAR(holder->minimum(), c.minimum / inch, 1e-12);
            EXPECT_NEAR(holder->maximum(), c.maximum / inch, 1e-12);
            ASSERT_TRUE(holder->setValue(c.maximum / inch));
            EXPECT_TRUE(c.start->validate(nullptr)) << "the last start allowed";
        }
        double committed = 0.0;
        {
            ParamLocker locker;
            // Read under a new lock, after the edit's lock has ended, so this is the committed
            // start that the refused edits below must leave in place.
            committed = c.start->value();
            EXPECT_NEAR(committed, c.maximum, 1e-9);
        }
        {
            ParamLocker locker;
            // Each refused edit has a lock of its own, because the end of the lock is where the
            // edit is dropped. Sharing one would let the second edit replace the first before that
            // happened.
            holder->setValue((c.maximum + FmcScanParams::windowMargin / 2.0) / inch);
            EXPECT_FALSE(c.start->validate(nullptr)) << "closer to the region's end than the margin";
        }
        {
            ParamLocker locker;
            holder->setValue((c.minimum - 1.0) / inch);
            EXPECT_FALSE(c.start->validate(nullptr)) << "before the region";
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusals log nothing";
        ParamLocker locker;
        EXPECT_NEAR(c.start->value(), committed, 1e-9) << "the refused edits leave the committed start";
    }
    setUnitSystem(0);
}

TEST_F(FmcScanRecordTest, anEditOfTheThresholdMarksTheFileModified)
{
    FmcScanParams *fmc = appendScan<FmcScan>()->scanParameters();
    ParamLocker locker;
    const int before = file->modifications;
    // A new scan has the threshold 0, so this writes what is already there and must not count as a
    // modification.
    fmc->intermodeThreshold()->setValue(0.0);
    EXPECT_EQ(file->modifications, before) << "an equal value";
    fmc->intermodeThreshold()->setValue(1.5);
    EXPECT_EQ(file->modifications, before + 1);
}

// Counts the changes it is told of.
class FmcFileEditCounter : public Param
{
public:
    using Param::Param;
    // The test that uses this counter asks for exactly one call for each change, not just for
    // some.
    void watchedParamChanged(Param *) override { ++changes; }
    int changes = 0;
};

TEST_F(FmcScanRecordTest, theIntermodeAndNormalisationMembersMarkTheFileOnlyWhenTheyChange)
{
    FmcScanParams *fmc = appendScan<FmcScan>()->scanParameters();
    struct Case
    {
        const char *what;
        Param *member;
        // Writes the value the member already has and passes on what setValue returns, which is
        // false when nothing changes. For the threshold it is 1e-12, near enough to 0 to count as
        // equal.
        std::function<bool()> setCurrent;
        // Writes a different value, for which setValue returns true, the file is marked once and
        // the observer is told once.
        std::function<bool()> setOther;
    };
    const Case cases[] = {
        {"the intermode operation", fmc->intermodeOperation(),
         [fmc] { return fmc->intermodeOperation()->setValue(ThresholdedIntermodeOperation); },
         [fmc] { return fmc->intermodeOperation()->setValue(UnthresholdedIntermodeOperation); }},
        {"the normalisation exponent", fmc->normalisationExponent(),
         [fmc] { return fmc->normalisationExponent()->setValue(SevenWayChoiceB(FmcScan::initialNormalisation)); },
         [fmc] { return fmc->normalisationExponent()->setValue(SevenWayChoiceB(0)); }},
        {"the intermode threshold, within its tolerance", fmc->intermodeThreshold(),
         [fmc] { return fmc->intermodeThreshold()->setValue(1e-12); },
         [fmc] { return fmc->intermodeThreshold()->setValue(3.0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        FmcFileEditCounter counter(root(), QStringLiteral("counter"));
        counter.watch(c.member);
        const int before = file->modifications;
        EXPECT_FALSE(c.setCurrent());
        EXPECT_EQ(file->modifications, before) << "an equal value";
        EXPECT_EQ(counter.changes, 0);
        EXPECT_TRUE(c.setOther());
        EXPECT_EQ(file->modifications, before + 1);
        EXPECT_EQ(counter.changes, 1);
        counter.unwatch(c.member);
    }
}

// An FMC scan of a whole configuration, with its part.
class FmcScanPartTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        auto *file = new Param(root(), QStringLiteral("file"));
        // The configuration brings its own part and scan list, so a change of the part reaches the
        // scan by the same links as in a full tree. The scan is appended to that list and not made
        // directly under the root.
        configuration = new ConfigRoot(file, QStringLiteral("config"), QString());
        fmc = dynamic_cast<FmcScan *>(configuration->scans()->append(FmcScan::typeName()))->scanParameters();
    }

    ConfigRoot *configuration = nullptr;
    FmcScanParams *fmc = nullptr;
};

TEST_F(FmcScanPartTest, aNewPartThicknessReturnsThePartFollowerToZeroUnlessTheStateKeepsIt)
{
    struct Case
    {
        int state;
        double kept;
    };
    const Case cases[] = {{0, 0.0}, {2, 0.0}, {3, 4.5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        ParamLocker locker;
        fmc->partDependentState()->setValue(FourWayChoiceE(c.state));
        // Set after the state, since a change of state can clear the follower before the thickness
        // is touched.
        fmc->partFollowerValue()->setValue(4.5);
        PartConfig *part = configuration->part();
        // Adding 1 to the present thickness makes it a real change in each turn; a fixed number
        // would be an equal value from the second turn on.
        part->thickness()->setValue(part->thickness()->value() + 1.0);
        EXPECT_EQ(fmc->partFollowerValue()->value(), c.kept);
    }
}

// The outline has five points: the start corner, along the index, down in depth, back along the
// index, and the first point again. Without a wedge it has none and is still valid.
TEST_F(FmcScanRecordTest, theWindowOutlineIsClosedCutAtTheRegionsEndsAndFollowsTheProbesPosition)
{
    FmcScan *element = appendScan<FmcScan>();
    FmcScanParams *fmc = element->scanParameters();
    ParamLocker locker;
    auto *probe = static_cast<ProbeConfig *>(probeA);
    WedgePositionParams *position = probe->wedgePosition();
    EXPECT_TRUE(fmc->windowOutline()->points().isEmpty()) << "no wedge, no outline";
    EXPECT_TRUE(fmc->windowOutline()->isValid());
    setProbeWedgeClass(probe, WedgeParams::typeName());
    // At the reference angle the index axis runs along x, which lets the checks below read the
    // index from x and the depth from y.
    position->rotationZ()->setValue(wedgeposition::kReferenceAngle);
    TfmConfig *settings = fmc->tfm();
    settings->roiMinIndex()->setValue(0.0);
    settings->roiMaxIndex()->setValue(40.0);
    settings->roiMinDepth()->setValue(0.0);
    settings->roiMaxDepth()->setValue(30.0);
    struct Case
    {
        double indexStart;
        double indexExtent;
        double depthStart;
        double depthExtent;
    };
    const double maxIndex = settings->roiMaxIndex()->value();
    const double maxDepth = settings->roiMaxDepth()->value();
    // The starts are 34 and 24. The first window fits, 2 wide and 3 deep. The second would reach
    // 84 and 74 and is cut at 40 and 30, which leaves it 6 wide and 6 deep.
    for (const Case &c :
         {Case{maxIndex - 6.0, 2.0, maxDepth - 6.0, 3.0}, Case{maxIndex - 6.0, 50.0, maxDepth - 6.0, 50.0}}) {
        SCOPED_TRACE(c.indexExtent);
        fmc->indexWindowExtent()->setValue(c.indexExtent);
        fmc->indexWindowStart()->setValue(c.indexStart);
        fmc->depthWindowExtent()->setValue(c.depthExtent);
        fmc->depthWindowStart()->setValue(c.depthStart);
        const QVector<Point2D> points = fmc->windowOutline()->points();
        ASSERT_EQ(points.size(), 5);
        EXPECT_EQ(points.first(), points.last()) << "closed";
        // The index side is compared by its width, because x is given in the wedge's frame and not
        // from the region's origin. Depth is the same in both, so y is compared directly.
        EXPECT_NEAR(points.at(1).x() - points.at(0).x(),
                    std::min(c.indexStart + c.indexExtent, maxIndex) - c.indexStart, 1e-4);
        EXPECT_DOUBLE_EQ(points.at(0).y(), c.depthStart);
        EXPECT_DOUBLE_EQ(points.at(2).y(), std::min(c.depthStart + c.depthExtent, maxDepth));
        EXPECT_EQ(points.at(3).x(), points.at(0).x());
    }
    // The window itself is unchanged from the last case. Only the probe turns, so the first side,
    // which ran along x, now has the same x at both ends.
    position->rotationZ()->setValue(0.0);
    const QVector<Point2D> turned = fmc->windowOutline()->points();
    ASSERT_EQ(turned.size(), 5);
    EXPECT_NEAR(turned.at(1).x(), turned.at(0).x(), 1e-4) << "the probe turned a quarter: the window runs across";
}

} // namespace

namespace {

TEST_F(FmcScanRecordTest, aWriteRefusedUnderAnotherTransactionLeavesTheFileUnmarked)
{
    FmcScanParams *fmc = appendScan<FmcScan>()->scanParameters();
    struct Case
    {
        const char *what;
        Param *member;
        std::function<bool()> setOther;
    };
    const Case cases[] = {
        {"the intermode operation", fmc->intermodeOperation(),
         [fmc] { return fmc->intermodeOperation()->setValue(UnthresholdedIntermodeOperation); }},
        {"the normalisation exponent", fmc->normalisationExponent(),
         [fmc] { return fmc->normalisationExponent()->setValue(SevenWayChoiceB(0)); }},
        {"the intermode threshold", fmc->intermodeThreshold(),
         [fmc] { return fmc->intermodeThreshold()->setValue(3.0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The claim is made under a lock of its own. When that lock ends, the member still
            // belongs to that transaction, so the next locker below counts as another one and its
            // write is refused.
            ParamLocker locker;
            c.member->setEditState(Param::LockedEdit);
            c.member->claimForCurrentTransaction();
        }
        ParamLocker locker;
        ASSERT_TRUE(c.member->isLockedByOtherTransaction());
        const int before = file->modifications;
        EXPECT_FALSE(c.setOther());
        EXPECT_EQ(file->modifications, before);
        // Gives the member back, so that the claim does not outlast its case.
        c.member->setEditState(Param::UnlockedEdit);
    }
}

} // namespace
