// A scan's stop path is the end of its range: the start plus the range.

#include "config/scan/scanconfig.h"
#include "config/scan/scanstoppath.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"

namespace {

using hmi::param::ParamLocker;

class ScanStopPathTest : public ScanFixture
{
protected:
    FixedBeamsSolver solver;
    // Declared after the solver, so it is destroyed first and the installed solver is still alive
    // when it goes.
    ScopedRayPathSolver installed{&solver};
};

TEST_F(ScanStopPathTest, theStopPathFollowsTheStartAndTheRange)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ScanStopPath *stop = nullptr;
    {
        ParamLocker locker;
        // A second stop path beside the scan's own members, with the range and the start added as
        // its dependencies by the test itself.
        stop = new ScanStopPath(scan->element(), QStringLiteral("stopPathUnderTest"), scan);
        stop->addDependency(scan->rangePath());
        stop->addDependency(scan->startPath());
    }
    // From the first row to the second only the start changes, from 10 to 0, so the stop path must
    // follow the start alone, from 60 to 50.
    struct Case
    {
        double start;
        double range;
        double stop;
    } cases[] = {{10, 50, 60}, {0, 50, 50}, {2.5, 20, 22.5}};
    for (const Case &c : cases) {
        {
            ParamLocker locker;
            scan->startPath()->setValue(c.start);
            static_cast<hmi::param::Leaf *>(scan->rangePath())->setValueFromVariant(c.range);
        }
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(stop->value(), c.stop) << c.start << " + " << c.range;
    }
}

} // namespace
