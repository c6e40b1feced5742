// A scan's records become the beam-set parameters and the probe
// descriptions of its focal-law computation: the scan's kind is the scan
// type, its focalisation the focusing mode, the element states the masks,
// and velocities keep the wedge's unit; a record that cannot make a
// computation is refused.

#include "compute/laws/focallawcomputation.h"
#include "compute/laws/focallawcomputer.h"
#include "compute/laws/probedescription.h"
#include "compute/laws/scanbeamsetparams.h"

#include "config/extendedscan/extendedscanconfig.h"

#include "config/part/partconfig.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probeidentityleaves.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/raypathstart.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tfmscanparams.h"
#include "config/wedge/wedgeparams.h"
#include "param/enums/probeusertype.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "common/probewedge.h"
#include "common/sectorwedgeprobe.h"
#include "config/scan/fixedbeamssolver.h"
#include "config/scanfixture.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using hmi::param::ParamLocker;

// Runs one record through eight combinations of kind and kindFlag. TfmScanKind is the kind tried
// with both flag values: without the flag it asks for laws of element pairs, with it for laws of
// one transmitting element, as FmcScanKind with the flag does. The other fields stay the same from
// row to row, so a difference in the result comes from the kind or its flag.
TEST(ScanBeamSetParams, theKindAndTheFocalisationChooseTheComputation)
{
    const struct
    {
        int kind;
        bool kindFlag;
        bool elementPairs, perElement;
        quint32 aperture;
    } rows[] = {
        {BeamScanKind, false, false, false, 0},  {SecondaryTfmScanKind, false, false, false, 16},
        {PlainScanKind, false, false, false, 0}, {TofdScanKind, false, false, false, 0},
        {TfmScanKind, false, true, false, 0},    {TfmScanKind, true, false, true, 0},
        {FmcScanKind, true, false, true, 0},     {ScanTypeOmegaKind, false, false, false, 16},
    };
    RayPathStart transmitter;
    RayPathStart receiver;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        ScanRecord record;
        record.kind = row.kind;
        record.kindFlag = row.kindFlag;
        // The number 5 is taken over as the focusing mode and has to equal TrueDepthFocusingB.
        record.focalisation = 5;
        // The two sides get different distances and element ranges, so that a swap of receiver and
        // transmitter would show: 30 must arrive as focalDistance and 20 as secondFocusValue.
        record.focalDistanceRx = 30.0;
        record.focalDistanceTx = 20.0;
        record.startAngle = -0.5;
        record.stopAngle = 0.5;
        record.angularStep = 0.01;
        record.velocity = 3.24;
        record.firstElementTx = 2;
        record.lastElementTx = 33;
        record.firstElementRx = 4;
        record.lastElementRx = 35;
        record.secondaryElementCount = 16;
        record.secondaryTransform = 2;
        BeamSetParams params;
        ASSERT_EQ(scanBeamSetParams(record, transmitter, receiver, params).code, FocalLawStatus::Success);
        EXPECT_EQ(params.scanType, quint32(row.kind));
        EXPECT_EQ(params.focusingMode, BeamSetParams::TrueDepthFocusingB);
        EXPECT_EQ(params.elementPairLaws, row.elementPairs);
        EXPECT_EQ(params.perElementLaws, row.perElement);
        // The record carries 16 elements and a step of 2 in every row, yet just the
        // SecondaryTfmScanKind and ScanTypeOmegaKind rows take them over. For the other kinds both
        // values must stay 0, although the record's fields are filled.
        EXPECT_EQ(params.aperture, row.aperture);
        EXPECT_EQ(params.elementStep, row.aperture ? 2u : 0u);
        EXPECT_EQ(params.focalDistance, 30.0);
        EXPECT_EQ(params.secondFocusValue, 20.0);
        EXPECT_EQ(params.angleStep, 0.01);
        EXPECT_EQ(params.partVelocity, 3.24);
        // Index 0 is the transmitter and index 1 the receiver: 2 is firstElementTx, 35 is
        // lastElementRx.
        EXPECT_EQ(params.firstElement0, 2u);
        EXPECT_EQ(params.lastElement1, 35u);
    }
}

TEST(ScanBeamSetParams, theElementStatesAreTheMasks)
{
    RayPathStart transmitter;
    RayPathStart receiver;
    // Elements 0 and 2 of the first word, 33 of the second, 4095 last.
    transmitter.elementStates[0] = 0x05;
    // Element e is bit e % 8, counted from the lowest, of byte e / 8. Byte 4 with bit 1 is element
    // 4 * 8 + 1 = 33, and byte 511 with bit 7 is 511 * 8 + 7 = 4095.
    transmitter.elementStates[4] = 0x02;
    transmitter.elementStates[511] = 0x80;
    receiver.elementStates.fill(0xff);
    BeamSetParams params;
    ASSERT_EQ(scanBeamSetParams(ScanRecord(), transmitter, receiver, params).code, FocalLawStatus::Success);
    // The count complements the single tests below: 2 + 1 + 1 bits were set, so a fifth bit in the
    // mask would be one that no state asked for.
    EXPECT_EQ(params.transmitMask.count(), 4u);
    for (int element : {0, 2, 33, 4095})
        EXPECT_TRUE(params.transmitMask.test(element)) << element;
    EXPECT_TRUE(params.receiveMask.all());
}

TEST(ScanBeamSetParams, aRecordThatCannotMakeAComputationIsRefused)
{
    const struct
    {
        const char *what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each
        // works on the record it is handed.
        void (*spoil)(ScanRecord &record);
    } rows[] = {
        {"a kind still undetermined", [](ScanRecord &r) { r.kind = UndeterminedScanKind; }},
        {"a negative kind", [](ScanRecord &r) { r.kind = -1; }},
        {"a negative focalisation", [](ScanRecord &r) { r.focalisation = -2; }},
        {"a negative element", [](ScanRecord &r) { r.lastElementRx = -1; }},
        {"a depth grid beyond an int",
         [](ScanRecord &r) {
             // 100 / 1e-12 is 1e14 steps, far above the 2147483647 an int can hold. Converting
             // such a double to int is undefined behaviour in C++, so the refusal has to come
             // before the conversion.
             r.depthStep = 1e-12;
             r.wedgeArc = 100.0;
         }},
        {"a grid step that is not a number",
         [](ScanRecord &r) {
             r.depthStep = 1.0;
             // A NaN compares false with every number, so a test for "too large" alone would let
             // it through; this row needs a check that fails for NaN as well.
             r.wedgeArc = std::nan("");
         }},
        {"a negative depth count", [](ScanRecord &r) { r.depthSampleCount = -3; }},
    };
    for (const auto &row : rows) {
        // A default record is accepted, as the mask test shows, so the one field that spoil
        // changes is what causes the refusal. A fresh record for each row keeps the changes from
        // adding up.
        ScanRecord record;
        row.spoil(record);
        BeamSetParams params;
        // The refusal comes back as a returned status and not as an exception, with the same code
        // that a probe that cannot be laid out gets.
        EXPECT_EQ(scanBeamSetParams(record, RayPathStart(), RayPathStart(), params).code,
                  FocalLawStatus::ProbeCannotBePlaced)
            << row.what;
    }
}

// A fixed focus (focalisation 5, at the fixed distance of the scan record)
// steers its laws without focusing them: every law keeps its steering
// angle, no element has a path to a focus, and the delays are computed.
// Focused at that distance, the laws met on the part's surface: the wedge
// laws had no angle that is a number, and the contact sweep went to 0°.
TEST(ScanBeamSetParams, aFixedFocusSteersItsLawsWithoutFocusingThem)
{
    const struct
    {
        const char *what;
        ProbeDescription probe;
        int kind;
        // Angles are in degrees here and converted to radians for the record. In the sweeps law k
        // steers at startDeg + k * stepDeg, so 30 to 60 in steps of 5 has law 3 at 45°. In the
        // linear scans the step is 0 and the same formula gives one angle for all laws, while the
        // aperture moves along the array.
        double startDeg, stopDeg, stepDeg;
        std::int32_t first, last;
    } rows[] = {
        {"a sweep on a wedge", sectorWedgeProbe(), BeamScanKind, 30.0, 60.0, 5.0, 16, 47},
        {"a sweep on the part", sectorLinearArray(32), BeamScanKind, -30.0, 60.0, 10.0, 0, 31},
        {"a linear scan on a wedge", sectorWedgeProbe(), SecondaryTfmScanKind, 45.0, 45.0, 0.0, 0, 63},
        {"a linear scan on the part", sectorLinearArray(), SecondaryTfmScanKind, 20.0, 20.0, 0.0, 0, 63},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScanRecord record;
        record.kind = row.kind;
        record.focalisation = BeamSetParams::TrueDepthFocusingB;
        // This flag, together with the focusing mode set above, is what makes the parameters
        // unfocused. The distances are still filled in, but no path to a focus may result from
        // them.
        record.fixedFocus = true;
        record.focalDistanceRx = record.focalDistanceTx = ExtendedScanConfig::fixedFocalDistance;
        record.startAngle = qDegreesToRadians(row.startDeg);
        record.stopAngle = qDegreesToRadians(row.stopDeg);
        record.angularStep = qDegreesToRadians(row.stepDeg);
        record.velocity = 3.24;
        record.firstElementTx = record.firstElementRx = row.first;
        record.lastElementTx = record.lastElementRx = row.last;
        // These two matter to the linear scans alone: groups of 16 elements, moved on by 16, fit
        // four times into elements 0 to 63. The sweeps use their whole element range.
        record.secondaryElementCount = 16;
        record.secondaryTransform = 16;
        RayPathStart start;
        start.elementStates.fill(0xff);
        BeamSetParams params;
        ASSERT_EQ(scanBeamSetParams(record, start, start, params).code, FocalLawStatus::Success);
        EXPECT_TRUE(params.unfocused);
        FocalLaws laws;
        FocalLawStatus status;
        // The same probe serves as transmitter and receiver. The outcome is written to status,
        // which has to be checked before the laws are read.
        placeProbesAndComputeLaws(status, params, row.probe, row.probe, laws, false);
        ASSERT_EQ(status.code, FocalLawStatus::Success) << status.index << " " << status.value;
        ASSERT_GT(laws.size(), 1);
        for (int k = 0; k < laws.size(); ++k) {
            const LawSide &side = laws.at(k).receive;
            const double steering = qDegreesToRadians(row.startDeg + k * row.stepDeg);
            EXPECT_NEAR(side.beamAngle, steering, 1e-9) << "law " << k;
            // Compared by magnitude, so the sign of the refracted angle is left open, whereas
            // beamAngle above must match with its sign. The sweep from -30° covers both signs.
            EXPECT_NEAR(std::abs(side.refractedAngle), std::abs(steering), 1e-6) << "law " << k;
            // Zero is compared exactly: the path length must stay unset, not merely come out
            // small. Inactive elements of the side are included.
            for (const LawElement &element : side.elements)
                EXPECT_EQ(element.pathLength, 0.0);
        }
        FocalLawDelaySettings settings;
        settings.partVelocity = 3.24;
        settings.receiveWedgeVelocity = settings.transmitWedgeVelocity = row.probe.wedgeVelocity;
        LawDelayTable delays;
        // Laws without path lengths must still yield a delay table with one entry for each law.
        EXPECT_EQ(FocalLawComputer(laws, delays, settings).computeLaws().code, FocalLawStatus::Success);
        EXPECT_EQ(delays.size(), laws.size());
    }
}

// A TFM scan's record has a fixed focus: its reconstruction focuses the
// image. Its laws of one element pair each fire a lone element a side and
// keep a lone element's delays, the reference delay too, whichever element
// fires and wherever it sits; its laws of one transmitting element receive
// on the whole range, unfocused along the beam. Focused at the record's
// fixed distance, laws on a wedge had no angle that is a number.
TEST(ScanBeamSetParams, aTfmScanFiresItsElementPairsAsLoneElementsAndItsElementLawsUnfocused)
{
    const struct
    {
        const char *what;
        ProbeDescription probe;
        bool kindFlag;
        double steeringDeg;
        // Elements 8 to 11 are four a side. Pairs combine each transmitter with each receiver, 4 *
        // 4 = 16 laws; element laws have one for each transmitter, so 4.
        int laws;
    } rows[] = {
        {"pairs on a wedge", sectorWedgeProbe(), false, 45.0, 16},
        {"pairs on the part", sectorLinearArray(16), false, 10.0, 16},
        {"element laws on a wedge", sectorWedgeProbe(), true, 45.0, 4},
        {"element laws on the part", sectorLinearArray(16), true, 10.0, 4},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ScanRecord record;
        record.kind = TfmScanKind;
        record.kindFlag = row.kindFlag;
        record.focalisation = BeamSetParams::SoundPathFocusing;
        record.fixedFocus = true;
        record.focalDistanceRx = record.focalDistanceTx = TfmScanParams::recordFocalDistance;
        // Start and stop are the same angle, so the number of laws depends on the elements and not
        // on a sweep.
        record.startAngle = record.stopAngle = qDegreesToRadians(row.steeringDeg);
        record.velocity = 3.24;
        record.firstElementTx = record.firstElementRx = 8;
        record.lastElementTx = record.lastElementRx = 11;
        RayPathStart start;
        start.elementStates.fill(0xff);
        BeamSetParams params;
        ASSERT_EQ(scanBeamSetParams(record, start, start, params).code, FocalLawStatus::Success);
        // A fixed focus alone does not make a TFM record unfocused: the pair laws keep the flag
        // false and the element laws set it.
        EXPECT_EQ(params.unfocused, row.kindFlag);
        FocalLaws laws;
        FocalLawStatus status;
        placeProbesAndComputeLaws(status, params, row.probe, row.probe, laws, false);
        ASSERT_EQ(status.code, FocalLawStatus::Success) << status.index << " " << status.value;
        ASSERT_EQ(laws.size(), row.laws);
        FocalLawDelaySettings settings;
        settings.partVelocity = 3.24;
        settings.receiveWedgeVelocity = settings.transmitWedgeVelocity = row.probe.wedgeVelocity;
        LawDelayTable delays;
        ASSERT_EQ(FocalLawComputer(laws, delays, settings).computeLaws().code, FocalLawStatus::Success);
        ASSERT_EQ(delays.size(), laws.size());
        for (int k = 0; k < delays.size(); ++k) {
            for (const SideDelays *side : {&delays.at(k).transmit, &delays.at(k).receive}) {
                const int active = int(std::count(side->active.cbegin(), side->active.cend(), true));
                // Four active elements are expected on the receiving side of an element law, since
                // it listens on the whole range 8 to 11. The transmitting side of that law, and
                // both sides of a pair law, have a single one.
                EXPECT_EQ(active, side == &delays.at(k).receive && row.kindFlag ? 4 : 1) << "law " << k;
                if (active > 1)
                    continue;
                // A lone element has no partner to be timed against, so its delay and the
                // reference must be exactly 0. The loop covers the inactive elements too, so a
                // delay left at another index would be found.
                EXPECT_EQ(side->referenceDelay, 0) << "law " << k;
                for (int e = 0; e < side->delays.size(); ++e)
                    EXPECT_EQ(side->delays.at(e), 0) << "law " << k << " element " << e;
            }
            if (!row.kindFlag)
                continue;
            // One plane across the beam: each element a pitch further along
            // the array fires later by its lead along the beam.
            const LawSide &receive = laws.at(k).receive;
            const QVector<qint32> &received = delays.at(k).receive.delays;
            // Stops one short of the last element because the body reads e + 1; with elements 8 to
            // 11 it compares three neighbouring pairs.
            for (int e = record.firstElementRx; e < record.lastElementRx; ++e) {
                // The lead is the step between two neighbouring entry points projected onto the
                // beam's unit direction, then divided by the velocity and scaled to the unit of
                // the delays. The focal point serves for the direction alone, so its distance has
                // no influence. At 10° from the normal, a step of 1 along the surface leads by sin
                // 10° = 0.174.
                const double lead = (receive.elements.at(e + 1).entryPoint - receive.elements.at(e).entryPoint)
                                        .dot((receive.focalPoint - receive.entryPoint).normalized())
                    / settings.partVelocity * FocalLawComputer::kTimeScale;
                // The delays are whole numbers, so their difference may be off by up to 1 when
                // each of the two is rounded by up to one half.
                EXPECT_NEAR(received.at(e + 1) - received.at(e), lead, 1.0) << "law " << k << " element " << e;
            }
        }
    }
}

TEST(ProbeDescriptionOf, theUserTypeIsTheKindAndTheSkewTheOrientation)
{
    const struct
    {
        int userType;
        // In radians. A half turn leaves the array lying along the same line, so M_PI still counts
        // as AlongPart, and a quarter turn either way counts as AcrossPart.
        double rotationZ;
        qint32 kind, orientation;
    } rows[] = {
        {PhasedArrayUserType, 0.0, ProbeDescription::LinearArray, ProbeDescription::AlongPart},
        {TwoRowPhasedArrayUserType, M_PI, ProbeDescription::MultiRowArray, ProbeDescription::AlongPart},
        {ConventionalUserType, M_PI / 2, ProbeDescription::ConventionalElement, ProbeDescription::AcrossPart},
        {DualElementUserType, -M_PI / 2, ProbeDescription::ConventionalElement, ProbeDescription::AcrossPart},
    };
    for (const auto &row : rows) {
        ProbeRecord record;
        record.userType = row.userType;
        record.rotationZ = row.rotationZ;
        const ProbeDescription description = probeDescriptionOf(record);
        EXPECT_EQ(description.kind, row.kind) << row.userType;
        EXPECT_EQ(description.orientation, row.orientation) << row.userType;
    }
}

// Runs a scan against a solver that keeps the last record and the last two ray path starts it was
// given, so a test can read what the configuration really hands over.
class ScanBeamSetParamsOfAScan : public ScanFixture
{
protected:
    // Has to be declared before installed, which takes its address: members are built in this
    // order and destroyed in reverse, so the installation ends while the solver still exists.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(ScanBeamSetParamsOfAScan, thePartAndTheWedgeVelocitiesArriveInOneUnit)
{
    ScanList *list = addConfiguration(QStringLiteral("velocities"));
    ProbeConfig *probe = nullptr;
    {
        // The lock lasts for this block and is released before the scan is added below. The
        // velocities are entered first because the new scan is expected to have the part's 6.05 as
        // its own.
        ParamLocker locker;
        auto *part = new PartConfig(list->parentParam(), QStringLiteral("part"));
        part->child(QStringLiteral("longWaveVelocity"))->setValueFromVariant(6.05);
        probe = static_cast<ProbeConfig *>(list->parentParam()->child(QStringLiteral("probes"))->childAt(0));
        // The wedge class is set before wedge() is used, since the next line reaches through that
        // wedge to its velocity.
        setProbeWedgeClass(probe, WedgeParams::typeName());
        probe->wedge()->lwVelocity()->setValue(2.33);
    }
    ScanConfig *scan = appendScan<BeamScan>(list)->scanParameters();
    {
        ParamLocker locker;
        // Brings the beam records up to date, which runs the installed solver and so fills the
        // lastRecord, lastTransmitter and lastReceiver read below.
        static_cast<hmi::param::ComputedParam *>(scan->beamRecords())->updateIfNeeded();
    }
    BeamSetParams params;
    ASSERT_EQ(scanBeamSetParams(solver.lastRecord, solver.lastTransmitter, solver.lastReceiver, params).code,
              FocalLawStatus::Success);
    const ProbeDescription description = probeDescriptionOf(solver.lastTransmitter.probe);
    // Both velocities must come out as they were entered. Refraction depends on their ratio, so a
    // factor of 1000 applied to just one of them would spoil every angle while each value still
    // looked plausible by itself.
    EXPECT_DOUBLE_EQ(params.partVelocity, 6.05) << "the longitudinal wave of a new scan";
    EXPECT_DOUBLE_EQ(description.wedgeVelocity, 2.33);
    EXPECT_TRUE(description.hasWedge);
}

} // namespace
