// The program's own start-up computes the beams of a phased-array scan: a
// data file with one sector scan on a flat wedge, opened through the list of
// open files, holds the beams, the element delays and the beam profile that
// the test works out by itself from Snell's law and the least time of flight.
// A scan that fires more elements than a law can has none of them and says
// why, until the user narrows its elements in the parameter tree. With a
// fixed focus the scan fires the same beams unfocused. An opening computes
// the beams once.
#include "../countingfocallawsolver.h"
#include "../sectorscandatafile.h"
#include "startedservicesfixture.h"

#include "compute/laws/focallawraypathsolver.h"
#include "compute/laws/focallawrecordbuilder.h"
#include "compute/laws/focallawrecords.h"

#include "config/configroot.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/layers/sourcescan.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/fixedbeamssolver.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lawrecordbuilder.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/recordvectorleaf.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "support/beamprofile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace sectorscandatafile;

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;
// The delays count nanoseconds: one step of them, in µs.
constexpr double kDelayStep = 1e-3;

// The least time of flight from a point above the interface z = 0 (in the
// wedge) to one below it (in the part), both in one plane across y, found by
// narrowing a bracket of the entry point's x: the time is convex in it.
double leastTime(const Point3D &from, const Point3D &to)
{
    EXPECT_NEAR(from.y(), to.y(), 1e-9) << "the ray runs in one plane across y";
    const auto time = [&](double x) {
        return std::hypot(x - from.x(), from.z()) / kWedgeVelocity + std::hypot(to.x() - x, to.z()) / kShearVelocity;
    };
    double low = std::min(from.x(), to.x());
    double high = std::max(from.x(), to.x());
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    while (high - low > 1e-9) {
        const double a = high - golden * (high - low);
        const double b = low + golden * (high - low);
        if (time(a) < time(b))
            high = b;
        else
            low = a;
    }
    return time((low + high) / 2.0);
}

// The angle of a direction in (x, z) from +z towards +x, in degrees.
double angleOf(const Point3D &from, const Point3D &to)
{
    return std::atan2(to.x() - from.x(), to.z() - from.z()) / kRadiansPerDegree;
}

using ComputedSectorScanTest = StartedServicesFixture;

// The beams of the file's sector scan agree with Snell's law and its focal
// distance, its delays with the least times of flight, and its profile with
// the beams.
void expectTheComputedScan(KindTaggedNode *element)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = element->scanParameters();
    auto *beams = dynamic_cast<BeamRecordTable *>(scan->beamRecords());
    ASSERT_NE(beams, nullptr);
    // Not null, so that a refusal is told in words.
    QString message(QLatin1String(""));
    ASSERT_TRUE(beams->checkValid(&message)) << message.toStdString() << " status " << beams->statusCode() << " detail "
                                             << beams->statusDetail() << " extra " << beams->statusExtra();
    const FocalLaws laws = focalLawsOf(beams->records());
    ASSERT_EQ(laws.size(), kLaws);
    for (int b = 0; b < kLaws; ++b) {
        SCOPED_TRACE(b);
        const LawSide &side = laws.at(b).receive;
        const double refracted = lawAngle(b);
        ASSERT_TRUE(std::isfinite(side.refractedAngleDeg));
        EXPECT_NEAR(side.refractedAngleDeg, refracted, 1e-6);
        // The central ray leaves the aperture's reference point at the
        // angle Snell's law gives in the wedge, enters the part on its
        // surface and runs on at the steering angle to the focal point, the
        // focal distance away.
        const double incidence =
            std::asin(std::sin(refracted * kRadiansPerDegree) * kWedgeVelocity / kShearVelocity) / kRadiansPerDegree;
        EXPECT_NEAR(side.entryPoint.z(), 0.0, 1e-9);
        EXPECT_NEAR(angleOf(side.referencePoint, side.entryPoint), incidence, 1e-4);
        EXPECT_NEAR(angleOf(side.entryPoint, side.focalPoint), refracted, 1e-6);
        EXPECT_NEAR((side.focalPoint - side.entryPoint).norm(), kFocalDistance, 1e-6);
    }

    // Each element's delay makes up for its own least time to the focal
    // point: the arrivals agree within a delay step, and the element of the
    // longest flight fires last.
    auto *lawTable = dynamic_cast<RecordVectorLeaf *>(element->child(QStringLiteral("lawRecordTable")));
    ASSERT_NE(lawTable, nullptr);
    const LawRecords delays = lawTable->lawRecords();
    ASSERT_EQ(delays.size(), kLaws);
    for (int b = 0; b < kLaws; b += 15) {
        SCOPED_TRACE(b);
        const LawSide &side = laws.at(b).transmit;
        const LawRecordHalf &half = delays.at(b).transmit;
        ASSERT_EQ(half.delays.size(), kElements);
        EXPECT_EQ(half.usedElements, kActiveElements);
        EXPECT_EQ(half.firstElement, kFirstActive);
        double earliest = HUGE_VAL;
        double latest = -HUGE_VAL;
        double longest = 0.0;
        int longestElement = -1;
        for (int e = kFirstActive; e < kFirstActive + kActiveElements; ++e) {
            const double flight = leastTime(side.elements.at(e).position, side.focalPoint);
            const double arrival = flight + half.delays.at(e) * kDelayStep;
            earliest = std::min(earliest, arrival);
            latest = std::max(latest, arrival);
            if (flight > longest) {
                longest = flight;
                longestElement = e;
            }
        }
        EXPECT_LE(latest - earliest, kDelayStep);
        const auto firstActive = half.delays.cbegin() + kFirstActive;
        const auto pastActive = firstActive + kActiveElements;
        const auto smallest = std::min_element(firstActive, pastActive);
        EXPECT_EQ(*smallest, half.delays.at(longestElement));
        EXPECT_GT(*std::max_element(firstActive, pastActive), *smallest);
        // The elements that do not take part have none.
        EXPECT_TRUE(std::all_of(half.delays.cbegin(), firstActive, [](std::int64_t d) { return d == 0; }));
        EXPECT_TRUE(std::all_of(pastActive, half.delays.cend(), [](std::int64_t d) { return d == 0; }));
    }

    // One segment a law; a point along a beam is found in its segment at the
    // sample of its distance along the sound path.
    const BeamProfile profile = SourceScan(*element).geometryTableProfile();
    ASSERT_EQ(profile.size(), kLaws);
    const double start = scan->startPath()->variantValue().toDouble();
    const double stop =
        static_cast<hmi::param::Leaf *>(element->child(QStringLiteral("stopPath")))->variantValue().toDouble();
    ASSERT_GT(stop, start);
    const struct
    {
        int law;
        int sample;
    } points[] = {{0, 10}, {37, kSamples / 2}, {90, 3}, {151, kSamples - 20}, {kLaws - 1, 50}};
    for (const auto &point : points) {
        SCOPED_TRACE(point.law);
        const LawSide &side = laws.at(point.law).receive;
        const double along = start + (point.sample + 0.5) * (stop - start) / kSamples;
        const double angle = lawAngle(point.law) * kRadiansPerDegree;
        double x = side.entryPoint.x() + along * std::sin(angle);
        double z = side.entryPoint.z() + along * std::cos(angle);
        int sample = -1;
        int segment = -1;
        projectOntoProfile(&x, &z, &sample, &segment, profile, false, false, unsigned(profile.size()),
                           unsigned(kSamples));
        EXPECT_EQ(segment, point.law);
        EXPECT_EQ(sample, point.sample);
    }
}

TEST_F(ComputedSectorScanTest, aSectorScanOpenedFromADataFileHasItsComputedBeamsDelaysAndProfile)
{
    EXPECT_NE(dynamic_cast<FocalLawRayPathSolver *>(RayPathSolver::installed()), nullptr);
    EXPECT_NE(dynamic_cast<FocalLawRecordBuilder *>(LawRecordBuilder::installed()), nullptr);
    write(pathOf(QStringLiteral("sector.utdata")));
    KindTaggedNode *element = openScan(QStringLiteral("sector.utdata"));
    ASSERT_NE(element, nullptr);
    expectTheComputedScan(element);
}

// The scan's beams follow members that the file holds after the scan's gain
// curves: asked for while the configuration was still being read, they were
// computed for the members read so far and again for the file's.
TEST_F(ComputedSectorScanTest, anOpeningComputesTheBeamsOfItsScanOnce)
{
    write(pathOf(QStringLiteral("once.utdata")));
    CountingFocalLawSolver solver;
    const ScopedRayPathSolver installed(&solver);
    KindTaggedNode *element = openScan(QStringLiteral("once.utdata"));
    ASSERT_NE(element, nullptr);
    expectTheComputedScan(element);
    EXPECT_EQ(solver.solves, 1);
}

TEST_F(ComputedSectorScanTest, aScanFiringMoreElementsThanALawCanSaysSoUntilTheUserNarrowsIt)
{
    // The whole probe, twice what a sweep fires.
    write(pathOf(QStringLiteral("wide.utdata")), QByteArray(), 0, kElements);
    KindTaggedNode *element = openScan(QStringLiteral("wide.utdata"));
    ASSERT_NE(element, nullptr);
    {
        hmi::param::ParamLocker locker;
        auto *beams = dynamic_cast<BeamRecordTable *>(element->scanParameters()->beamRecords());
        ASSERT_NE(beams, nullptr);
        QString message(QLatin1String(""));
        EXPECT_FALSE(beams->checkValid(&message));
        EXPECT_EQ(beams->statusCode(), RayPathStatus::TooManyElementsInRange);
        EXPECT_EQ(message,
                  QStringLiteral("The beams of the scan %1 cannot be computed: the transmitting element range (64 "
                                 "elements) holds more elements than a law can fire (at most 32).")
                      .arg(element->objectName()));
        EXPECT_TRUE(beams->records().isEmpty());
        auto *lawTable = dynamic_cast<RecordVectorLeaf *>(element->child(QStringLiteral("lawRecordTable")));
        ASSERT_NE(lawTable, nullptr);
        EXPECT_TRUE(lawTable->lawRecords().isEmpty());
        EXPECT_TRUE(SourceScan(*element).geometryTableProfile().isEmpty());
        // The middle of the probe, as the user sets it in the parameter tree.
        for (const char *first : {"firstActiveElementTx", "firstActiveElementRx"})
            static_cast<hmi::param::Leaf *>(element->child(QLatin1String(first)))->setValueFromVariant(kFirstActive);
        for (const char *last : {"lastActiveElementTx", "lastActiveElementRx"}) {
            static_cast<hmi::param::Leaf *>(element->child(QLatin1String(last)))
                ->setValueFromVariant(kFirstActive + kActiveElements - 1);
        }
    }
    expectTheComputedScan(element);
}

// A fixed focus (focalisation 5) fires the beams unfocused: each law still
// refracts at its steering angle, no element has a path to a focus, and the
// delays make the element's wavefronts one plane across the beam, within a
// delay step.
TEST_F(ComputedSectorScanTest, aSectorScanOfFixedFocusSteersItsBeamsWithoutFocusingThem)
{
    write(pathOf(QStringLiteral("fixed.utdata")));
    KindTaggedNode *element = openScan(QStringLiteral("fixed.utdata"));
    ASSERT_NE(element, nullptr);
    hmi::param::ParamLocker locker;
    auto *scan = dynamic_cast<ExtendedScanConfig *>(element->scanParameters());
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(scan->focalisation()->setValue(SixWayChoiceB(5)));
    auto *beams = dynamic_cast<BeamRecordTable *>(scan->beamRecords());
    ASSERT_NE(beams, nullptr);
    QString message(QLatin1String(""));
    ASSERT_TRUE(beams->checkValid(&message)) << message.toStdString();
    const FocalLaws laws = focalLawsOf(beams->records());
    ASSERT_EQ(laws.size(), kLaws);
    auto *lawTable = dynamic_cast<RecordVectorLeaf *>(element->child(QStringLiteral("lawRecordTable")));
    ASSERT_NE(lawTable, nullptr);
    const LawRecords delays = lawTable->lawRecords();
    ASSERT_EQ(delays.size(), kLaws);
    for (int b = 0; b < kLaws; ++b) {
        SCOPED_TRACE(b);
        const LawSide &side = laws.at(b).transmit;
        EXPECT_NEAR(side.refractedAngleDeg, lawAngle(b), 1e-6);
        EXPECT_NEAR(angleOf(side.entryPoint, side.focalPoint), lawAngle(b), 1e-6);
        const Point3D along = (side.focalPoint - side.entryPoint).normalized();
        double earliest = HUGE_VAL;
        double latest = -HUGE_VAL;
        for (int e = kFirstActive; e < kFirstActive + kActiveElements; ++e) {
            const LawElement &entry = side.elements.at(e);
            EXPECT_EQ(entry.pathLength, 0.0);
            // Through the wedge to the element's entry, then on to the
            // plane across the beam through the central ray's entry.
            const double flight = (entry.entryPoint - entry.position).norm() / kWedgeVelocity
                + along.dot(side.entryPoint - entry.entryPoint) / kShearVelocity;
            const double arrival = flight + delays.at(b).transmit.delays.at(e) * kDelayStep;
            earliest = std::min(earliest, arrival);
            latest = std::max(latest, arrival);
        }
        EXPECT_LE(latest - earliest, kDelayStep);
    }
}

} // namespace
