// The pipe generators: swept beams and sampled targets on a pipe of known
// radius and wall, checked against the test's own ray trace on the pipe's
// circles; the laws that no end element can fire are left out, and a probe
// that does not sit on the pipe is refused.

#include "compute/laws/focallawstatus.h"
#include "compute/laws/lawgeneratordriver.h"
#include "compute/laws/pipelawdump.h"
#include "compute/laws/pipesampledgenerator.h"

#include "compute/laws/lawsetupbench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

constexpr double kPipeDegree = M_PI / 180.0;
constexpr double kPipeRadius = 100.0;
constexpr double kPipeWall = 20.0;
constexpr double kPipeWedgeVelocity = 2.33;
constexpr double kPipePartVelocity = 3.24;

// 32 elements 10 mm above a flat-bottomed wedge riding on the pipe.
LawSetupBench pipeBench(quint32 scanType, double start, double stop)
{
    ProbeDescription probe = sectorWedgeArray(0.0, 32);
    probe.height1 = probe.height2 = 10.0;
    LawSetupBench bench(probe);
    bench.params.scanType = scanType;
    bench.params.focusingMode = BeamSetParams::TrueDepthFocusing;
    bench.params.cylindricalPart = true;
    bench.params.outerRadius = kPipeRadius;
    bench.params.partThickness = kPipeWall;
    bench.params.startAngle = start * kPipeDegree;
    bench.params.stopAngle = stop * kPipeDegree;
    bench.params.angleStep = 1.0 * kPipeDegree;
    bench.params.focalDistance = 15.0;
    bench.sizeTable(int(std::lround(std::abs(stop - start))) + 1);
    return bench;
}

// The test's own cross-section: the axis under the middle of the array,
// the probe frame's z = 0 a chord of the outer circle; v points up.
struct PipeSection
{
    double middle;
    double height;

    explicit PipeSection(const LawSetupBench &bench)
    {
        const QVector<ElementGeometry> &elements = bench.sides.at(LawSetup::ReceiveSide).placement.elements();
        middle = (elements.last().centre.x() - elements.first().centre.x()) / 2;
        height = std::sqrt(kPipeRadius * kPipeRadius - middle * middle);
    }
    Point2D of(const Point3D &p) const { return Point2D(p.x() - middle, height - p.z()); }
};

double pipeCross(const Point2D &a, const Point2D &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Snell's law at the entry on the outer circle, for the ray from the wedge
// point through the entry on to the part point: the signed sines from the
// inward normal scale by the velocities.
void expectRefractedAtEntry(const Point2D &wedge, const Point2D &entry, const Point2D &part, const char *what)
{
    const Point2D inward = -entry.normalized();
    const Point2D inWedge = (entry - wedge).normalized();
    const Point2D inPart = (part - entry).normalized();
    EXPECT_NEAR(pipeCross(inward, inWedge) / kPipeWedgeVelocity, pipeCross(inward, inPart) / kPipePartVelocity, 1e-7)
        << what;
    EXPECT_GT(inward.dot(inPart), 0.0) << what;
}

double pipeSteering(const Point2D &entry, const Point2D &part)
{
    const Point2D inward = -entry.normalized();
    const Point2D inPart = (part - entry).normalized();
    return std::atan2(pipeCross(inward, inPart), inward.dot(inPart));
}

// Every element of a law reaches the focal point through its own entry.
void expectElementPaths(const PipeSection &section, const LawSide &side, const char *what)
{
    const Point2D focus = section.of(side.focalPoint);
    for (const LawElement &element : side.elements) {
        if (!element.active)
            continue;
        const Point2D entry = section.of(element.entryPoint);
        EXPECT_NEAR(entry.norm(), kPipeRadius, 1e-9) << what;
        if (side.candidateKind == 0) {
            expectRefractedAtEntry(section.of(element.position), entry, focus, what);
            EXPECT_NEAR(element.pathLength, (focus - entry).norm(), 1e-9) << what;
        }
    }
}

FocalLawStatus pipeRun(LawSetupBench &bench)
{
    LawGeneratorDriver driver(bench.setup());
    return driver.run();
}

TEST(PipeLawGenerators, sweptBeamsRefractAtThePipeAndFocusByTheirRule)
{
    struct Case
    {
        const char *name;
        quint32 scanType;
        // (F - E) measured along the inward normal, or along the beam.
        bool alongBeam;
    };
    for (const Case &c : {Case{"true depth", BeamSetParams::SecondLinearScan, false},
                          Case{"sound path", BeamSetParams::ElementPairScan, true}}) {
        LawSetupBench bench = pipeBench(c.scanType, -10.0, 10.0);
        ASSERT_EQ(pipeRun(bench).code, FocalLawStatus::Success) << c.name;
        const PipeSection section(bench);
        ASSERT_GT(bench.laws.size(), 5) << c.name;
        double previous = -M_PI;
        for (const FocalLaw &law : bench.laws) {
            const LawSide &side = law.receive;
            const Point2D entry = section.of(side.entryPoint);
            const Point2D focus = section.of(side.focalPoint);
            EXPECT_NEAR(entry.norm(), kPipeRadius, 1e-9) << c.name;
            expectRefractedAtEntry(section.of(side.referencePoint), entry, focus, c.name);
            EXPECT_NEAR(pipeSteering(entry, focus), side.refractedAngle, 1e-9) << c.name;
            EXPECT_NEAR(std::sin(side.incidenceAngle) * kPipePartVelocity,
                        std::sin(side.refractedAngle) * kPipeWedgeVelocity, 1e-9)
                << c.name;
            // The kept laws follow the sweep in its steps.
            EXPECT_GT(side.refractedAngle, previous) << c.name;
            EXPECT_NEAR(std::remainder(side.refractedAngle, kPipeDegree), 0.0, 1e-9) << c.name;
            previous = side.refractedAngle;
            const double reach = c.alongBeam ? (focus - entry).norm() : (focus - entry).dot(-entry.normalized());
            EXPECT_NEAR(reach, 15.0, 1e-9) << c.name;
            EXPECT_NEAR(side.pathLength, (focus - entry).norm(), 1e-9) << c.name;
            expectElementPaths(section, side, c.name);
            EXPECT_EQ(law.transmit.focalPoint, side.focalPoint) << c.name;
            EXPECT_EQ(law.transmit.elements.size(), 32) << c.name;
        }
    }
}

TEST(PipeLawGenerators, beamsThatTheEndElementsCannotFireAreLeftOut)
{
    LawSetupBench wide = pipeBench(BeamSetParams::SecondLinearScan, -40.0, 40.0);
    ASSERT_EQ(pipeRun(wide).code, FocalLawStatus::Success);
    EXPECT_GT(wide.laws.size(), 0);
    EXPECT_LT(wide.laws.size(), 81);

    LawSetupBench none = pipeBench(BeamSetParams::SecondLinearScan, 60.0, 70.0);
    ASSERT_EQ(pipeRun(none).code, FocalLawStatus::Success);
    EXPECT_TRUE(none.laws.isEmpty());
}

TEST(PipeLawGenerators, unfocusedPipeLawsHaveNoElementPath)
{
    LawSetupBench bench = pipeBench(BeamSetParams::SecondLinearScan, -5.0, 5.0);
    bench.params.unfocused = true;
    bench.sizeTable(11);
    ASSERT_EQ(pipeRun(bench).code, FocalLawStatus::Success);
    ASSERT_FALSE(bench.laws.isEmpty());
    const PipeSection section(bench);
    for (const FocalLaw &law : bench.laws) {
        for (const LawElement &element : law.receive.elements) {
            EXPECT_EQ(element.pathLength, 0.0);
            EXPECT_NEAR(section.of(element.entryPoint).norm(), kPipeRadius, 1e-9);
        }
    }
}

// The samples: ten points 1 mm apart on the outer arc from 6 mm beside the
// top, three down the wall below the first, and its foot on the inner
// surface.
LawSetupBench pipeSampledBench()
{
    LawSetupBench bench = pipeBench(BeamSetParams::ElementRangeScan, -30.0, 30.0);
    bench.params.focusingMode = BeamSetParams::FocusingModeZero;
    bench.params.arcSampleCount = 10;
    bench.params.arcSampleSpacing = 1.0;
    bench.params.radialSampleCount = 5;
    bench.params.arcStart = 6.0;
    bench.sizeTable(1);
    return bench;
}

TEST(PipeLawGenerators, sampledTargetsAreReachedDirectlyOrByOneReflectionOnTheInnerSurface)
{
    LawSetupBench bench = pipeSampledBench();
    ASSERT_EQ(pipeRun(bench).code, FocalLawStatus::Success);
    const PipeSection section(bench);
    const double inner = kPipeRadius - kPipeWall;
    int direct = 0;
    int reflected = 0;
    double previous = -M_PI;
    for (const FocalLaw &law : bench.laws) {
        const LawSide &side = law.receive;
        const Point2D source = section.of(side.referencePoint);
        const Point2D entry = section.of(side.entryPoint);
        const Point2D focus = section.of(side.focalPoint);
        EXPECT_GT(side.refractedAngle, previous);
        previous = side.refractedAngle;
        EXPECT_NEAR(entry.norm(), kPipeRadius, 1e-9);
        if (side.candidateKind == 0) {
            ++direct;
            expectRefractedAtEntry(source, entry, focus, "direct");
            EXPECT_NEAR(side.pathLength, (focus - entry).norm(), 1e-9);
            expectElementPaths(section, side, "direct");
            continue;
        }
        ++reflected;
        // The test's own trace: into the part by Snell's law in vector form,
        // on to the inner circle, mirrored there, on to the target.
        const Point2D d = (entry - source).normalized();
        const Point2D n = -entry.normalized();
        const double eta = kPipePartVelocity / kPipeWedgeVelocity;
        const double cosI = d.dot(n);
        const double sinT2 = eta * eta * (1.0 - cosI * cosI);
        ASSERT_LT(sinT2, 1.0);
        const Point2D t = eta * d + (std::sqrt(1.0 - sinT2) - eta * cosI) * n;
        const double b = entry.dot(t);
        const double along = -b - std::sqrt(b * b - (entry.squaredNorm() - inner * inner));
        const Point2D turn = entry + along * t;
        EXPECT_NEAR((section.of(side.pipePoint) - turn).norm(), 0.0, 1e-6);
        const Point2D normal = turn.normalized();
        const Point2D mirrored = t - 2.0 * t.dot(normal) * normal;
        EXPECT_NEAR(pipeCross(mirrored, focus - turn), 0.0, 1e-6);
        EXPECT_GT(mirrored.dot(focus - turn), 0.0);
        EXPECT_NEAR(side.pathLength, (turn - entry).norm() + (focus - turn).norm(), 1e-6);
        // The arc targets lie on the outer surface.
        EXPECT_LE(focus.norm(), kPipeRadius + 1e-9);
    }
    EXPECT_GT(direct, 0);
    EXPECT_GT(reflected, 0);
}

TEST(PipeLawGenerators, aProbeThatDoesNotSitOnThePipeIsRefused)
{
    // The array's offset from the pipe's top is half its 18.6 mm run.
    for (const double radius : {0.0, 9.0, -50.0, std::numeric_limits<double>::quiet_NaN()}) {
        for (const quint32 scanType :
             {BeamSetParams::SecondLinearScan, BeamSetParams::ElementPairScan, BeamSetParams::ElementRangeScan}) {
            LawSetupBench bench = pipeBench(scanType, -5.0, 5.0);
            bench.params.outerRadius = radius;
            try {
                pipeRun(bench);
                ADD_FAILURE() << radius << ": placed";
            } catch (qint32 code) {
                EXPECT_EQ(code, PipeLawGenerator::kProbeOffPipe) << radius;
            }
        }
    }
    // A reference point inside the pipe.
    LawSetupBench inside = pipeBench(BeamSetParams::SecondLinearScan, -5.0, 5.0);
    inside.laws[0].receive.referencePoint.z() = 5.0;
    try {
        pipeRun(inside);
        ADD_FAILURE() << "a probe inside the pipe was placed";
    } catch (qint32 code) {
        EXPECT_EQ(code, PipeLawGenerator::kProbeOffPipe);
    }
}

TEST(PipeLawGenerators, theDumpWritesItsFourFilesIntoTheFolderItIsGiven)
{
    LawSetupBench bench = pipeSampledBench();
    const auto generator = std::make_shared<PipeSampledGenerator>(bench.setup());
    const std::vector<PipeCandidate> candidates = generator->candidates(kPipeRadius);
    generator->compute();
    ASSERT_FALSE(bench.laws.isEmpty());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writePipeLawDump(folder.path(), bench.laws, candidates);
    const struct
    {
        const char *name;
        int lines;
        const char *first;
    } files[] = {
        {"elemententries.txt", bench.laws.size() * 32, "law 0 element 0 entry"},
        {"candidates.txt", int(candidates.size()), "candidate 0 kind"},
        {"lawsides.txt", bench.laws.size(), "law 0 focal"},
        {"elementpositions.txt", bench.laws.size() * 32, "law 0 element 0 position"},
    };
    for (const auto &file : files) {
        QFile dump(QDir(folder.path()).filePath(QString::fromLatin1(file.name)));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly | QIODevice::Text)) << file.name;
        const QList<QByteArray> lines = dump.readAll().split('\n');
        EXPECT_EQ(lines.size() - 1, file.lines) << file.name;
        EXPECT_TRUE(lines.first().startsWith(file.first)) << file.name;
    }
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("absent/folder"));
    try {
        writePipeLawDump(missing, bench.laws, candidates);
        ADD_FAILURE() << "wrote into an absent folder";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(QString::fromStdString(error.what()).indexOf(missing + QStringLiteral("/elemententries.txt")), -1)
            << error.what();
    }
}

} // namespace
