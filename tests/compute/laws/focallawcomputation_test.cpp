// A scan's law table computed end to end, from the probe descriptions and
// the beam-set parameters through the placement, the generator and the
// element geometry, checked against the test's own ray tracing: Snell's
// law at every central ray's entry, every focal point on its focusing's
// line, and every active element's entry the point of least travel time.
// The delays of the sector scan, written to a CIVA law-file pair and to an
// ESBT law file, come back from both files' sources as those delays.

#include "compute/laws/focallawcomputation.h"

#include "compute/laws/beamsetparams.h"
#include "compute/laws/devicesource.h"
#include "compute/laws/esbtlawsource.h"
#include "compute/laws/focallawcomputer.h"
#include "compute/laws/focallawset.h"
#include "compute/laws/lawfilepair.h"
#include "compute/laws/lawsetupbench.h"

#include "config/scan/esbtlawset.h"

#include "compute/laws/civalawtext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEndToEndDegree = M_PI / 180.0;
constexpr double kEndToEndWedgeVelocity = 2.33;
constexpr double kEndToEndShearVelocity = 3.24;
// Golden-section steps: the bracket of 100 mm shrinks below 1e-12 mm.
constexpr int kEndToEndSearchSteps = 80;

// The angle of the ray from a to b from the normal into the part, signed
// towards +x.
double endToEndAngle(const Point3D &a, const Point3D &b)
{
    return std::atan2(b.x() - a.x(), b.z() - a.z());
}

double endToEndTime(const Point3D &element, const Point3D &entry, const Point3D &focus)
{
    return (entry - element).norm() / kEndToEndWedgeVelocity + (focus - entry).norm() / kEndToEndShearVelocity;
}

// The test's own least-time point on the interface z = 0 between an element
// in the wedge and the focal point, by a golden-section search along x (the
// time is convex along the interface).
Point3D endToEndLeastTimeEntry(const Point3D &element, const Point3D &focus)
{
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    double low = std::min(element.x(), focus.x()) - 50.0;
    double high = std::max(element.x(), focus.x()) + 50.0;
    const auto at = [&](double x) { return endToEndTime(element, Point3D(x, element.y(), 0.0), focus); };
    for (int step = 0; step < kEndToEndSearchSteps; ++step) {
        const double a = high - golden * (high - low);
        const double b = low + golden * (high - low);
        if (at(a) < at(b))
            high = b;
        else
            low = a;
    }
    return Point3D((low + high) / 2.0, element.y(), 0.0);
}

BeamSetParams endToEndSweep(double startDeg, double stopDeg, double stepDeg, quint32 focusing, double focus)
{
    BeamSetParams p;
    p.scanType = BeamSetParams::SweepScan;
    p.focusingMode = focusing;
    p.startAngle = startDeg * kEndToEndDegree;
    p.stopAngle = stopDeg * kEndToEndDegree;
    p.angleStep = stepDeg * kEndToEndDegree;
    p.focalDistance = focus;
    p.partVelocity = p.modeVelocity = kEndToEndShearVelocity;
    // A sweep fires at most 32 elements: the middle ones of the probe.
    p.firstElement0 = p.firstElement1 = 16;
    p.lastElement0 = p.lastElement1 = 47;
    p.transmitMask.set();
    p.receiveMask.set();
    return p;
}

// Elements 0 to 63 stepped by one under an aperture of 16 at one angle,
// element 20 unable to fire.
BeamSetParams endToEndLinear()
{
    BeamSetParams p = endToEndSweep(45.0, 45.0, 0.0, BeamSetParams::TrueDepthFocusing, 20.0);
    p.scanType = BeamSetParams::LinearScan;
    p.aperture = 16;
    p.elementStep = 1;
    p.firstElement0 = p.firstElement1 = 0;
    p.lastElement0 = p.lastElement1 = 63;
    p.transmitMask.reset(20);
    p.receiveMask.reset(20);
    return p;
}

// Where a focusing puts the focal point.
enum class EndToEndFocus {
    AlongBeam,
    OnDepthLine,
    OnProjectionLine
};

struct EndToEndCase
{
    const char *name;
    ProbeDescription probe;
    BeamSetParams params;
    int lawCount;
    EndToEndFocus focus;
    // The element whose mask bit is cleared, or -1.
    int cleared;
};

double endToEndSteering(const EndToEndCase &c, int k)
{
    if (c.params.scanType == BeamSetParams::LinearScan)
        return c.params.startAngle;
    return c.params.startAngle + k * std::copysign(c.params.angleStep, c.params.stopAngle - c.params.startAngle);
}

void expectFocusOnItsLine(const EndToEndCase &c, const LawSide &side)
{
    const double f = c.params.focalDistance;
    switch (c.focus) {
    case EndToEndFocus::AlongBeam:
        EXPECT_NEAR((side.focalPoint - side.entryPoint).norm(), f, 1e-9);
        break;
    case EndToEndFocus::OnDepthLine:
        EXPECT_NEAR(side.focalPoint.z(), f, 1e-9);
        break;
    case EndToEndFocus::OnProjectionLine:
        EXPECT_NEAR(side.focalPoint.x(), f, 1e-9);
        break;
    }
}

// The central ray refracts by Snell's law, or goes straight on without a
// wedge; the refracted angle is signed as the beam leans along x.
void expectCentralRay(const EndToEndCase &c, const LawSide &side, double steering)
{
    EXPECT_NEAR(side.beamAngle, steering, 1e-12);
    EXPECT_NEAR(endToEndAngle(side.entryPoint, side.focalPoint), steering, 1e-9);
    double expected = steering;
    if (c.probe.hasWedge) {
        EXPECT_NEAR(side.entryPoint.z(), 0.0, 1e-12);
        const double inWedge = endToEndAngle(side.referencePoint, side.entryPoint);
        expected = std::asin(kEndToEndShearVelocity / kEndToEndWedgeVelocity * std::sin(inWedge));
    } else {
        EXPECT_EQ(side.entryPoint, side.referencePoint);
    }
    ASSERT_TRUE(std::isfinite(side.refractedAngle));
    EXPECT_NEAR(side.refractedAngle, expected, 1e-9);
    EXPECT_NEAR(side.refractedAngleDeg, expected / kEndToEndDegree, 1e-7);
}

// Every active element's entry is the least-time point to the focus; an
// element that takes no part has no path.
void expectElementPaths(const EndToEndCase &c, const LawSide &side)
{
    for (int e = 0; e < side.elements.size(); ++e) {
        SCOPED_TRACE(e);
        const LawElement &element = side.elements.at(e);
        if (!element.active) {
            EXPECT_EQ(element.pathLength, 0.0);
            continue;
        }
        EXPECT_NE(e, c.cleared) << "a cleared element fires";
        EXPECT_DOUBLE_EQ(element.pathLength, (side.focalPoint - element.entryPoint).norm());
        if (!c.probe.hasWedge) {
            EXPECT_EQ(element.entryPoint, element.position);
            continue;
        }
        const Point3D least = endToEndLeastTimeEntry(element.position, side.focalPoint);
        // Near its least the time changes by less than a double resolves
        // over a few nanometres, which bounds the search's reach.
        EXPECT_NEAR(element.entryPoint.x(), least.x(), 1e-5);
        EXPECT_NEAR(element.entryPoint.z(), 0.0, 1e-12);
        EXPECT_LE(endToEndTime(element.position, element.entryPoint, side.focalPoint),
                  endToEndTime(element.position, least, side.focalPoint) + 1e-12);
    }
}

TEST(FocalLawComputation, eachScanIsComputedToItsOwnRayTrace)
{
    const ProbeDescription wedge = sectorWedgeArray(36.0 * kEndToEndDegree);
    const ProbeDescription contact = sectorLinearArray();
    const EndToEndCase cases[] = {
        {"the sector scan, sound path 30 mm", wedge,
         endToEndSweep(-45.0, 45.0, 0.5, BeamSetParams::SoundPathFocusing, 30.0), 181, EndToEndFocus::AlongBeam, -1},
        {"the sector scan, true depth 25 mm", wedge,
         endToEndSweep(-45.0, 45.0, 0.5, BeamSetParams::TrueDepthFocusing, 25.0), 181, EndToEndFocus::OnDepthLine, -1},
        {"a sweep of 40 to 70 degrees, projection at 45 mm", wedge,
         endToEndSweep(40.0, 70.0, 1.0, BeamSetParams::ProjectionFocusing, 45.0), 31, EndToEndFocus::OnProjectionLine,
         -1},
        {"a linear scan with element 20 masked", wedge, endToEndLinear(), 49, EndToEndFocus::OnDepthLine, 20},
        {"a contact sweep from 30 degrees down to -30", contact,
         endToEndSweep(30.0, -30.0, 5.0, BeamSetParams::SoundPathFocusing, 20.0), 13, EndToEndFocus::AlongBeam, -1},
    };
    for (const EndToEndCase &c : cases) {
        SCOPED_TRACE(c.name);
        FocalLaws laws;
        FocalLawStatus status;
        placeProbesAndComputeLaws(status, c.params, c.probe, c.probe, laws, false);
        ASSERT_EQ(status.code, FocalLawStatus::Success) << status.index << " " << status.value;
        ASSERT_EQ(laws.size(), c.lawCount);
        for (int k = 0; k < laws.size(); ++k) {
            SCOPED_TRACE(k);
            const double steering = endToEndSteering(c, k);
            for (const LawSide *side : {&laws.at(k).transmit, &laws.at(k).receive}) {
                expectCentralRay(c, *side, steering);
                expectFocusOnItsLine(c, *side);
                expectElementPaths(c, *side);
            }
            if (c.cleared >= 0) {
                const int first = k;
                const int active = std::count_if(laws.at(k).receive.elements.begin(), laws.at(k).receive.elements.end(),
                                                 [](const LawElement &element) { return element.active != 0; });
                const bool holdsCleared = c.cleared >= first && c.cleared < first + 16;
                EXPECT_EQ(active, holdsCleared ? 15 : 16);
            }
        }
    }
}

// Set-ups that a configuration can hold and that once kept the computation
// busy for seconds: each ends at once with its status.
TEST(FocalLawComputation, aSetUpBeyondAnyProbesReachEndsAtOnceWithItsStatus)
{
    ProbeDescription cylinder = sectorWedgeArray(36.0 * kEndToEndDegree);
    cylinder.contactSurface = ProbeDescription::ConvexAlongY;
    cylinder.curvatureRadius = 100.0;
    struct Case
    {
        const char *name;
        ProbeDescription probe;
        BeamSetParams params;
        FocalLawStatus expected;
    };
    BeamSetParams farAlongTheAxis = endToEndSweep(-20.0, 20.0, 1.0, BeamSetParams::SoundPathFocusing, 30.0);
    farAlongTheAxis.indexOffset = -4.5e279;
    const Case cases[] = {
        {"focal points far along a cylinder's axis", cylinder, farAlongTheAxis, {FocalLawStatus::NoEntryPoint, 0, 0}},
    };
    for (const Case &c : cases) {
        FocalLaws laws;
        FocalLawStatus status;
        QElapsedTimer timer;
        timer.start();
        placeProbesAndComputeLaws(status, c.params, c.probe, c.probe, laws, false);
        EXPECT_LT(timer.elapsed(), 100) << c.name;
        EXPECT_EQ(status.code, c.expected.code) << c.name;
        EXPECT_EQ(status.index, c.expected.index) << c.name;
        EXPECT_EQ(status.value, c.expected.value) << c.name;
    }
}

// The delays an ESBT element line gives a side that takes no part.
constexpr int kEsbtUnused = 65535;

void writeLawFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One law line per element that either side fires, delays in microseconds
// to four places as CIVA writes them; each law's point its focal point.
void writeCivaPair(const QString &lawPath, const FocalLaws &laws, const LawDelayTable &delays)
{
    QStringList lawLines;
    QStringList pointLines;
    for (int k = 0; k < laws.size(); ++k) {
        const SideDelays &transmit = delays.at(k).transmit;
        const SideDelays &receive = delays.at(k).receive;
        for (int e = 0; e < transmit.delays.size(); ++e) {
            if (!transmit.active.at(e) && !receive.active.at(e))
                continue;
            lawLines << QStringLiteral("0;0;%1;0;%2;%3;%4;%5;%6")
                            .arg(k)
                            .arg(e + 1)
                            .arg(transmit.delays.at(e) / FocalLawComputer::kTimeScale, 0, 'f', 4)
                            .arg(transmit.active.at(e) ? 1 : 0)
                            .arg(receive.delays.at(e) / FocalLawComputer::kTimeScale, 0, 'f', 4)
                            .arg(receive.active.at(e) ? 1 : 0);
        }
        const Point3D &focus = laws.at(k).receive.focalPoint;
        pointLines << QStringLiteral("0;0;%1;P;%2;%3;%4").arg(k).arg(focus.x()).arg(focus.y()).arg(focus.z());
    }
    writeLawFile(lawPath, civaLawFileOf(LawFilePair::lawSignature(), lawLines));
    writeLawFile(civaLawCompanionPath(QFileInfo(lawPath)).companionSource().name(),
                 civaLawFileOf(LawFilePair::companionSignature(), pointLines));
}

// One law line per law, its elements from the first to the last that
// either side fires, the two reference delays its delay offset.
QByteArray esbtFileOf(const FocalLaws &laws, const LawDelayTable &delays)
{
    QByteArray bytes = "ESBT 5.2 " + QByteArray::number(laws.size()) + '\n';
    for (int k = 0; k < laws.size(); ++k) {
        const SideDelays &transmit = delays.at(k).transmit;
        const SideDelays &receive = delays.at(k).receive;
        int first = -1;
        int last = -1;
        for (int e = 0; e < transmit.delays.size(); ++e) {
            if (transmit.active.at(e) || receive.active.at(e)) {
                first = first < 0 ? e : first;
                last = e;
            }
        }
        const auto field = [](int value) { return QByteArray::number(value); };
        const int angle = int(std::lround(laws.at(k).receive.refractedAngleDeg / EsbtLawSet::angleScale));
        bytes += field(last - first + 1) + "; 0; 0; 0; 1; 0; " + field(angle) + "; " + field(first + 1) + "; "
            + field(first + 1) + "; 0; 0; " + field(transmit.referenceDelay + receive.referenceDelay)
            + "; 0; 0; 0; 0\n";
        for (int e = first; e <= last; ++e) {
            bytes += field(e - first + 1) + "; 0; " + field(transmit.active.at(e) ? transmit.delays.at(e) : kEsbtUnused)
                + "; " + field(receive.active.at(e) ? receive.delays.at(e) : kEsbtUnused) + "; 0; 0\n";
        }
    }
    return bytes;
}

void expectSameDelays(const SideDelays &read, const SideDelays &computed)
{
    ASSERT_EQ(read.delays.size(), computed.delays.size());
    for (int e = 0; e < computed.delays.size(); ++e) {
        EXPECT_EQ(read.active.at(e), computed.active.at(e)) << "element " << e;
        EXPECT_LE(std::abs(read.delays.at(e) - computed.delays.at(e)), 1) << "element " << e;
    }
}

TEST(FocalLawComputation, lawFilesOfTheComputedDelaysReadBackIntoThoseDelays)
{
    const ProbeDescription probe = sectorWedgeArray(36.0 * kEndToEndDegree);
    FocalLaws laws;
    FocalLawStatus status;
    placeProbesAndComputeLaws(status, endToEndSweep(-45.0, 45.0, 0.5, BeamSetParams::SoundPathFocusing, 30.0), probe,
                              probe, laws, false);
    ASSERT_EQ(status.code, FocalLawStatus::Success);
    FocalLawDelaySettings settings;
    settings.receiveWedgeOffset = settings.transmitWedgeOffset = true;
    settings.partVelocity = kEndToEndShearVelocity;
    settings.receiveWedgeVelocity = settings.transmitWedgeVelocity = kEndToEndWedgeVelocity;
    LawDelayTable computed;
    ASSERT_EQ(FocalLawComputer(laws, computed, settings).computeLaws().code, FocalLawStatus::Success);
    ASSERT_EQ(computed.size(), 181);

    QTemporaryDir folder;
    const QString civaPath = folder.filePath(QStringLiteral("sector.law"));
    writeCivaPair(civaPath, laws, computed);
    const QString esbtPath = folder.filePath(QStringLiteral("sector_esbt.law"));
    writeLawFile(esbtPath, esbtFileOf(laws, computed));
    // The importer's sources of focal-law sources 1 and 2 over the files.
    const LawFilePair pair = civaLawCompanionPath(QFileInfo(civaPath));
    const EsbtLawSource single(esbtPath);
    const struct
    {
        const char *name;
        const FocalLawSource &source;
        // CIVA files hold no reference delay.
        bool keepsReference;
    } cases[] = {{"the CIVA law-file pair", pair, false}, {"the ESBT law file", single, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<FocalLawSet> set = c.source.read(0);
        ASSERT_EQ(set->lawCount(), laws.size());
        EXPECT_EQ(set->firstTransmitElement(), 16);
        EXPECT_EQ(set->lastReceiveElement(), 47);
        EXPECT_EQ(set->maxReceiveElements(), 32);
        LawDelayTable read;
        const int elements = probe.elementCount;
        ASSERT_EQ(FocalLawComputer(laws, read, settings).copyStoredLaws(set->timingTables(elements, elements)).code,
                  FocalLawStatus::Success);
        ASSERT_EQ(read.size(), computed.size());
        for (int k = 0; k < computed.size(); ++k) {
            SCOPED_TRACE(k);
            expectSameDelays(read.at(k).transmit, computed.at(k).transmit);
            expectSameDelays(read.at(k).receive, computed.at(k).receive);
            if (c.keepsReference) {
                EXPECT_EQ(read.at(k).transmit.referenceDelay + read.at(k).receive.referenceDelay,
                          computed.at(k).transmit.referenceDelay + computed.at(k).receive.referenceDelay);
            }
        }
    }
}

} // namespace
