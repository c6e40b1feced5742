// The skip positions of a scan's beams: where each beam meets the part's
// walls in turn along its sound path, up to the end of the scan's range.

#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/probe/probeconfig.h"
#include "config/scan/scanconfig.h"
#include "config/scan/skippositionlists.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "fixedbeamssolver.h"
#include "raysolver.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Swaps in a ray solver with chosen beam angles, appends a beam scan over a part of known
// thickness, and compares the scan's skip positions with plain geometry. The fixture makes the
// part and gives probe A a wedge; each fixture test then sets the rays before it appends its scan.
// The end of the range is read from the scan and the wall is chosen as a fraction of it, so the
// expected counts do not depend on the range a new scan starts with. The last test calls the leg
// arithmetic directly, without a scan.
const double kPi = std::acos(-1.0);

double degrees(double angle)
{
    return angle * kPi / 180.0;
}

class SkipPositionListsTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        ParamLocker locker;
        part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
        setProbeWedgeClass(static_cast<ProbeConfig *>(probeA), WedgeParams::typeName());
    }

    // The cast gives null when the child is absent or of another class, which listed() reports as
    // a failure.
    static SkipPositionLists *listsOf(ScanConfig *scan)
    {
        ParamLocker locker;
        return dynamic_cast<SkipPositionLists *>(scan->element()->child(QStringLiteral("skipPositions")));
    }

    static double axisEnd(ScanConfig *scan)
    {
        ParamLocker locker;
        return static_cast<Leaf *>(scan->element()->child(QStringLiteral("stopPath")))->variantValue().toDouble();
    }

    // Returns an empty result after a failure instead of asserting, because the ASSERT macros only
    // work in functions that return void.
    static QVector<QVector<double>> listed(ScanConfig *scan)
    {
        SkipPositionLists *lists = listsOf(scan);
        if (!lists) {
            ADD_FAILURE() << "the scan has no skip positions";
            return {};
        }
        ParamLocker locker;
        lists->updateIfNeeded();
        EXPECT_FALSE(lists->isDirty());
        return lists->lists();
    }

    // Skip k at (k + 1) legs, up to the end.
    static std::vector<double> expectedSkips(double leg, double end)
    {
        std::vector<double> skips;
        // The bound is inclusive: a leg of 2 and an end of 5 give 2 and 4, and an end of 4 gives
        // the same. The leg must be positive, or the loop would not end.
        for (int k = 1; k * leg <= end; ++k)
            skips.push_back(k * leg);
        return skips;
    }

    RaySolver solver;
    // Declared after the solver it points to, so it is destroyed first and never holds a dead
    // solver.
    ScopedRayPathSolver installed{&solver};
    PartConfig *part = nullptr;
};

TEST_F(SkipPositionListsTest, eachBeamMeetsTheWallsOfAPlateInTurnUpToTheEndOfTheRange)
{
    const std::vector<double> angles{degrees(-30.0), 0.0, degrees(45.0), degrees(70.0)};
    solver.rays = sectorRays(angles);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    const double end = axisEnd(scan);
    ASSERT_GT(end, 0.0);
    // A wall thin enough for several skips of every beam within the range.
    const double thickness = end / 9.5;
    {
        ParamLocker locker;
        ASSERT_TRUE(part->thickness()->setValue(thickness));
    }
    const QVector<QVector<double>> lists = listed(scan);
    ASSERT_EQ(lists.size(), int(angles.size()));
    for (int i = 0; i < lists.size(); ++i) {
        const std::string what = "beam " + std::to_string(i);
        // Straight through the plate at the beam's tilt either way.
        const std::vector<double> expected = expectedSkips(thickness / std::cos(angles[i]), end);
        // With the end at 9.5 thicknesses, the upright beam has 9 skips. At 70 degrees a leg is
        // about 2.92 thicknesses long, which leaves 3.
        ASSERT_GE(expected.size(), 2u) << what;
        ASSERT_EQ(lists[i].size(), int(expected.size())) << what;
        for (int k = 0; k < lists[i].size(); ++k)
            EXPECT_NEAR(lists[i][k], expected[k], 1e-9) << what << " skip " << k;
    }
}

TEST_F(SkipPositionListsTest, theListsFollowTheThicknessOfThePart)
{
    solver.rays = sectorRays({0.0, degrees(20.0)});
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    const double end = axisEnd(scan);
    {
        ParamLocker locker;
        ASSERT_TRUE(part->thickness()->setValue(end / 4.5));
    }
    // Beam 0 is upright, so its leg is the thickness and 4.5 legs hold 4 skips. The half leg keeps
    // the end clear of a skip, where rounding could change the count.
    EXPECT_EQ(listed(scan).value(0).size(), 4);
    {
        ParamLocker locker;
        ASSERT_TRUE(part->thickness()->setValue(end / 2.5));
    }
    // Checked before listed() updates the lists: the write to the thickness alone must mark them
    // out of date.
    EXPECT_TRUE(listsOf(scan)->isDirty());
    EXPECT_EQ(listed(scan).value(0).size(), 2);
}

TEST(SkipPositionListsLegs, aLegThatMeetsNoWallListsNothingAndAThinWallIsBounded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        double leg;
        double end;
        int count;
    } cases[] = {
        {"no number", nan, 100.0, 0},
        {"along the wall", inf, 100.0, 0},
        {"no wall", 0.0, 100.0, 0},
        {"turned back", -10.0, 100.0, 0},
        {"the last skip on the end", 25.0, 100.0, 4},
        {"the end before the first skip", 25.0, 20.0, 0},
        {"a thin wall", 1e-6, 100.0, SkipPositionLists::maxSkipsPerBeam},
    };
    for (const Case &c : cases) {
        const QVector<double> skips = SkipPositionLists::skipsOfLeg(c.leg, c.end);
        EXPECT_EQ(skips.size(), c.count) << c.name;
        for (int k = 0; k < skips.size(); ++k)
            EXPECT_DOUBLE_EQ(skips[k], (k + 1) * c.leg) << c.name << " skip " << k;
    }
}

} // namespace
