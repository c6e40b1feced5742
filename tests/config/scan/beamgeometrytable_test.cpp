// A scan's beam geometry table: its beam profile drawn from the laws (one
// segment per beam from the start of the sound path to its stop), the
// regular columns of an FMC scan's region of interest, the profile's
// extents, and the beams the calibration gates read of it.

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/fmc/fmcscanparams.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/probeparamref.h"
#include "config/scan/profileextent.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanconfig.h"
#include "config/scan/segmentfieldextremeleaves.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "fixedbeamssolver.h"
#include "raysolver.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Beams entering at x = 0, 1, ... straight down.
std::vector<Ray> linearRays(int count)
{
    // The second point gives only a direction: the tests expect the start and stop of the sound
    // path, not these 10 units, to set how far a segment reaches. A count of 0 gives no rays.
    std::vector<Ray> rays;
    for (int i = 0; i < count; ++i)
        rays.push_back({Point3D(i, 0, 0), Point3D(i, 0, 10)});
    return rays;
}

void expectPoint(const Point3D &actual, const Point3D &expected, const std::string &what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-9) << what << " coordinate " << k;
}

class BeamGeometryTableTest : public ScanFixture
{
protected:
    // Null when the child is missing or of another type, so callers check the result before use.
    // The lock covers only the lookup.
    static ProbeDependentArrayParam *tableOf(ScanConfig *scan)
    {
        ParamLocker locker;
        return dynamic_cast<ProbeDependentArrayParam *>(scan->element()->child(QStringLiteral("beamGeometryTable")));
    }

    // Takes no lock, so the caller must hold one. The cast is unchecked: the name has to be that
    // of an existing leaf.
    static Leaf *member(ScanConfig *scan, const char *name)
    {
        return static_cast<Leaf *>(scan->element()->child(QLatin1String(name)));
    }

    static double number(ScanConfig *scan, const char *name)
    {
        ParamLocker locker;
        return member(scan, name)->variantValue().toDouble();
    }

    static ProbeConfig *receivingProbeOf(ScanConfig *scan)
    {
        ParamLocker locker;
        return scan->probeNameRx()->target();
    }

    // Brought up to date; fails the test while the table stays dirty.
    static BeamProfile profileOf(ScanConfig *scan)
    {
        ProbeDependentArrayParam *table = tableOf(scan);
        // A fatal assertion returns from its function without a value, which this function can't
        // do. Inside the lambda it records the failure and leaves only the lambda, so the null
        // check after it is still needed.
        [&] { ASSERT_TRUE(table); }();
        if (!table)
            return BeamProfile();
        // Some tests call this while they hold the lock themselves, to read a profile in the
        // middle of a transaction, so it relies on the lock being nestable.
        ParamLocker locker;
        table->updateIfNeeded();
        EXPECT_FALSE(table->isDirty()) << table->errorText().toStdString();
        return table->profile();
    }

    // A scan of the type in a configuration of its own, its probe A with
    // the elements and a wedge.
    template <typename T>
    ScanConfig *scanIn(const QString &configuration, unsigned elements)
    {
        // The probe gets its elements and its wedge before the scan is appended, so the scan is
        // created against the finished probe. The lock is released before appendScan().
        ScanList *list = addConfiguration(configuration);
        {
            ParamLocker locker;
            auto *probe = static_cast<ProbeConfig *>(
                list->parentParam()->child(QStringLiteral("probes"))->child(QStringLiteral("A")));
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(elements);
            static_cast<Leaf *>(probe->child(QStringLiteral("elementPitchDim1")))->setValueFromVariant(0.6);
            setProbeWedgeClass(probe, WedgeParams::typeName());
        }
        return appendScan<T>(list)->scanParameters();
    }

    // Must be declared before the object that installs it: members are destroyed in reverse order,
    // so the installation ends while the solver still exists.
    RaySolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(BeamGeometryTableTest, eachBeamCoversItsAxisFromTheStartToTheStopOfTheSoundPath)
{
    // The three linear beams lie at x = 0, 1 and 2, and the extents add half a spacing at each
    // end, giving -0.5 to 2.5. A single beam has no neighbour to take a spacing from, so a fixed
    // half width stands in for it.
    struct Case
    {
        const char *name;
        std::vector<Ray> rays;
        double minExtent;
        double maxExtent;
    } cases[] = {
        {"linear", linearRays(3), -0.5, 2.5},
        {"sector", sectorRays({-0.2, 0.0, 0.2}), 0.0, 0.0},
        {"single beam", linearRays(1), -ProbeDependentArrayParam::singleBeamHalfWidth,
         ProbeDependentArrayParam::singleBeamHalfWidth},
    };
    for (const Case &c : cases) {
        // Set before the scan is made, because the table takes its laws from the solver when it is
        // computed.
        solver.rays = c.rays;
        ScanConfig *scan =
            scanIn<BeamScan>(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')), 16);
        {
            ParamLocker locker;
            ASSERT_TRUE(member(scan, "startPath")->setValueFromVariant(2.0)) << c.name;
        }
        // Both paths are read back rather than assumed, as the stop follows from other values of
        // the scan.
        const double start = number(scan, "startPath");
        const double stop = number(scan, "stopPath");
        ASSERT_GT(stop, start) << c.name;
        const BeamProfile profile = profileOf(scan);
        ASSERT_EQ(profile.size(), int(c.rays.size())) << c.name;
        for (int i = 0; i < profile.size(); ++i) {
            const Ray &ray = c.rays[i];
            // Normalised, so that start and stop are lengths along the beam. For the linear beam
            // at x = 1 with a start of 2, the near point is (1, 0, 2).
            const Point3D direction = (ray.towards - ray.start).normalized();
            const std::string what = std::string(c.name) + " beam " + std::to_string(i);
            expectPoint(profile[i].nearPoint, ray.start + start * direction, what + " near");
            expectPoint(profile[i].farPoint, ray.start + stop * direction, what + " far");
        }
        EXPECT_DOUBLE_EQ(profileMinExtent(profile), c.minExtent) << c.name;
        EXPECT_DOUBLE_EQ(profileMaxExtent(profile), c.maxExtent) << c.name;
    }
}

TEST_F(BeamGeometryTableTest, aTfmScanDrawsItsProfileFromThePairsOfAnElementWithItself)
{
    // Three elements give 3 x 3 transmit and receive pairs. An element pairs with itself at
    // indices 0, 4 and 8, whose rays start at x = 0, 4 and 8, hence 4 * i. With a spacing of 4,
    // the extents reach 2 beyond the outer segments, to -2 and 10.
    solver.rays = linearRays(9);
    ScanConfig *scan = scanIn<TfmScan>(QStringLiteral("tfm"), 3);
    ASSERT_EQ(number(scan, "usableElementCountTx"), 3);
    const BeamProfile profile = profileOf(scan);
    ASSERT_EQ(profile.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(profile[i].nearPoint.x(), 4.0 * i, 1e-9) << i;
    EXPECT_DOUBLE_EQ(profileMinExtent(profile), -2.0);
    EXPECT_DOUBLE_EQ(profileMaxExtent(profile), 10.0);
}

TEST_F(BeamGeometryTableTest, anFmcScanHasOneVerticalColumnPerColumnOfItsRegionOfInterest)
{
    // The solver is given no rays here: the columns come from the region of interest and not from
    // the laws.
    ScanConfig *scan = scanIn<FmcScan>(QStringLiteral("fmc"), 64);
    auto *fmc = dynamic_cast<FmcScanParams *>(scan);
    ASSERT_TRUE(fmc);
    const BeamProfile profile = profileOf(scan);
    ParamLocker locker;
    TfmConfig *tfm = fmc->tfm();
    const int columns = tfm->roiIndexPointCount();
    // One column alone would leave the spacing check below without anything to compare.
    ASSERT_GT(columns, 1);
    ASSERT_EQ(profile.size(), columns);
    const double pitch = tfm->roiIndexResolution()->value();
    for (int i = 0; i < columns; ++i) {
        const ProfileSegment &column = profile[i];
        EXPECT_NEAR(column.nearPoint.x() - profile[0].nearPoint.x(), i * pitch, 1e-9) << i;
        EXPECT_EQ(column.farPoint.x(), column.nearPoint.x()) << i;
        EXPECT_EQ(column.nearPoint.z(), tfm->roiMinDepth()->value()) << i;
        EXPECT_EQ(column.farPoint.z(), tfm->roiMaxDepth()->value()) << i;
        EXPECT_EQ(column.axisAngle, 0.0) << i;
    }
    // The width is columns * pitch, not (columns - 1) * pitch, since half a pitch is added on each
    // side. Three columns at a pitch of 1 span 2 between their centres and 3 in all.
    EXPECT_NEAR(profileMaxExtent(profile) - profileMinExtent(profile), columns * pitch, 1e-9);

    // The gates count the columns as the scan's beams.
    EXPECT_EQ(fmc->gateBeamTotal(), columns);

    // A finer grid gives more columns.
    ASSERT_TRUE(tfm->roiIndexResolution()->setValue(pitch / 2));
    const int finer = tfm->roiIndexPointCount();
    ASSERT_GT(finer, columns);
    ProbeDependentArrayParam *table = tableOf(scan);
    // Checked before the update, to show that the edit of the resolution reached the table by
    // itself.
    EXPECT_TRUE(table->isDirty());
    table->updateIfNeeded();
    EXPECT_EQ(table->profile().size(), finer);
}

TEST_F(BeamGeometryTableTest, anFmcScanWhoseProbeHasNoWedgeIsMadeAndItsTableSaysWhy)
{
    ScanConfig *scan = appendScan<FmcScan>()->scanParameters();
    ProbeDependentArrayParam *table = tableOf(scan);
    ASSERT_TRUE(table);
    ParamLocker locker;
    // A list that has lost the probe's wedge.
    ProbeConfig *probe = scan->probeNameTx()->target();
    // The wedge is taken away after the scan exists, so the failure arises in the table's update.
    // That update doesn't throw: it leaves the table dirty and puts the reason in its error text,
    // and the table still counts as valid.
    probe->wedgeList()->remove(probe->wedge());
    table->updateIfNeeded();
    EXPECT_TRUE(table->isDirty());
    EXPECT_TRUE(table->errorText().contains(QLatin1String("The probe A has no wedge")))
        << table->errorText().toStdString();
    EXPECT_TRUE(table->isValid());
}

TEST_F(BeamGeometryTableTest, theProfileFollowsTheLawsAndTheSoundPath)
{
    solver.rays = linearRays(2);
    ScanConfig *scan = scanIn<BeamScan>(QStringLiteral("follow"), 16);
    ASSERT_EQ(profileOf(scan).size(), 2);

    // Other laws, taken when the beam records are computed again.
    solver.rays = linearRays(4);
    {
        ParamLocker locker;
        // Assigning the solver's rays notifies nobody. This edit of a value the laws depend on is
        // what makes the table dirty, so that the next read fetches the four new rays.
        ASSERT_TRUE(member(scan, "firstActiveElementTx")->setValueFromVariant(1));
        EXPECT_TRUE(tableOf(scan)->isDirty());
    }
    ASSERT_EQ(profileOf(scan).size(), 4);

    {
        ParamLocker locker;
        ASSERT_TRUE(member(scan, "startPath")->setValueFromVariant(3.0));
    }
    EXPECT_NEAR(profileOf(scan).first().nearPoint.z(), 3.0, 1e-9);
    {
        ParamLocker locker;
        ASSERT_TRUE(member(scan, "rangePath")->setValueFromVariant(7.0));
    }
    EXPECT_NEAR(profileOf(scan).first().farPoint.z(), number(scan, "stopPath"), 1e-9);
    // The stop is the start plus the range, 3 + 7, so the edit of the range moves the far end of
    // the beams and leaves the near end.
    EXPECT_NEAR(number(scan, "stopPath"), 10.0, 1e-9);
}

TEST_F(BeamGeometryTableTest, aScanWithoutBeamsHasAnEmptyProfile)
{
    ScanConfig *scan = scanIn<BeamScan>(QStringLiteral("empty"), 16);
    EXPECT_TRUE(profileOf(scan).isEmpty());
    EXPECT_EQ(profileMinExtent(BeamProfile()), 0.0);
    EXPECT_EQ(profileMaxExtent(BeamProfile()), 0.0);
    auto *extended = dynamic_cast<ExtendedScanConfig *>(scan);
    ASSERT_TRUE(extended);
    // Starts with one entry, so the check that it ends up empty proves the call clears what the
    // caller passed in.
    BeamGeometryList beams{BeamGeometry()};
    EXPECT_TRUE(extended->beamGeometry(&beams)) << "an empty table is up to date";
    EXPECT_TRUE(beams.isEmpty());
}

TEST_F(BeamGeometryTableTest, aSingleBeamIsHalfAnIndexStepWideInATwoAxisSetUp)
{
    solver.rays = linearRays(1);
    ScanList *list = addConfiguration(QStringLiteral("encoded"));
    EncodersConfig *encoders = nullptr;
    {
        ParamLocker locker;
        // The encoders are in the configuration before the scan is appended. The step of 3 is set
        // while the set-up still has a single axis, which lets the next check show that it is
        // ignored there.
        encoders = new EncodersConfig(list->parentParam(), QStringLiteral("encoders"));
        ASSERT_TRUE(encoders->indexAxis()->step()->setValue(3.0));
    }
    ScanConfig *scan = appendScan<BeamScan>(list)->scanParameters();
    const double half = ProbeDependentArrayParam::singleBeamHalfWidth;
    EXPECT_DOUBLE_EQ(profileMaxExtent(profileOf(scan)), half) << "a single axis ignores the index step";
    {
        ParamLocker locker;
        // Only the set-up changes here, not the step or the laws, so the new width shows that the
        // table watches this value too.
        ASSERT_TRUE(encoders->setup()->setValueFromVariant(2u));
        ASSERT_TRUE(encoders->isTwoAxisSetup());
    }
    EXPECT_DOUBLE_EQ(profileMaxExtent(profileOf(scan)), half * 3.0);
    EXPECT_DOUBLE_EQ(profileMinExtent(profileOf(scan)), -half * 3.0);
}

TEST_F(BeamGeometryTableTest, theGatesReadEachBeamsAxisAndBoundaries)
{
    solver.rays = linearRays(3);
    ScanConfig *scan = scanIn<BeamScan>(QStringLiteral("gates"), 16);
    auto *extended = dynamic_cast<ExtendedScanConfig *>(scan);
    ASSERT_TRUE(extended);
    // Read first to bring the table up to date, as beamGeometry() is then expected to succeed.
    const BeamProfile profile = profileOf(scan);
    BeamGeometryList beams;
    ASSERT_TRUE(extended->beamGeometry(&beams));
    ASSERT_EQ(beams.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The gates work in a plane: the point's second coordinate is the depth z, and y is
        // dropped. The half width is half the spacing of 1 between neighbouring beams.
        EXPECT_EQ(beams[i].start, QPointF(i, profile[i].nearPoint.z())) << i;
        EXPECT_EQ(beams[i].end, QPointF(i, profile[i].farPoint.z())) << i;
        EXPECT_DOUBLE_EQ(beams[i].halfWidth(), 0.5) << i;
    }
}

TEST_F(BeamGeometryTableTest, aRefusedTransactionRestoresTheProfile)
{
    solver.rays = linearRays(2);
    ScanConfig *scan = scanIn<BeamScan>(QStringLiteral("refused"), 16);
    {
        ParamLocker locker;
        ASSERT_TRUE(member(scan, "startPath")->setValueFromVariant(1.0));
    }
    // Confirms the committed state, so that the value compared after the refusal is known to have
    // been there before.
    ASSERT_NEAR(profileOf(scan).first().nearPoint.z(), 1.0, 1e-9);
    {
        ParamLocker locker;
        ASSERT_TRUE(member(scan, "startPath")->setValueFromVariant(4.0));
        // This read matters: it computes the table from the pending value. Without it the table
        // would never have held the refused profile, and the last check would show nothing about
        // restoring it.
        EXPECT_NEAR(profileOf(scan).first().nearPoint.z(), 4.0, 1e-9);
        hmi::param::ParamSys::rejectPendingChanges();
    }
    ASSERT_NEAR(number(scan, "startPath"), 1.0, 1e-9);
    EXPECT_NEAR(profileOf(scan).first().nearPoint.z(), 1.0, 1e-9);
}

TEST_F(BeamGeometryTableTest, anFmcProfileFollowsTheReceivingWedgeAndItsPosition)
{
    // Each change moves the region's first column, at x before the change,
    // to where the case expects it.
    struct Case
    {
        const char *name;
        // Returns whether the edit was accepted, so that a refused value fails the test at once
        // and isn't taken for a profile that failed to move.
        std::function<bool(ProbeConfig *)> change;
        // Maps the first column's old x to its new one. The offset cases shift it, while the
        // rotation ignores the old x and gives a fixed place.
        std::function<double(double)> expected;
    } cases[] = {
        {"wedge_geometry",
         [](ProbeConfig *probe) { return probe->wedge()->xOffset()->setValue(WedgeParams::initialXOffset + 4.0); },
         [](double x) { return x + 4.0; }},
        {"replaced_wedge",
         [](ProbeConfig *probe) {
             // The new wedge is another object, so the profile has to follow the probe's current
             // wedge and not the one it was first drawn through.
             setProbeWedgeClass(probe, WedgeParams::typeName());
             return probe->wedge()->xOffset()->setValue(WedgeParams::initialXOffset - 3.0);
         },
         [](double x) { return x - 3.0; }},
        // A quarter turn of the position takes the region's first column
        // onto the other axis, under the wedge's exit point.
        {"wedge_rotation",
         [](ProbeConfig *probe) {
             WedgePositionParams::RotationZ *turn = probe->wedgePosition()->rotationZ();
             return turn->setValue(turn->value() + 90.0);
         },
         [](double) { return WedgeParams::initialXOffset; }},
    };
    for (const Case &c : cases) {
        ScanConfig *scan = scanIn<FmcScan>(QString::fromLatin1(c.name), 16);
        ProbeConfig *probe = receivingProbeOf(scan);
        ASSERT_TRUE(probe) << c.name;
        const BeamProfile before = profileOf(scan);
        ASSERT_FALSE(before.isEmpty()) << c.name;
        {
            ParamLocker locker;
            ASSERT_TRUE(c.change(probe)) << c.name;
            // Asked before anything reads the profile, since the read would clear the flag.
            EXPECT_TRUE(tableOf(scan)->isDirty()) << c.name;
        }
        const BeamProfile moved = profileOf(scan);
        ASSERT_EQ(moved.size(), before.size()) << c.name;
        const double first = c.expected(before.first().nearPoint.x());
        EXPECT_NEAR(moved.first().nearPoint.x(), first, 1e-6) << c.name;
        // The region must move as a whole: the distance from its first to its last column stays
        // the same in all three cases, the rotation included.
        EXPECT_NEAR(moved.last().nearPoint.x() - moved.first().nearPoint.x(),
                    before.last().nearPoint.x() - before.first().nearPoint.x(), 1e-6)
            << c.name;
    }
}

// A refused transaction that moved the FMC profile, read while it stood,
// leaves the profile as it was committed: the frames it is drawn through
// are computed again from the restored values.
TEST_F(BeamGeometryTableTest, aRefusedChangeOfTheReceivingWedgeOrItsPositionRestoresTheFmcProfile)
{
    struct Case
    {
        const char *name;
        std::function<bool(ProbeConfig *)> change;
    } cases[] = {
        {"refused_turn",
         [](ProbeConfig *probe) {
             WedgePositionParams::RotationZ *turn = probe->wedgePosition()->rotationZ();
             return turn->setValue(turn->value() + 90.0);
         }},
        {"refused_wedge_offset",
         [](ProbeConfig *probe) { return probe->wedge()->xOffset()->setValue(WedgeParams::initialXOffset + 4.0); }},
        {"refused_replaced_wedge",
         [](ProbeConfig *probe) {
             setProbeWedgeClass(probe, WedgeParams::typeName());
             return probe->wedge()->xOffset()->setValue(WedgeParams::initialXOffset - 3.0);
         }},
    };
    // Compares exactly, without a tolerance, as the same inputs computed again must give the same
    // numbers. The size check leaves the lambda on failure, which keeps the indexing below in
    // range.
    const auto expectSame = [](const BeamProfile &actual, const BeamProfile &expected, const std::string &what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (int i = 0; i < actual.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(actual[i].nearPoint[k], expected[i].nearPoint[k]) << what << " column " << i;
                EXPECT_EQ(actual[i].farPoint[k], expected[i].farPoint[k]) << what << " column " << i;
            }
        }
    };
    for (const Case &c : cases) {
        ScanConfig *scan = scanIn<FmcScan>(QString::fromLatin1(c.name), 16);
        ProbeConfig *probe = receivingProbeOf(scan);
        ASSERT_TRUE(probe) << c.name;
        const BeamProfile committed = profileOf(scan);
        ASSERT_FALSE(committed.isEmpty()) << c.name;
        {
            ParamLocker locker;
            ASSERT_TRUE(c.change(probe)) << c.name;
            const BeamProfile moved = profileOf(scan);
            ASSERT_FALSE(moved.isEmpty()) << c.name;
            // Makes sure the pending change really reached the profile. If it hadn't moved, the
            // comparison after the refusal would pass without testing anything.
            ASSERT_GT(std::abs(moved.first().nearPoint.x() - committed.first().nearPoint.x()), 1.0) << c.name;
            // Called inside the lock's scope, while the changes are still pending.
            hmi::param::ParamSys::rejectPendingChanges();
        }
        expectSame(profileOf(scan), committed, c.name);
    }
}

TEST_F(BeamGeometryTableTest, anFmcProfileFollowsTheWedgeThatReplacedTheFirst)
{
    ScanConfig *scan = scanIn<FmcScan>(QStringLiteral("second_wedge"), 16);
    ProbeConfig *probe = nullptr;
    {
        ParamLocker locker;
        probe = scan->probeNameRx()->target();
        setProbeWedgeClass(probe, WedgeParams::typeName());
    }
    // The read between the replacement and the edit leaves the table clean against the second
    // wedge. The edit below must then make it dirty by itself, which shows that the new wedge is
    // watched. The expected shift of 1.5 also relies on a new wedge starting at the initial
    // offset.
    const double x = profileOf(scan).first().nearPoint.x();
    {
        ParamLocker locker;
        ASSERT_TRUE(probe->wedge()->xOffset()->setValue(WedgeParams::initialXOffset + 1.5));
    }
    EXPECT_NEAR(profileOf(scan).first().nearPoint.x(), x + 1.5, 1e-6);
}

} // namespace

namespace {

// The depth the beams span: the shallowest near point and the deepest far
// point over the profile; a profile without beams keeps the last depths and
// the leaves try again on the next read.
TEST_F(BeamGeometryTableTest, theDepthExtremesFollowTheProfileAndAreKeptWithoutBeams)
{
    // The steepest tilt gives the shallowest near point and the smallest tilt the deepest far
    // point. With a start of 2 the nearest depth is 2 * cos(0.4), about 1.84, and the farthest is
    // the stop times cos(0.1).
    solver.rays = sectorRays({-0.4, 0.1, 0.3});
    ScanConfig *scan = scanIn<BeamScan>(QStringLiteral("depths"), 16);
    {
        ParamLocker locker;
        ASSERT_TRUE(member(scan, "startPath")->setValueFromVariant(2.0));
    }
    const double start = number(scan, "startPath");
    const double stop = number(scan, "stopPath");
    EXPECT_NEAR(number(scan, "nearestDepth"), start * std::cos(0.4), 1e-9);
    EXPECT_NEAR(number(scan, "farthestDepth"), stop * std::cos(0.1), 1e-9);

    solver.rays.clear();
    {
        ParamLocker locker;
        // Clearing the rays goes unnoticed by the table, so an edit is needed to have the laws
        // computed again, this time without beams.
        ASSERT_TRUE(member(scan, "firstActiveElementTx")->setValueFromVariant(1));
    }
    ASSERT_TRUE(profileOf(scan).isEmpty());
    ParamLocker locker;
    for (const char *key : {"nearestDepth", "farthestDepth"}) {
        SCOPED_TRACE(key);
        auto *extreme = dynamic_cast<SegmentFieldExtremeLeaf *>(member(scan, key));
        ASSERT_NE(extreme, nullptr);
        const double kept = std::strcmp(key, "nearestDepth") == 0 ? start * std::cos(0.4) : stop * std::cos(0.1);
        EXPECT_NEAR(extreme->value(), kept, 1e-9);
        // Asked after the value was read: the leaf returned the kept depth but didn't settle on
        // it, so the depths follow again once there are beams.
        EXPECT_TRUE(extreme->isDirty());
    }
}

} // namespace
