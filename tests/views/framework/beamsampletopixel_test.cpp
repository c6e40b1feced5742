// A sample of a beam to the pixel of its place in the part, from the beam
// profile of a scan of an open file: along the beam from where its samples
// start to where they end, in world units per pixel from the picture's
// offsets. A mapping whose file, scan or beam count the open files do not
// match logs an error and gives no pixel; every path gives the parameter
// lock back.
#include "views/framework/datamapping.h"
#include "views/framework/mappingconstants.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/loggederrors.h"
#include "config/scan/fixedbeamssolver.h"
#include "document/openfilesfixture.h"

#include "mappingscene.h"

#include <QPoint>

#include <cmath>

namespace beamsampletopixeltest {

using hmi::param::ParamLocker;

constexpr int kBeams = 3;
constexpr double h = mappingconstants::roundingAddend;
constexpr QPoint none = mappingconstants::noPixel;

// Beam i enters the part at x = 2i and runs one along x for every two
// along z.
Point3D entryOf(int beam)
{
    return Point3D(2.0 * beam, 0.0, 0.0);
}

const Point3D kDirection = Point3D(1.0, 0.0, 2.0).normalized();

class SlantedBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < kBeams; ++i) {
            BeamRecord beam;
            const Point3D towards = entryOf(i) + kDirection;
            for (int k = 0; k < 3; ++k) {
                beam.receive.startPoint[k] = entryOf(i)[k];
                beam.receive.endPoint[k] = towards[k];
            }
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
};

class BeamSampleToPixelTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
        startPath = number("startPath");
        stopPath = number("stopPath");
        DataMapping &mapping = scene.mapping;
        mapping.fileKey = file->objectName();
        mapping.scanKey = scan->objectName();
        mapping.beamCount = kBeams;
        mapping.sampleCount = 400;
        scene.geometry.unitsPerPixelX = 0.25;
        scene.geometry.unitsPerPixelY = 0.125;
        scene.geometry.horizontalOffset = -12;
        scene.geometry.verticalOffset = 30;
    }

    double number(const char *member) const
    {
        return static_cast<hmi::param::Leaf *>(scan->child(QLatin1String(member)))->variantValue().toDouble();
    }

    QPoint pixelOf(int beam, int sample) const
    {
        QPoint pixel(5, 5);
        scene.mapping.beamSampleToPixel(&pixel, scene.geometry, beam, sample);
        EXPECT_FALSE(hmi::param::ParamSys::isLockedByCurrentThread()) << beam << " " << sample;
        return pixel;
    }

    SlantedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
    MappingScene scene;
    FileNode *file = nullptr;
    KindTaggedNode *scan = nullptr;
    double startPath = 0.0;
    double stopPath = 0.0;
};

TEST_F(BeamSampleToPixelTest, aSampleLiesAlongItsBeamFromTheStartToTheEndOfTheSamples)
{
    ASSERT_LT(startPath, stopPath);
    const struct
    {
        int beam;
        int sample;
    } cases[] = {{0, 0}, {0, 400}, {1, 100}, {2, 399}, {2, 37}, {1, -40}, {1, 800}};
    for (const auto &c : cases) {
        const Point3D start = entryOf(c.beam) + startPath * kDirection;
        const Point3D end = entryOf(c.beam) + stopPath * kDirection;
        const double g = double(c.sample) / 400.0;
        const int x = int((start.x() + g * (end.x() - start.x())) / 0.25 - (-12) + h);
        const int y = int((start.z() + g * (end.z() - start.z())) / 0.125 - 30 + h);
        // The place in the part is the same in every layout mode.
        for (int mode : {0, 1, 2, 3, 4, 5}) {
            scene.geometry.layoutMode = mode;
            EXPECT_EQ(pixelOf(c.beam, c.sample), QPoint(x, y)) << c.beam << " " << c.sample << " mode " << mode;
        }
    }
}

TEST_F(BeamSampleToPixelTest, aBeamOutsideTheBeamCountHasNoPixelWithoutAnError)
{
    for (int beam : {-1, kBeams, kBeams + 10})
        EXPECT_EQ(pixelOf(beam, 0), none) << beam;
}

TEST_F(BeamSampleToPixelTest, aMappingThatTheOpenFilesDoNotMatchLogsAnErrorAndHasNoPixel)
{
    const struct
    {
        const char *name;
        QString fileKey;
        QString scanKey;
        quint32 beamCount;
        double unitsPerPixelX;
        const char *error;
    } cases[] = {
        {"a file that is not open", QStringLiteral("closed"), scene.mapping.scanKey, kBeams, 0.25,
         "in file closed: the file is not open"},
        {"a scan the file does not hold", scene.mapping.fileKey, QStringLiteral("absent"), kBeams, 0.25,
         "no such scan"},
        {"more beams than the profile", scene.mapping.fileKey, scene.mapping.scanKey, kBeams + 1, 0.25,
         "holds 3 beams instead of 4"},
        {"fewer beams than the profile", scene.mapping.fileKey, scene.mapping.scanKey, kBeams - 1, 0.25,
         "holds 3 beams instead of 2"},
        {"a geometry without units per pixel", scene.mapping.fileKey, scene.mapping.scanKey, kBeams, 0.0,
         "outside every pixel"},
    };
    for (const auto &c : cases) {
        scene.mapping.fileKey = c.fileKey;
        scene.mapping.scanKey = c.scanKey;
        scene.mapping.beamCount = c.beamCount;
        scene.geometry.unitsPerPixelX = c.unitsPerPixelX;
        EXPECT_EQ(pixelOf(1, 10), none) << c.name;
        EXPECT_TRUE(tookLoggedError(QString::fromLatin1(c.error))) << c.name;
    }
}

TEST_F(BeamSampleToPixelTest, aProfileThatCannotBeComputedLogsItsReasonAndHasNoPixel)
{
    // A full-matrix-capture scan draws its profile through the wedge of its
    // probe, which the probe of a new file does not have.
    {
        ParamLocker locker;
        hmi::param::Param *fmc = file->configRoot()->scans()->append(FmcScan::typeName());
        ASSERT_NE(fmc, nullptr);
        scene.mapping.scanKey = fmc->objectName();
        // A probe list that has lost the probe's wedge.
        auto *probe = static_cast<ProbeConfig *>(file->configRoot()->probes()->childAt(0));
        probe->wedgeList()->remove(probe->wedge());
    }
    EXPECT_EQ(pixelOf(0, 0), none);
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.first().contains(QLatin1String("beam profile cannot be computed")));
    EXPECT_TRUE(errors.first().contains(QLatin1String("has no wedge"))) << errors.first().toStdString();
}

} // namespace beamsampletopixeltest
