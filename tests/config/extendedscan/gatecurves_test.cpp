// Where gates cross the beams of a scan, and the samples of those points.

#include "config/extendedscan/gatecurves.h"

#include "common/paramtreefixture.h"
#include "fakescancontext.h"

#include <memory>

namespace {

// Gives each test a made-up scan placed under the tree's root, while the beams come from the test
// itself as plain segments. The results are compared with points and samples worked out by hand.
// The scan object deletes none of its nodes, which hang in the tree.
class GateCurvesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        scan = std::make_unique<FakeScanContext>(new hmi::param::Param(root(), QStringLiteral("scan")));
    }

    std::unique_ptr<FakeScanContext> scan;
};

TEST_F(GateCurvesTest, aSamplePastTheBeamIsItsLastAndAPointAtTheOriginHasNone)
{
    // The last beam has no length, so no fraction along it can be formed and its point gets -1.
    const BeamSegments beams{QLineF(0, 0, 0, 10), QLineF(5, 0, 5, 10), QLineF(8, 0, 8, 10), QLineF(9, 2, 9, 2)};
    struct Case
    {
        const char *what;
        GatePoints points;
        QVector<int> samples;
    };
    // A sample is the distance along the beam over its length, times 100, rounded: 0.15 of 10
    // gives 1.5 and so 2.
    const Case cases[] = {
        {"the end of the beam gives n - 1, not n", {{0, 10}, {5, 10}, {8, 10}, {9, 2}}, {99, 99, 99, -1}},
        {"halves go up", {{0, 0.05}, {5, 0.15}, {8, 5}, {9, 2}}, {1, 2, 50, -1}},
        {"the point (0, 0) has no sample", {{0, 0}, {5, 0}, {8, 0}}, {-1, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sampleListFromScan(*scan, beams, c.points, 100), c.samples);
    }
}

TEST_F(GateCurvesTest, theCurvesCrossTheBeamsAtAFractionOrADepth)
{
    const BeamSegments beams{QLineF(0, 0, 0, 10), QLineF(10, 0, 10, 20), QLineF(20, 0, 30, 5)};
    // 7 - 2 = 5 is half the first beam's length of 10, and the other beams are cut at the same
    // half: (10, 10) and (25, 2.5).
    EXPECT_EQ(rangeFromScanA(*scan, beams, 2.0, 7.0), (GatePoints{{0, 5}, {10, 10}, {25, 2.5}}));
    EXPECT_TRUE(rangeFromScanA(*scan, beams, 2.0, 13.0).isEmpty()) << "past the first beam";
    EXPECT_TRUE(rangeFromScanA(*scan, beams, 2.0, 1.0).isEmpty()) << "before the origin";
    EXPECT_EQ(rangeFromScanC(*scan, beams, 8.0), (GatePoints{{0, 8}, {10, 8}})) << "the short beam gives none";
    EXPECT_EQ(rangeFromScanD(*scan, beams, 8.0), (GatePoints{{0, 8}, {10, 8}, {30, 5}}))
        << "the short beam gives its end";
    EXPECT_EQ(rangeFromScanD(*scan, {QLineF(0, 10, 0, 20)}, 8.0), (GatePoints{{0, 10}}))
        << "a beam below the depth gives its start";
}

} // namespace
