// The reconstruction members of an FMC scan in a configuration with a part
// and probes, over a library of fixed answers: what each hands the library,
// what it keeps, the members that follow it, and how each fails.

#include "config/fmc/fmcindexedvalueparam.h"
#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/fmc/raypathcalculators.h"
#include "config/part/partconfig.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingnodeb.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/processing/processingworkarea.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/roiboxnode.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/propagationmode.h"

#include "common/loggederrors.h"
#include "common/loggedtext.h"
#include "common/peakresidentgrowth.h"
#include "common/testconfigroot.h"

#include "common/probewedge.h"
#include "fakereconstructionlibrary.h"
#include "fmcscanfixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The scan of the fixture, the configuration's flag of recorded data and
// a library whose answers are there before the scan computes anything.
class FmcReconstructionTest : public FmcScanFixture
{
protected:
    // Sets the answers before the scan exists, so that its first computation already finds them.
    // The flag is created under the configuration, as a sibling of the scan list.
    void beforeScan() override
    {
        // Eight answers, one per element. The pairs of latest and earliest differ by at most 40,
        // the span that the tests below expect.
        library.latest = {40, 52, 45, 47, 50, 41, 39, 60};
        library.earliest = {10, 12, 11, 30, 13, 9, 8, 20};
        dataFile = new FlagLeaf(scans->parentParam(), QStringLiteral("acquisitionData"), false);
    }

    // Moves the region's far end so that the reconstruction computes again.
    void moveRegion(double by = -1.0)
    {
        // Taken inside a test's own lock this one simply nests. The shift must not be 0, since it
        // is the changed value that makes the dependent members dirty.
        ParamLocker locker;
        fmc->tfm()->roiMaxDepth()->setValue(fmc->tfm()->roiMaxDepth()->value() + by);
    }

    TfmBox roiBox() const
    {
        ParamLocker locker;
        return fmc->tfm()->roiBox()->box();
    }

    // Uses EXPECT because an ASSERT cannot return from a function with a result. The two probe
    // records are filled as well but dropped.
    ScanRecord scanRecord() const
    {
        ScanRecord record;
        FmcProbeRecord transmitting;
        FmcProbeRecord receiving;
        EXPECT_TRUE(fmc->fillRecords(record, transmitting, receiving));
        return record;
    }

    // The tests call this before they take their own lock, so the change of wedge is a finished
    // transaction when they start to read.
    void addWedge()
    {
        ParamLocker locker;
        setProbeWedgeClass(static_cast<ProbeConfig *>(probeA), WedgeParams::typeName());
    }

    // As a member of the fixture it is installed when the fixture is constructed, ahead of the
    // scan, and the previous library returns when the fixture is destroyed.
    FakeReconstructionLibrary library;
    FlagLeaf *dataFile = nullptr;
};

TEST_F(FmcReconstructionTest, theRecordsCarryThePartsVelocitiesAndBothProbes)
{
    ParamLocker locker;
    ScanRecord record;
    FmcProbeRecord transmitting;
    FmcProbeRecord receiving;
    ASSERT_TRUE(fmc->fillRecords(record, transmitting, receiving));
    EXPECT_EQ(record.thickness, 20.0);
    EXPECT_EQ(record.longWaveVelocity, partsection::kLongWaveVelocity);
    EXPECT_EQ(record.shearWaveVelocity, partsection::kShearWaveVelocity);
    EXPECT_EQ(transmitting.elementCount, kElements);
    EXPECT_FALSE(transmitting.wedge.hasWedge);
    EXPECT_EQ(transmitting.position.contactOffset, 0.0) << "the elements are seen from the array's centre";
    // Below the threshold the region is not shifted, which is the case in contact. The test
    // through a wedge checks the opposite side of the same threshold.
    EXPECT_LT(transmitting.position.selector, RoiBoxNode::shiftThreshold);
    EXPECT_EQ(transmitting.profile.r, 20.0);
    EXPECT_FALSE(transmitting.profile.curved);
    EXPECT_EQ(receiving.elementCount, kElements);
}

// Checks the window's numbers first, then forces one fresh computation and looks at what the
// library was asked in it.
TEST_F(FmcReconstructionTest, theWindowOpensAtTheEarliestEchoesAndSpansTheLargestDifference)
{
    ParamLocker locker;
    FmcSampleIndexTable *table = fmc->gateTable();
    EXPECT_EQ(table->table().values, library.earliest);
    // 40-10, 52-12, 45-11, 47-30, 50-13, 41-9, 39-8, 60-20.
    EXPECT_EQ(fmc->gateSpan(), 40);
    // The largest and smallest start are simply the extremes of the earliest echoes, 30 at the
    // fourth element and 8 at the seventh.
    EXPECT_EQ(fmc->largestGateStart(), 30);
    EXPECT_EQ(fmc->smallestGateStart(), 8);

    // One mode, LL, at the part's longitudinal velocity after the contact
    // probe's wedge velocity; the box of the region unshifted.
    const ScanRecord record = scanRecord();
    const PathLegs legs({partsection::kLongWaveVelocity, partsection::kLongWaveVelocity}, kFmcContactWedgeVelocity);
    // Drops the models of earlier computations, so that the count below is that of the one
    // computation after the move.
    library.models.clear();
    moveRegion();
    // The members compute when they are read. Without this call the library would not yet have
    // been asked about the moved region.
    table->table();
    ASSERT_EQ(library.models.size(), 1u);
    EXPECT_EQ(library.models.front().legs, legs);
    EXPECT_FALSE(library.models.front().throughWedge);
    EXPECT_EQ(library.models.front().sampleScale, fmcCalculatorStep(record));
    EXPECT_EQ(library.latestBox, roiBox());
    EXPECT_EQ(library.latestModels, 1);
    EXPECT_EQ(library.latestElements, fmc->acquisitionSetup()->elementSet());
    ASSERT_EQ(library.requests.size(), 1);
    const ArrivalRequest &request = library.requests.first();
    EXPECT_EQ(request.legs, legs);
    // Eight elements at a spacing of 0.6 reach 3.5 × 0.6 = 2.1 to either side of the array's
    // centre.
    EXPECT_NEAR(request.apertureStart.x(), -2.1, 1e-9);
    EXPECT_NEAR(request.apertureEnd.x(), 2.1, 1e-9);
    EXPECT_EQ(request.apertureStart.y(), 0.0);
    EXPECT_EQ(request.surfaceMin, kFmcContactInterfaceMin);
    EXPECT_EQ(request.surfaceMax, kFmcContactInterfaceMax);
    EXPECT_EQ(request.box, roiBox());
    EXPECT_EQ(request.thickness, 20.0);
    EXPECT_EQ(request.samplingFrequency, fmcCalculatorStep(record));
    EXPECT_FALSE(library.requestsThroughWedge);
}

// Pairing both lists by plain index would go wrong as soon as an element is off. With element 1
// off it would give 52-12 = 40, where the right pairing 52-11 gives 41.
TEST_F(FmcReconstructionTest, eachTransmittersLatestEchoIsMatchedWithItsOwnEarliestEcho)
{
    ParamLocker locker;
    // The latest echoes come per transmit group, the earliest per element:
    // with element 1 off, group k transmits from element k + 1 for k >= 1.
    struct Case
    {
        const char *name;
        QVector<int> offElements;
        // The largest difference of the case. The differences are written out above each row, and
        // 50-8 = 42 decides the last one.
        int span;
    };
    const Case cases[] = {
        // 40-10, 52-12, 45-11, 47-30, 50-13, 41-9, 39-8, 60-20.
        {"all on", {}, 40},
        // 40-10, 52-11, 45-30, 47-13, 50-9, 41-8, 39-20: group 7 does not exist.
        {"element 1 off", {1}, 41},
        // 40-10, 52-12, 45-11, 47-9, 50-8, 41-20: groups 6 and 7 do not exist.
        {"elements 3 and 4 off", {3, 4}, 42},
    };
    auto *states = static_cast<ProbeConfig *>(probeA)->elementStates();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Sets every position in each round, so elements switched off by the previous case come on
        // again.
        for (int position = 0; position < kElements; ++position)
            states->setElement(position, !c.offElements.contains(position));
        EXPECT_EQ(fmc->gateSpan(), c.span);
        // The table keeps one start per element, those that are off included; only the span
        // depends on the transmit groups.
        EXPECT_EQ(fmc->gateTable()->table().values, library.earliest);
    }
}

TEST_F(FmcReconstructionTest, theWindowFollowsTheRegionTheModesAndTheElements)
{
    ParamLocker locker;
    FmcSampleIndexTable *table = fmc->gateTable();
    // One change per kind of input: the region, the propagation modes, the transmit range and the
    // part.
    const std::function<void()> changes[] = {
        [&] { fmc->tfm()->roiMaxDepth()->setValue(fmc->tfm()->roiMaxDepth()->value() - 2.0); },
        [&] {
            // The toggle goes first. Together with the mode set on the next line it gives the scan
            // a second active mode, which the counts at the end rely on.
            fmc->tfm()->intermodeToggle()->setValue(true);
            fmc->tfm()->propagationMode(1)->setValue(TTPropagationMode);
        },
        [&] { fmc->element()->child(QStringLiteral("lastActiveElementTx"))->setValueFromVariant(kElements - 2); },
        [&] { part->thickness()->setValue(30.0); },
    };
    for (const auto &change : changes) {
        // Computes the table anew before each change, so that finding it dirty afterwards can be
        // due to this change alone.
        table->table();
        ASSERT_FALSE(table->isDirty());
        change();
        EXPECT_TRUE(table->isDirty());
    }
    // The models pile up over the calls and have to be cleared for the count. The requests are
    // replaced by each call and need no clearing.
    library.models.clear();
    table->table();
    EXPECT_EQ(library.models.size(), 2u) << "a calculator per active mode";
    EXPECT_EQ(library.requests.size(), 2);
}

TEST_F(FmcReconstructionTest, theAlignedCountRoundsTheSpanUpUnlessTheFileHoldsData)
{
    ParamLocker locker;
    auto *count =
        static_cast<FmcAlignedSampleCountLeaf *>(fmc->element()->child(QStringLiteral("amplitudesPerBeamPulser")));
    EXPECT_EQ(count->elementTypeName(), FmcAlignedSampleCount::typeName());
    // A span of 40 stays 40 and one of 41 becomes 44, so the count is rounded up to a multiple of
    // 4.
    EXPECT_EQ(count->value(), 40);
    // The first pair becomes 51-10 = 41 and exceeds the other differences, the largest of which is
    // 40.
    library.latest[0] = 51; // a span of 41
    moveRegion();
    EXPECT_EQ(count->value(), 44);
    dataFile->setValue(true);
    // 60-10 = 50 would round to 52. The window is computed again, but with the flag set the count
    // stays at 44.
    library.latest[0] = 60; // a span of 50
    moveRegion();
    EXPECT_EQ(count->value(), 44) << "recorded data keep their count";
}

// Without a wedge the pairs follow from the apertures alone: each transmitter with each receiver,
// numbered from 0 to the square of the element count less 1.
TEST_F(FmcReconstructionTest, inContactEveryPairReconstructsEveryMode)
{
    ParamLocker locker;
    const QVector<PairCoverage> single = fmc->reconstructionItems()->items();
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single.first().pairs.size(), kElements * kElements) << "the widest aperture pairs every element";
    EXPECT_EQ(single.first().pairs.last(), kElements * kElements - 1);
    // No coverage is computed for these items, so there is nothing to average and the result is 0.
    EXPECT_EQ(fmc->averageOfComputedItems(), 0.0);
    // The fake notes the number of models in every request for corners; the initial 0 means that
    // none was made.
    EXPECT_EQ(library.cornerModels, 0) << "no corner is looked at";

    fmc->tfm()->intermodeToggle()->setValue(true);
    fmc->tfm()->propagationMode(2)->setValue(LTPropagationMode);
    EXPECT_EQ(fmc->reconstructionItems()->items().size(), 2);
}

TEST_F(FmcReconstructionTest, throughAWedgeThePairsAreThoseThatReachTheCorners)
{
    // The answers are set before the wedge is added, so no computation through the wedge can pick
    // up the empty default.
    library.corners = {PairCoverage{{0, 5, 9}, 12.5}, PairCoverage{{1}, 37.5}};
    addWedge();
    ParamLocker locker;
    ScanRecord record;
    FmcProbeRecord transmitting;
    FmcProbeRecord receiving;
    ASSERT_TRUE(fmc->fillRecords(record, transmitting, receiving));
    ASSERT_TRUE(transmitting.wedge.hasWedge);
    EXPECT_GT(transmitting.position.selector, RoiBoxNode::shiftThreshold);

    const QVector<PairCoverage> items = fmc->reconstructionItems()->items();
    // There is one active mode, yet two items: the scan takes as many as the library answers.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).pairs, QVector<int>({0, 5, 9}));
    // The mean of the two items' values: (12.5 + 37.5) / 2.
    EXPECT_EQ(fmc->averageOfComputedItems(), 25.0);
    EXPECT_EQ(library.cornerModels, 1);
    // Through a wedge the library gets the region shifted by the wedge's offset, not the region as
    // the user set it.
    EXPECT_EQ(library.cornerBox, roiBox().shiftedAlongX(transmitting.position.wedgeOffset));
    EXPECT_EQ(library.cornerPairs.size(), std::size_t(kElements));
    ASSERT_FALSE(library.models.empty());
    // The last model made belongs to the reading just done; earlier ones may stem from other
    // members.
    const FakeDelayModel::Made &made = library.models.back();
    EXPECT_TRUE(made.throughWedge);
    // The interface runs over the wedge's length, from 0 to its end, whereas in contact two fixed
    // limits are used.
    EXPECT_EQ(made.interfaceMin, 0.0);
    EXPECT_EQ(made.interfaceMax, transmitting.wedge.length);
    EXPECT_EQ(made.legs.wedgeVelocity, record.wedgeVelocity) << "the transmitting wedge's velocity";
}

TEST_F(FmcReconstructionTest, theFactorsNormaliseByThePairCountAndTheSensitivityStep)
{
    ParamLocker locker;
    const float pairs = float(kElements * kElements);
    // The factor is the reciprocal of pair count, amplitude scale, pair way factor and sensitivity
    // step; the final 1.0f is the step.
    const float expected =
        1.0f / (pairs * FmcNormalisationFactors::amplitudeScale * FmcNormalisationFactors::pairWayFactor * 1.0f);
    // An FMC scan starts at the exponent 2.
    QVector<float> factors = fmc->normalisationFactors()->factors();
    ASSERT_EQ(factors.size(), 1);
    // The step is 2 to the power of minus the exponent. Exponent 2 gives 1/4 and thus four times
    // the factor of exponent 0, whose step is 1.
    EXPECT_FLOAT_EQ(factors.first(), 4.0f * expected) << "a step of a quarter";
    fmc->normalisationExponent()->setValue(SevenWayChoiceB(0));
    factors = fmc->normalisationFactors()->factors();
    ASSERT_EQ(factors.size(), 1);
    EXPECT_FLOAT_EQ(factors.first(), expected) << "a step of 1";
}

// The set-up gathers the results of the other members, so each part is compared with the member it
// comes from.
TEST_F(FmcReconstructionTest, theSetupHoldsTheBoxElementsOpeningsModelsAndPairs)
{
    ParamLocker locker;
    // A copy, which is kept to be compared with the set-up after the region has moved.
    const TfmSetup setup = fmc->tfmSetup()->setup();
    EXPECT_EQ(setup.box(), roiBox());
    EXPECT_EQ(setup.elementSet(), fmc->acquisitionSetup()->elementSet());
    EXPECT_EQ(setup.groupOffsets(), library.earliest);
    ASSERT_EQ(setup.models().size(), 1u);
    EXPECT_EQ(setup.models().front()->legCount(), 2);
    // The model has to point at the element set inside this very copy. If copying a set-up kept
    // the old pointer, the model would refer to the elements of another object.
    EXPECT_EQ(static_cast<const FakeDelayModel &>(*setup.models().front()).made().elements, &setup.elementSet());
    ASSERT_EQ(setup.pairLists().size(), 1);
    EXPECT_EQ(setup.pairLists().first(), fmc->reconstructionItems()->items().first().pairs);

    fmc->tfm()->roiMaxIndex()->setValue(fmc->tfm()->roiMaxIndex()->value() - 0.5);
    EXPECT_TRUE(fmc->tfmSetup()->isDirty()) << "the region moved";
    EXPECT_NE(fmc->tfmSetup()->setup(), setup);
}

// Failing is a state of the computing member and not of the edit: the region takes its new value,
// the old result stays readable, and the member remains dirty with a reason.
TEST_F(FmcReconstructionTest, aFailedComputationKeepsItsDataAndTellsWhyWithoutRefusingEdits)
{
    ParamLocker locker;
    const TfmSetup before = fmc->tfmSetup()->setup();
    const IntListWithValue table = fmc->gateTable()->table();
    library.failModels = true;
    const double end = fmc->tfm()->roiMaxDepth()->value() - 1.0;
    fmc->tfm()->roiMaxDepth()->setValue(end);
    // A computation that fails must not make the transaction refuse the region's new value.
    EXPECT_EQ(fmc->tfm()->roiMaxDepth()->value(), end) << "the edit stands";
    FmcTfmSetupNode *setup = fmc->tfmSetup();
    // This reading tries to compute, fails and gives the last good set-up. The status and text
    // checked below describe that attempt.
    EXPECT_EQ(setup->setup(), before);
    EXPECT_TRUE(setup->isDirty());
    EXPECT_TRUE(setup->errorText().contains(QStringLiteral("cannot be set up"))) << setup->errorText().toStdString();
    EXPECT_TRUE(setup->errorText().contains(QStringLiteral("no model today")));
    EXPECT_EQ(setup->status().code, ReconstructionStatus::ComputationFailed);
    // The window needs the models too and so fails in the same way, keeping its last table.
    EXPECT_EQ(fmc->gateTable()->table().values, table.values);
    EXPECT_TRUE(fmc->gateTable()->isDirty());
    library.failModels = false;
    // Since the member stayed dirty, a plain read is enough to recover; no input has to change
    // again.
    EXPECT_EQ(setup->setup().groupOffsets(), library.earliest) << "the next read tries again";
    EXPECT_FALSE(setup->isDirty());
}

TEST_F(FmcReconstructionTest, withoutALibraryTheWindowCannotBeComputed)
{
    ParamLocker locker;
    // Removes the installed library while the fixture's object lives on, so its answers can still
    // be compared directly.
    FmcReconstructionLibrary::install(nullptr);
    moveRegion();
    FmcSampleIndexTable *table = fmc->gateTable();
    EXPECT_EQ(table->table().values, library.earliest) << "the last window is kept";
    EXPECT_TRUE(table->isDirty());
    EXPECT_TRUE(table->errorText().contains(QStringLiteral("no reconstruction library")))
        << table->errorText().toStdString();
    // Validity concerns the stored value. A computation that cannot run is told through the error
    // text and does not count as an invalid value.
    EXPECT_TRUE(table->isValid()) << "a state it reports";
    // Puts the fixture's library back, so that whatever is computed until the end of the test
    // finds one again.
    FmcReconstructionLibrary::install(&library);
}

TEST_F(FmcReconstructionTest, everyBeamUsesItsTransmitterAndItsReceiversAtTheirApertures)
{
    ParamLocker locker;
    FmcBeamRecordTable *table = fmc->fmcBeamRecords();
    EXPECT_EQ(table, fmc->beamRecords());
    const BeamRecords beams = table->fmcRecords();
    EXPECT_EQ(table->status(), ReconstructionStatus{});
    ASSERT_EQ(beams.size(), kElements);
    for (int i = 0; i < kElements; ++i) {
        SCOPED_TRACE(i);
        const BeamRecord &beam = beams.at(i);
        ASSERT_EQ(beam.transmit.elements.size(), kElements);
        ASSERT_EQ(beam.receive.elements.size(), kElements);
        for (int e = 0; e < kElements; ++e) {
            // Beam i transmits with element i alone and receives with all of them.
            EXPECT_EQ(beam.transmit.elements.at(e).isUsed(), e == i) << e;
            EXPECT_TRUE(beam.receive.elements.at(e).isUsed()) << e;
        }
        // The centres run from -2.1 for the first beam to -2.1 + 0.6 × 7 = 2.1 for the last. The
        // receivers lie symmetrically about 0, so their middle is the same for each beam.
        EXPECT_NEAR(beam.transmit.pointT[0], -2.1 + 0.6 * i, 1e-9) << "the transmitter's centre";
        EXPECT_NEAR(beam.receive.pointT[0], 0.0, 1e-9) << "the middle of all receivers";
        EXPECT_EQ(beam.transmit.directionRays, 1);
        EXPECT_EQ(beam.receive.directionRays, 1);
    }
}

TEST_F(FmcReconstructionTest, aScanWithoutItsProbesHasNoRecordsAndNoWindow)
{
    ParamLocker locker;
    // A second configuration in the same file, with an empty probe list and no part, so the scan's
    // records cannot be filled.
    auto *configuration = new TestConfigRoot(file, QStringLiteral("bare"));
    new ProbeList(configuration, QStringLiteral("probes"));
    auto *bareScans = new ScanList(configuration, QStringLiteral("scans"));
    auto *element = dynamic_cast<FmcScan *>(bareScans->append(FmcScan::typeName()));
    ASSERT_TRUE(element);
    FmcScanParams *bare = element->scanParameters();
    // The results are empty rather than missing: each member can be read and tells the reason in
    // its status.
    EXPECT_TRUE(bare->fmcBeamRecords()->fmcRecords().isEmpty());
    EXPECT_EQ(bare->fmcBeamRecords()->status().code, ReconstructionStatus::ScanRecordUnavailable);
    EXPECT_TRUE(bare->gateTable()->table().values.isEmpty());
    EXPECT_TRUE(bare->gateTable()->errorText().contains(QStringLiteral("records cannot be filled")))
        << bare->gateTable()->errorText().toStdString();
    EXPECT_EQ(bare->gateTable()->status().code, ReconstructionStatus::ScanRecordUnavailable);
    EXPECT_TRUE(bare->elementRecords()->lawRecords().isEmpty());
}

TEST_F(FmcReconstructionTest, aperturesOfDifferentSizesLeaveTheBeamsAsAllocated)
{
    ParamLocker locker;
    // Receivers 0 to 3 make an aperture of four, against the eight transmitters.
    fmc->element()->child(QStringLiteral("lastActiveElementRx"))->setValueFromVariant(3);
    FmcBeamRecordTable *table = fmc->fmcBeamRecords();
    EXPECT_EQ(table->status().code, ReconstructionStatus::ApertureSizesDiffer);
    const BeamRecords beams = table->fmcRecords();
    // The beams are allocated one per transmitter before the sizes are compared. They therefore
    // exist, but have no elements and no rays.
    ASSERT_EQ(beams.size(), kElements);
    EXPECT_TRUE(beams.first().transmit.elements.isEmpty());
    EXPECT_EQ(beams.first().transmit.directionRays, 0);
    EXPECT_TRUE(table->isValid()) << "the status is the outcome";
}

// Without recorded data a record takes its shift from the window's opening. With recorded data it
// is made from the beams, and its shift is 0.
TEST_F(FmcReconstructionTest, theElementRecordsFollowTheWindowOrTheBeamsOfRecordedData)
{
    ParamLocker locker;
    FmcElementRecordVector *vector = fmc->elementRecords();
    EXPECT_EQ(vector, fmc->element()->child(QStringLiteral("lawRecordTable")));
    LawRecords records = vector->lawRecords();
    ASSERT_EQ(records.size(), kElements) << "one per opening";
    for (int i = 0; i < kElements; ++i) {
        SCOPED_TRACE(i);
        // The fraction is cut off and not rounded: 2000 / 5.92 = 337.8 gives 337.
        EXPECT_EQ(records.at(i).transmit.shift, library.earliest.at(i));
        // 2000 mm at the part's 5.92 mm/µs: 337.8 µs.
        EXPECT_EQ(records.at(i).value, 337);
        ASSERT_EQ(records.at(i).transmit.delays.size(), kElements);
        for (int e = 0; e < kElements; ++e)
            EXPECT_EQ(records.at(i).transmit.delays.at(e), e == i ? 1 : 0) << e;
        // One transmitter per record, matching the single 1 among the transmit delays, while the
        // full receive aperture is used.
        EXPECT_EQ(records.at(i).transmit.usedElements, 1);
        EXPECT_EQ(records.at(i).receive.usedElements, kElements);
    }

    dataFile->setValue(true);
    EXPECT_TRUE(vector->isDirty());
    // If the window were still consulted it would have no openings to give; the full number of
    // records shows that it is not.
    library.earliest.clear(); // the window is not asked
    records = vector->lawRecords();
    ASSERT_EQ(records.size(), kElements) << "one per beam";
    EXPECT_EQ(records.at(3).transmit.shift, 0);
    EXPECT_EQ(records.at(3).transmit.delays.at(3), 1);
    EXPECT_EQ(records.at(3).receive.usedElements, kElements);
}

TEST_F(FmcReconstructionTest, aRefusedTransactionLeavesTheReconstructionAsTheRestoredRegionGivesIt)
{
    // The region each member was computed for.
    struct Case
    {
        const char *what;
        // Reads the member, which makes it compute if it is dirty, and gives the region it then
        // holds or was computed for.
        std::function<TfmBox()> box;
    };
    const Case cases[] = {
        {"the window",
         [this] {
             // The table does not keep its region, so it is read off the library's last request.
             // The call before brings that request up to date.
             fmc->gateTable()->table();
             return library.latestBox;
         }},
        {"the set-up", [this] { return fmc->tfmSetup()->setup().box(); }},
    };
    const TfmBox committed = roiBox();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The transaction ends with this block. The refusal happens there, so the checks after
            // it see the restored values.
            ParamLocker locker;
            fmc->tfm()->roiMaxDepth()->setValue(committed.zMax() - 2.0);
            // Reading inside the transaction stores a result for a region that is about to be
            // refused. Without this step the member would have nothing stale to hold on to.
            EXPECT_EQ(c.box().zMax(), committed.zMax() - 2.0) << "computed inside the transaction";
            // A window start too close to the region's end refuses it.
            fmc->depthWindowStart()->setValue(fmc->tfm()->roiMaxDepth()->value() - FmcScanParams::windowMargin / 2.0);
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
        ParamLocker locker;
        ASSERT_EQ(roiBox(), committed) << "the region is restored";
        // The restored region must count as a change as well, or the member would keep the result
        // for the region 2.0 shorter.
        EXPECT_EQ(c.box(), committed) << "not the region of the refused transaction";
    }
}

// A change of shape with the same number of values reuses the memory, and a refused image leaves
// the old one untouched.
TEST_F(FmcReconstructionTest, theImageKeepsItsStorageWhileItsElementCountStays)
{
    ParamLocker locker;
    FmcImageMatrix *image = fmc->imageMatrix();
    EXPECT_EQ(image->scan(), fmc);
    EXPECT_TRUE(image->values().isEmpty());
    EXPECT_TRUE(forwardToVirtualOfObject(image));
    EXPECT_TRUE(image->values().isEmpty()) << "no image while no correction is on";

    image->setImage({1, 2, 3, 4, 5, 6}, 2, 3);
    EXPECT_EQ(image->values(), QVector<float>({1, 2, 3, 4, 5, 6}));
    // The address of the values stands for the storage: the same address after the next call means
    // that nothing was allocated.
    const float *storage = image->values().constData();
    image->setImage({6, 5, 4, 3, 2, 1}, 3, 2);
    EXPECT_EQ(image->values().constData(), storage) << "six values again";
    EXPECT_EQ(image->rows(), 3);
    EXPECT_EQ(image->columns(), 2);

    const struct
    {
        const char *what;
        QVector<float> values;
        int rows;
        int columns;
        // The two kinds of refusal differ: a size that cannot be counted throws bad_alloc, a size
        // that does not fit the values throws invalid_argument. 65536 × 65536 is 2^32, which wraps
        // to 0 in 32 bits and would then seem to fit the empty vector.
        bool overflows;
    } refused[] = {
        {"more values than a matrix can count", {}, 65536, 65536, true},
        {"values that do not fill it", {1, 2, 3}, 2, 2, false},
        {"a negative size", {}, -1, 2, false},
    };
    for (const auto &c : refused) {
        if (c.overflows) {
            EXPECT_THROW(image->setImage(c.values, c.rows, c.columns), std::bad_alloc) << c.what;
        } else {
            EXPECT_THROW(image->setImage(c.values, c.rows, c.columns), std::invalid_argument) << c.what;
        }
        // Checked after each refusal, because a size written before the test of the values would
        // spoil the earlier image.
        EXPECT_EQ(image->values(), QVector<float>({6, 5, 4, 3, 2, 1})) << c.what;
        EXPECT_EQ(image->rows(), 3) << c.what;
    }
    image->setImage({7, 8}, 1, 2);
    EXPECT_EQ(image->values(), QVector<float>({7, 8}));
}

// Derives depths from sample indices: the first from the smallest opening, the last from the
// latest end of a window.
TEST_F(FmcReconstructionTest, theRecordedDepthsRunFromTheEarliestOpeningToTheWindowsLastSample)
{
    ParamLocker locker;
    FmcIndexedValueParam *depths = fmc->recordedDepths();
    const double velocity = fmc->element()->child(QStringLiteral("soundVelocity"))->variantValue().toDouble();
    const double rate = fmc->element()->child(QStringLiteral("samplingRate"))->variantValue().toDouble();
    ASSERT_GT(velocity, 0.0);
    ASSERT_GT(rate, 0.0);
    // Half the path of 8 samples, the earliest opening, at the scan's rate.
    EXPECT_DOUBLE_EQ(depths->valueAtSmallestIndex(), velocity * 8.0 / rate * 1e6 / 2.0);
    EXPECT_EQ(depths->openings(), library.earliest);
    // Every element records 40 samples from its opening; the latest opens at
    // sample 30.
    EXPECT_EQ(depths->samplesPerElement(), 40);
    // Each end is the opening plus 40 samples: 10 gives 50 and 30 gives 70.
    EXPECT_EQ(depths->windowEnds(), QVector<int>({50, 52, 51, 70, 53, 49, 48, 60}));
    // The last sample is the largest end, 30 + 40 = 70; it belongs to the latest opening and not
    // to the last element.
    EXPECT_EQ(depths->lastSample(), 70);
    EXPECT_DOUBLE_EQ(depths->valueAtStoredIndex(), velocity * 70.0 / rate * 1e6 / 2.0);

    // Both answers are emptied, since the span is formed from pairs of them; the move then makes
    // the scan ask again.
    library.earliest = {};
    library.latest = {};
    moveRegion();
    EXPECT_EQ(depths->valueAtSmallestIndex(), 0.0) << "no opening: index 0";
    EXPECT_EQ(depths->valueAtStoredIndex(), velocity * 0.0);
    // A scan without openings is an ordinary result of depth 0 and no failure.
    EXPECT_EQ(depths->status(), ReconstructionStatus{});
}

TEST(FmcSampleDepthTest, aSampleIsHalfItsPathAndARateOfZeroOrNotFiniteGivesZeroWithAWarning)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        double velocity;
        int n;
        double rate;
        double depth;
        bool warned;
    } cases[] = {
        {5.92, 100, 100e6, 2.96, false}, {5.92, 0, 100e6, 0.0, false}, {3.2, -50, 25e6, -3.2, false},
        {5.92, 100, 0.0, 0.0, true},     {5.92, 100, nan, 0.0, true},  {5.92, 100, infinity, 0.0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rate);
        // Starts at a value that no row expects, so a result of 0 has to come from the call.
        double depth = -1.0;
        const std::string text =
            loggedText(3, [&] { depth = fmcSampleDepth(c.velocity, c.n, c.rate, QStringLiteral("/scan")); });
        EXPECT_DOUBLE_EQ(depth, c.depth);
        EXPECT_EQ(text.find("/scan: the sampling rate") != std::string::npos, c.warned) << text;
    }
}

// The scan with its amplitude correction (the gain curves' peak switch) on
// and its gain curves in the mode and slope given.
class FmcImageTest : public FmcReconstructionTest
{
protected:
    // The default slope of 2.0 enters the expected height of the ramp in the test of the image's
    // size.
    void correct(bool on, GainCurveAxis::Mode mode = GainCurveAxis::Mode::Slope, double slope = 2.0)
    {
        ParamLocker locker;
        Param *tcg = fmc->element()->child(QStringLiteral("tcgGroup"));
        tcg->child(QStringLiteral("peaks"))->setValueFromVariant(on);
        // The mode is set by its number as text, and the assertion catches a number that the leaf
        // does not take.
        ASSERT_TRUE(static_cast<hmi::param::Leaf *>(tcg->child(QStringLiteral("curveMode")))
                        ->setValueText(QString::number(int(mode))));
        tcg->child(QStringLiteral("slope"))->setValueFromVariant(slope);
    }

    // Region bounds and steps in depth and across the index axis.
    void setGrid(double depthEnd, double depthStep, double indexEnd, double indexStep)
    {
        ParamLocker locker;
        TfmConfig *tfm = fmc->tfm();
        tfm->roiMaxDepth()->setValue(depthEnd);
        tfm->roiMinDepth()->setValue(1.0);
        tfm->roiDepthResolution()->setValue(depthStep);
        tfm->roiMaxIndex()->setValue(indexEnd);
        tfm->roiMinIndex()->setValue(0.0);
        tfm->roiIndexResolution()->setValue(indexStep);
        // Reads each value back, because the tests derive the grid's size from these numbers and
        // would mislead if the region had kept another value.
        ASSERT_EQ(tfm->roiMinDepth()->value(), 1.0);
        ASSERT_EQ(tfm->roiMinIndex()->value(), 0.0);
        ASSERT_EQ(tfm->roiMaxDepth()->value(), depthEnd);
        ASSERT_EQ(tfm->roiDepthResolution()->value(), depthStep);
        ASSERT_EQ(tfm->roiMaxIndex()->value(), indexEnd);
        ASSERT_EQ(tfm->roiIndexResolution()->value(), indexStep);
    }

    ProcessingNodeB *gainNode() const
    {
        return hmi::param::typedChild<ProcessingNodeB>(fmc->element(), QStringLiteral("processingNodeA"));
    }

    // The factors the fake library gives: the pixel's place column by column.
    static QVector<float> countedPixels(int count)
    {
        // Repeats the rule of the fake's gainCompensation(), value i at place i, so an image can
        // be compared as a whole.
        QVector<float> values(count);
        for (int i = 0; i < count; ++i)
            values[i] = float(i);
        return values;
    }
};

// Goes from no correction over a computed ramp to points placed by hand and finally a wider grid,
// watching the image, the gain node and the library together.
TEST_F(FmcImageTest, theImageTakesTheGridsSizeAndTheGainNodesTablesWhileACorrectionIsOn)
{
    FmcImageMatrix *image = fmc->imageMatrix();
    ParamLocker locker;
    setGrid(6.0, 0.5, 2.0, 0.5);
    EXPECT_TRUE(forwardToVirtualOfObject(image));
    EXPECT_EQ(library.gainCalls, 0) << "no correction, no gain";
    EXPECT_TRUE(image->values().isEmpty());

    correct(true);
    EXPECT_TRUE(image->isValid());
    // Validation has to stay free of side effects: neither a call to the library nor a curve in
    // the gain node's cache.
    EXPECT_EQ(library.gainCalls, 0) << "a validation computes no image";
    EXPECT_TRUE(gainNode()->cache()->isEmpty()) << "nor lays a ramp into the gain node";
    ASSERT_TRUE(forwardToVirtualOfObject(image)) << image->errorText().toStdString();
    // The expected size is taken from the region's own point counts, so the test does not depend
    // on how the end points are counted.
    const int rows = fmc->tfm()->roiDepthPointCount();
    const int columns = fmc->tfm()->roiIndexPointCount();
    ASSERT_GT(rows, 2);
    ASSERT_GT(columns, 1);
    EXPECT_EQ(image->rows(), rows);
    EXPECT_EQ(image->columns(), columns);
    EXPECT_EQ(image->values(), countedPixels(rows * columns));
    EXPECT_EQ(image->status(), ReconstructionStatus{});
    // In slope mode the gain node lays its ramp over the grid's rows, one
    // curve a column, and the library reads the node's own tables.
    ProcessingNodeB *gain = gainNode();
    ASSERT_EQ(gain->cache()->size(), columns);
    for (int column = 0; column < columns; ++column) {
        const CurvePointList points = gain->cache()->value(column)->curvePoints();
        ASSERT_EQ(points.size(), 2) << column;
        // The ramp's second point has the slope times the region's end in depth as its gain: 2.0 ×
        // 6.0 = 12.
        EXPECT_EQ(points.at(1), (CurvePoint{0.0, rows - 2, 2.0 * 6.0})) << column;
    }
    // Compares the whole buffer byte by byte, which proves that the library got the tables with
    // the ramp already in them.
    EXPECT_EQ(library.gainTables,
              QByteArray(reinterpret_cast<const char *>(gain->rawWorkBuffer()), ProcessingWorkArea::kBufferSize));

    // Points placed by hand stay as they are.
    correct(true, GainCurveAxis::Mode::Points);
    gain->cache()->removeAll();
    // A single curve in column 1. If the ramp were laid in this mode too, the cache would hold a
    // curve for each column.
    gain->cache()->createFromPoints(1, {CurvePoint{0.0, 0, 3.0}, CurvePoint{0.0, 5, 9.0}});
    const float *storage = image->values().constData();
    ASSERT_TRUE(forwardToVirtualOfObject(image));
    EXPECT_EQ(gain->cache()->keys(), QList<int>{1});
    EXPECT_EQ(image->values().constData(), storage) << "the same size keeps its storage";

    setGrid(6.0, 0.5, 4.0, 0.5);
    ASSERT_TRUE(forwardToVirtualOfObject(image));
    const int wider = fmc->tfm()->roiIndexPointCount();
    EXPECT_GT(wider, columns);
    EXPECT_EQ(image->columns(), wider);
    // The count now exceeds the storage, and the values must again run through the whole wider
    // grid.
    EXPECT_EQ(image->values(), countedPixels(image->rows() * wider));
}

TEST_F(FmcImageTest, aGridTheImageCannotHoldFailsWithItsReasonBeforeAnythingIsAllocated)
{
    FmcImageMatrix *image = fmc->imageMatrix();
    ParamLocker locker;
    correct(true);
    setGrid(6.0, 0.5, 2.0, 0.5);
    ASSERT_TRUE(forwardToVirtualOfObject(image));
    const QVector<float> kept = image->values();
    const int keptRows = image->rows();
    struct Case
    {
        const char *what;
        std::function<void()> setUp;
        const char *reason;
        // Tells the two stages of failure apart: the size is checked before the library is called,
        // so just the last case reaches it.
        bool libraryAsked;
    };
    const Case cases[] = {
        // 100 000 x 100 000 points: 80 GB for the image and its copy.
        {"beyond the memory", [&] { setGrid(1000.0, 0.01, 1000.0, 0.01); }, "the system has available", false},
        {"more rows than the gain tables hold", [&] { setGrid(400.0, 0.01, 2.0, 0.5); }, "the gain tables hold", false},
        {"more columns than the gain tables hold", [&] { setGrid(6.0, 0.5, 1100.0, 1.0); }, "the gain tables hold",
         false},
        {"refused by the library",
         [&] {
             setGrid(6.0, 0.5, 2.0, 0.5);
             library.failGain = true;
         },
         "no gain today", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        // Both counts are taken after the case is set up, so the checks see only what this one
        // attempt does.
        const int calls = library.gainCalls;
        const int curves = gainNode()->cache()->size();
        // Measures from here on, after the set-up, so that memory used by the edits is not
        // counted.
        const PeakResidentGrowth growth;
        EXPECT_FALSE(forwardToVirtualOfObject(image));
        // The limit is 16 MB, far below the 80 GB of the first case, yet wide enough for
        // incidental allocations.
        EXPECT_LT(growth.kilobytes(), 16 * 1024) << "nothing of the image's size is allocated";
        EXPECT_EQ(library.gainCalls - calls, c.libraryAsked ? 1 : 0);
        EXPECT_TRUE(image->errorText().startsWith(image->path())) << image->errorText().toStdString();
        EXPECT_TRUE(image->errorText().contains(QLatin1String(c.reason))) << image->errorText().toStdString();
        EXPECT_EQ(image->status().code, ReconstructionStatus::ComputationFailed) << "the next read tries again";
        if (!c.libraryAsked) {
            EXPECT_EQ(gainNode()->cache()->size(), curves) << "no ramp laid over a grid that cannot be held";
        }
        // The comparison is with the image computed before the loop, so it also shows that no
        // earlier case damaged it.
        EXPECT_EQ(image->values(), kept) << "the last image is kept";
        EXPECT_EQ(image->rows(), keptRows);
        library.failGain = false;
    }
}

TEST_F(FmcReconstructionTest, anItemWithoutPairsFailsTheNormalisationWithStatus25)
{
    // The second item has no pairs. Dividing by its pair count would give an infinite factor.
    library.corners = {PairCoverage{{0, 1}, 10.0}, PairCoverage{{}, 0.0}};
    addWedge();
    ParamLocker locker;
    FmcNormalisationFactors *factors = fmc->normalisationFactors();
    for (const float factor : factors->factors())
        EXPECT_TRUE(std::isfinite(factor)) << "no infinite factor is kept";
    EXPECT_EQ(factors->status().code, ReconstructionStatus::ComputationFailed);
    EXPECT_TRUE(factors->isDirty());
    // Items are counted from 0 in the text, so item 1 is the second one.
    EXPECT_TRUE(factors->errorText().contains(QLatin1String("item 1 of 0 pairs")))
        << factors->errorText().toStdString();
}

TEST_F(FmcReconstructionTest, theElementRecordsRoundTripFollowsTheVelocity)
{
    ParamLocker locker;
    FmcElementRecordVector *vector = fmc->elementRecords();
    // value(0) gives a default record when the list is empty, so a failure shows as a wrong number
    // and not as an access out of range.
    ASSERT_EQ(vector->lawRecords().value(0).value, 337);
    part->child(QStringLiteral("longWaveVelocity"))->setValueFromVariant(4.0);
    // 2000 mm at 4.0 mm/µs take 500 µs. The record is computed anew because the part's velocity
    // changed; no other input was touched.
    EXPECT_EQ(vector->lawRecords().value(0).value, 500) << "the velocity is an input";
    EXPECT_EQ(vector->status(), ReconstructionStatus{});
}

} // namespace
