// The extent of a beam fan in the part from the beam profile of a scan of
// an open file: the profile's extent moved by the first and last beam
// angles, the geometry's beam range clamped into the profile, and a mapping
// that the open files do not match logging an error and writing nothing;
// every path gives the parameter lock back.
#include "views/framework/datamapping.h"
#include "views/framework/datamappinglookups.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/mappingconstants.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/profileextent.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/loggederrors.h"
#include "config/scan/fixedbeamssolver.h"
#include "document/openfilesfixture.h"

#include "mappingscene.h"

#include <QPoint>

#include <algorithm>
#include <cmath>

namespace datamappingbeamrangetest {

using hmi::param::ParamLocker;

// The expected log texts below spell out 4 and 5 beams, so a change here has to be carried into
// them, and into the four beam angles of the fixture.
constexpr int kBeams = 4;
// A float holds this value exactly, so comparing with EXPECT_EQ is sound, and it lies far from
// every extent that a fan of beams at x = 0 to 9 can reach here.
constexpr float untouched = -12345.0f;

// Beam i enters the part at x = 3i and runs straight down.
class FanSolver : public RayPathSolver
{
public:
    // The scan and both path starts are ignored, so the profile's beams do not depend on the
    // settings of the new file. The end point lies one unit along z from the start point and
    // serves to give the direction.
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < kBeams; ++i) {
            BeamRecord beam;
            beam.receive.startPoint[0] = 3.0 * i;
            beam.receive.endPoint[0] = 3.0 * i;
            beam.receive.endPoint[2] = 1.0;
            // Transmit and receive paths are alike, so it makes no difference to the expectations
            // which of them the profile is built from.
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
};

class BeamRangeTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        // The lock lasts until SetUp returns, covering the append and the reads of the parameter
        // tree, and is gone before a test body runs. range() depends on that, since it fails when
        // the thread still holds the lock.
        ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
        DataMapping &mapping = scene.mapping;
        mapping.fileKey = file->objectName();
        mapping.scanKey = scan->objectName();
        // The count has to equal the number of beams that the solver appends; otherwise the
        // mapping is refused with a logged error and no extent is written.
        mapping.beamCount = kBeams;
        // The sample start is the lever of the shift: each side moves by the sine of its outer
        // angle, in radians, times 8. The angles -0.5 and 0.4 move the sides by about -3.84 and
        // 3.12; the two inner angles do not enter.
        mapping.sampleStart = 8.0f;
        mapping.beamAngles = {-0.5f, 0.1f, 0.2f, 0.4f};
    }

    // Fills both outputs with the marker before the call, so a caller can tell a written extent
    // from none, whatever it passed in. The geometry goes in by pointer because its beam range may
    // be clamped in place.
    void range(float *low, float *high)
    {
        *low = untouched;
        *high = untouched;
        scene.mapping.beamGeometryRange(low, high, &scene.geometry);
        EXPECT_FALSE(hmi::param::ParamSys::isLockedByCurrentThread());
    }

    FanSolver solver;
    // Declared after the solver it points to, so it is destroyed first and its pointer stays valid
    // for its whole life.
    ScopedRayPathSolver installed{&solver};
    MappingScene scene;
    KindTaggedNode *scan = nullptr;
};

TEST_F(BeamRangeTest, movesTheProfilesExtentByTheOuterBeamAnglesAndClampsTheBeamRange)
{
    BeamProfile profile;
    {
        // The inner block gives the lock back before range() is called, whose check would
        // otherwise find this test's own lock.
        ParamLocker locker;
        profile = datamapping::profileOf(scene.mapping.fileKey, scene.mapping.scanKey);
    }
    ASSERT_EQ(profile.size(), kBeams);
    const struct
    {
        int first, last;
        int clampedFirst, clampedLast;
    } cases[] = {{1, 2, 1, 2}, {-3, 9, 0, kBeams - 1}, {0, kBeams - 1, 0, kBeams - 1}};
    // The beam range -3 to 9 becomes 0 to 3, while 1 to 2 is kept. The expected extent is the same
    // in all rows: the visible beams do not narrow the fan, which spans the whole profile.
    for (const auto &c : cases) {
        scene.geometry.firstIndex = c.first;
        scene.geometry.lastIndex = c.last;
        float low = 0.0f, high = 0.0f;
        range(&low, &high);
        EXPECT_FLOAT_EQ(low, float(std::sin(-0.5f) * 8.0f + profileMinExtent(profile)));
        EXPECT_FLOAT_EQ(high, float(std::sin(0.4f) * 8.0f + profileMaxExtent(profile)));
        EXPECT_EQ(scene.geometry.firstIndex, c.clampedFirst);
        EXPECT_EQ(scene.geometry.lastIndex, c.clampedLast);
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(BeamRangeTest, aMappingTheOpenFilesDoNotMatchLogsAnErrorAndWritesNothing)
{
    // The table is built before the loop changes the mapping, so the second row still carries the
    // key of the open file after the first row has replaced it with "closed".
    const struct
    {
        const char *what;
        QString fileKey;
        quint32 beamCount;
        const char *error;
    } cases[] = {
        {"a file that is not open", QStringLiteral("closed"), kBeams, "the file is not open"},
        {"more beams than the profile", scene.mapping.fileKey, kBeams + 1, "holds 4 beams instead of 5"},
    };
    for (const auto &c : cases) {
        scene.mapping.fileKey = c.fileKey;
        scene.mapping.beamCount = c.beamCount;
        // Both values lie outside the profile and would be clamped to 0 and 3 by a successful
        // call. Finding them unchanged shows that the mapping is checked before the geometry is
        // touched.
        scene.geometry.firstIndex = -3;
        scene.geometry.lastIndex = 9;
        float low = 0.0f, high = 0.0f;
        range(&low, &high);
        EXPECT_EQ(low, untouched) << c.what;
        EXPECT_EQ(high, untouched) << c.what;
        EXPECT_EQ(scene.geometry.firstIndex, -3) << c.what;
        EXPECT_EQ(scene.geometry.lastIndex, 9) << c.what;
        EXPECT_TRUE(tookLoggedError(QString::fromLatin1(c.error))) << c.what;
    }
}

// The fan strategies place a point's first coordinate over the fan's
// extent, rounded; the frame direction is the line index itself or the
// scan position over the scan axis widened by half a step.
TEST_F(BeamRangeTest, fanStrategiesPlaceTheFirstCoordinateOverTheFan)
{
    float lo = 0.0f, hi = 0.0f;
    range(&lo, &hi);
    // Width and height differ so that a strategy scaling by the wrong side of the picture gives a
    // different pixel.
    const int W = 40, H = 30;
    scene.geometry.width = W;
    scene.geometry.height = H;
    DataMapping &m = scene.mapping;
    m.scanAxisStart = 10.0;
    m.scanAxisEnd = 20.0;
    m.scanAxisStep = 2.0;
    LayerPointPlace point;
    point.lineIndex = 6;
    point.first = lo + 0.3 * (double(hi) - lo);
    point.scanPosition = 14.0;
    const double g1 = (point.first - lo) / (double(hi) - lo);
    const double hs = 2.0 * mappingconstants::roundingAddend;
    // The axis from 10 to 20 with a step of 2 is widened to 9 to 21, so position 14 lies at 5 / 12
    // of it; over 40 pixels that is 16.67, rounded to pixel 17.
    const double g2 = (14.0 - (10.0 - hs)) / (hs + 20.0 - (10.0 - hs));
    for (int mode = 0; mode < 4; ++mode) {
        scene.geometry.layoutMode = mode;
        // Modes 0 and 1 run the frames along x and the fan along y; modes 2 and 3 swap the two.
        // The point lies at 0.3 of the fan, so at pixel 9 of the height or pixel 12 of the width.
        const bool across = mode <= 1;
        QPoint pixel(-9, -9);
        m.valueToPixelJuliett(point, &scene.geometry, &pixel.rx(), &pixel.ry());
        EXPECT_EQ(pixel, across ? QPoint(6, qRound(g1 * H)) : QPoint(qRound(g1 * W), 6)) << mode;
        m.leafPairValueToPixel(point, &scene.geometry, &pixel.rx(), &pixel.ry());
        EXPECT_EQ(pixel, across ? QPoint(qRound(g2 * W), qRound(g1 * H)) : QPoint(qRound(g1 * W), qRound(g2 * H)))
            << mode;
    }
    // Without a fan there is no pixel, and the error is logged.
    m.beamCount = kBeams + 1;
    QPoint pixel(-9, -9);
    m.valueToPixelJuliett(point, &scene.geometry, &pixel.rx(), &pixel.ry());
    EXPECT_EQ(pixel, mappingconstants::noPixel);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("instead of 5")));
    EXPECT_FALSE(hmi::param::ParamSys::isLockedByCurrentThread());
}

// The scan-line strategies place the point's offset plus first coordinate
// over the index axis widened by the profile: by its outer boundaries, or
// by the near and far points of its first and last beams.
TEST_F(BeamRangeTest, scanLineStrategiesPlaceTheOffsetPointOverTheWidenedIndexAxis)
{
    double s0 = 0.0, e0 = 0.0;
    BeamProfile profile;
    {
        ParamLocker locker;
        EncoderAxisConfig *axis =
            static_cast<FileNode *>(fileList()->child(scene.mapping.fileKey))->configRoot()->encoders()->indexAxis();
        // The start is moved to a known value and read back; the assertion after the block stops
        // the test if the axis did not take it, since every expectation below is built on s0.
        axis->start()->setValueFromVariant(-3.0);
        s0 = axis->startValue();
        e0 = axis->stopValue();
        profile = datamapping::profileOf(scene.mapping.fileKey, scene.mapping.scanKey);
    }
    ASSERT_EQ(s0, -3.0);
    const ProfileSegment &a = profile.first();
    const ProfileSegment &b = profile.last();
    // Takes all four end points of the outer beams, because which of them lies furthest out
    // depends on the slant and order of the beams.
    const double nearFarLow = std::min({a.nearPoint.x(), a.farPoint.x(), b.nearPoint.x(), b.farPoint.x()});
    const double nearFarHigh = std::max({a.nearPoint.x(), a.farPoint.x(), b.nearPoint.x(), b.farPoint.x()});
    const int W = 40, H = 30;
    scene.geometry.width = W;
    scene.geometry.height = H;
    scene.record.pixelScale.pixelsPerLine = 2.0f;
    LayerPointPlace point;
    point.lineIndex = 4;
    point.first = 1.5;
    point.offset = 0.75;
    // The line is scaled in float and then moved to the middle of its two pixels before rounding,
    // in the same order of operations as the expectation needs to match: 4 x 2 = 8 is the line's
    // first pixel.
    const int line =
        int(double(float(4) * 2.0f) + 2.0 * mappingconstants::roundingAddend + mappingconstants::roundingAddend);
    const struct
    {
        const char *what;
        void (DataMapping::*strategy)(const LayerPointPlace &, const ViewGeometry &, int *, int *) const;
        double lo, hi;
    } cases[] = {
        {"outer boundaries", &DataMapping::scanGeometryValueToPixel, s0 + profileMinExtent(profile),
         e0 + profileMaxExtent(profile)},
        {"near and far points", &DataMapping::valueToPixelTango, s0 + nearFarLow, e0 + nearFarHigh},
    };
    for (const auto &c : cases) {
        // The point's place is offset plus first coordinate, 0.75 + 1.5 = 2.25, as a share of the
        // widened axis. The pixel is then cut to an int, where the fan strategies above round to
        // the nearest.
        const double g = (0.75 + 1.5 - c.lo) / (c.hi - c.lo);
        for (int mode = 0; mode < 4; ++mode) {
            scene.geometry.layoutMode = mode;
            QPoint pixel(-9, -9);
            (scene.mapping.*c.strategy)(point, scene.geometry, &pixel.rx(), &pixel.ry());
            EXPECT_EQ(pixel, mode <= 1 ? QPoint(line, int(g * H)) : QPoint(int(g * W), line))
                << c.what << " mode " << mode;
        }
    }
    scene.mapping.scanKey = QStringLiteral("absent");
    QPoint pixel;
    // A scan key that the file does not hold makes this strategy throw, where the fan strategies
    // log an error and give noPixel, so callers must be ready for an exception. The check after it
    // shows that the lock is released while the exception unwinds.
    EXPECT_ANY_THROW(scene.mapping.valueToPixelTango(point, scene.geometry, &pixel.rx(), &pixel.ry()));
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
}

} // namespace datamappingbeamrangetest
