// Paths through a flat wedge: the crossing of the contact face against
// Snell's law and Fermat's principle, the hand-computed refraction, the
// straight cases and the paths that cross outside the face.

#include "compute/tfm/contactdelaymodels.h"
#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/wedgecrossing.h"
#include "compute/tfm/wedgedelaymodels.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

double legTime(const QPointF &element, double x, const QPointF &target, double wedge, double part)
{
    const QPointF crossing(x, 0.0);
    return distance2d(element, crossing) / wedge + distance2d(crossing, target) / part;
}

// A refraction whose angles are known: from the wedge at 1 mm/µs with
// sin = 0.25 into the part at 2 mm/µs with sin = 0.5 (30 degrees), the
// element 1 mm above the face, the point 1 mm below it.
const double kWedgeOffset = 0.25 / std::sqrt(0.9375);
const double kPartOffset = std::tan(M_PI / 6.0);
const QPointF kRefractingElement(0.0, -1.0);
const QPointF kRefractedPoint(kWedgeOffset + kPartOffset, 1.0);
const double kRefractedTime = 1.0 / std::sqrt(0.9375) + (1.0 / std::cos(M_PI / 6.0)) / 2.0;

TEST(WedgeCrossingTest, theKnownRefractionCrossesWhereItsAnglesSay)
{
    const Optional<double> x = wedgeCrossing(kRefractingElement, kRefractedPoint, 2.0, 1.0, -50.0, 50.0);
    ASSERT_TRUE(x);
    EXPECT_NEAR(*x, kWedgeOffset, 1e-9);
}

TEST(WedgeCrossingTest, theCrossingObeysSnellsLawAndIsTheQuickestPath)
{
    const struct
    {
        QPointF element;
        QPointF target;
        double part;
        double wedge;
    } cases[] = {
        {{-10.0, -8.0}, {7.0, 15.0}, 5.9, 2.33}, {{-10.0, -8.0}, {7.0, 15.0}, 3.24, 2.33},
        {{12.0, -5.0}, {-3.0, 9.0}, 5.9, 2.33},  {{0.5, -20.0}, {40.0, 2.0}, 5.9, 2.7},
        {{-3.0, -2.0}, {-2.0, 30.0}, 6.3, 1.48},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.x());
        const Optional<double> found = wedgeCrossing(c.element, c.target, c.part, c.wedge, -100.0, 100.0);
        ASSERT_TRUE(found);
        const double x = *found;
        EXPECT_GT(x, std::min(c.element.x(), c.target.x()));
        EXPECT_LT(x, std::max(c.element.x(), c.target.x()));
        const double sinWedge = (x - c.element.x()) / distance2d(c.element, QPointF(x, 0.0));
        const double sinPart = (c.target.x() - x) / distance2d(QPointF(x, 0.0), c.target);
        EXPECT_NEAR(sinWedge / c.wedge, sinPart / c.part, 1e-9);
        const double time = legTime(c.element, x, c.target, c.wedge, c.part);
        EXPECT_LT(time, legTime(c.element, x - 1e-3, c.target, c.wedge, c.part));
        EXPECT_LT(time, legTime(c.element, x + 1e-3, c.target, c.wedge, c.part));
    }
}

TEST(WedgeCrossingTest, theStraightCasesTheFaceBoundsAndDegenerateLegsDecideTheCrossing)
{
    const struct
    {
        const char *what;
        QPointF element;
        QPointF target;
        double part;
        double wedge;
        double faceMin;
        double faceMax;
        bool crosses;
        double x;
    } cases[] = {
        {"element straight above", {2.0, -5.0}, {2.0, 7.0}, 5.9, 2.33, -10.0, 10.0, true, 2.0},
        {"straight above, off the face", {2.0, -5.0}, {2.0, 7.0}, 5.9, 2.33, 3.0, 10.0, true, 2.0},
        {"equal velocities: the straight line", {-4.0, -3.0}, {4.0, 3.0}, 2.0, 2.0, -10.0, 10.0, true, 0.0},
        {"equal velocities, line off the face", {-4.0, -3.0}, {4.0, 3.0}, 2.0, 2.0, 1.0, 10.0, false, 0.0},
        {"refraction off the face", kRefractingElement, kRefractedPoint, 2.0, 1.0, 0.3, 10.0, false, 0.0},
        {"refraction at the face's end", kRefractingElement, kRefractedPoint, 2.0, 1.0, -1.0, 0.26, true, kWedgeOffset},
        {"element not a number", {std::nan(""), -3.0}, {6.0, 4.0}, 5.9, 2.33, -10.0, 10.0, false, 0.0},
        {"span beside the face", {-9.0, -3.0}, {-6.0, 4.0}, 5.9, 2.33, -5.0, 10.0, false, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Optional<double> x = wedgeCrossing(c.element, c.target, c.part, c.wedge, c.faceMin, c.faceMax);
        ASSERT_EQ(bool(x), c.crosses);
        if (c.crosses) {
            EXPECT_NEAR(*x, c.x, 1e-9);
        }
    }
    // An element on the face leaves the slower wedge at once: the kink of
    // the time there is its least, which the solve closes in on.
    const Optional<double> onFace = wedgeCrossing({1.0, 0.0}, {6.0, 4.0}, 5.9, 2.33, -10.0, 10.0);
    ASSERT_TRUE(onFace);
    EXPECT_NEAR(*onFace, 1.0, kCrossingTolerance);
}

TEST(WedgeDelayModelsTest, theDirectModelTimesTheRefractedPathBothWays)
{
    const TfmElementSet elements = tfm_test::fullSet({kRefractingElement});
    const auto model = makeDelayModel(true, PathLegs({2.0, 2.0}, 1.0), 0.0, -10.0, 10.0, 1.0, &elements);
    ASSERT_TRUE(dynamic_cast<const WedgeDelayModel2 *>(model.get()));
    const ElementTimes times = model->elementTravelTimes(kRefractedPoint).at(0);
    EXPECT_NEAR(times.transmit, kRefractedTime, 1e-9);
    EXPECT_NEAR(times.receive, kRefractedTime, 1e-9);
}

TEST(WedgeDelayModelsTest, aModelOfOneVelocityThroughoutTimesTheStraightLines)
{
    // With the wedge as fast as the part the paths are the contact paths
    // of the same unfolding, started above the face.
    const double T = 6.0;
    const QPointF element(-2.0, -3.0);
    const QPointF point(5.0, 2.0);
    const struct
    {
        int legs;
        QPointF transmitTarget;
        QPointF receiveTarget;
    } cases[] = {
        {2, point, point},
        {4, reflectDepth({point, T}), reflectDepth({point, T})},
        {5, reflectDepth({point, T}), reflectDepthBeyond({point, T})},
        {6, reflectDepthBeyond({point, T}), reflectDepthBeyond({point, T})},
        {7, reflectDepthScaled({point, T}), reflectDepthBeyond({point, T})},
    };
    const TfmElementSet elements = tfm_test::fullSet({element});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.legs);
        const auto model = makeDelayModel(true, PathLegs(std::vector<double>(std::size_t(c.legs), 3.0), 3.0), T, -50.0,
                                          50.0, 1.0, &elements);
        const ElementTimes times = model->elementTravelTimes(point).at(0);
        EXPECT_NEAR(times.transmit, distance2d(element, c.transmitTarget) / 3.0, 1e-9);
        EXPECT_NEAR(times.receive, distance2d(element, c.receiveTarget) / 3.0, 1e-9);
    }
}

TEST(WedgeDelayModelsTest, theBackWallModelRefractsTowardTheImageAndTurnsAtTheWall)
{
    // Straight below the element: down through 2 mm of wedge at 1, the
    // 5 mm to the wall at 4, back up the 3 mm to the point at 2; the way
    // back straight up at the third velocity.
    const TfmElementSet elements = tfm_test::fullSet({QPointF(1.0, -2.0)});
    const auto model = makeDelayModel(true, PathLegs({4.0, 2.0, 8.0}, 1.0), 5.0, -10.0, 10.0, 1.0, &elements);
    const ElementTimes times = model->elementTravelTimes(QPointF(1.0, 2.0)).at(0);
    EXPECT_NEAR(times.transmit, 2.0 + 5.0 / 4.0 + 3.0 / 2.0, 1e-12);
    EXPECT_NEAR(times.receive, 2.0 + 2.0 / 8.0, 1e-12);
}

TEST(WedgeDelayModelsTest, aLegOffTheFaceHasNoPathAndNeitherHasAnyPairUsingIt)
{
    // The known refraction lands at x = 0.258; a face from 0.3 misses it.
    const TfmElementSet elements = tfm_test::fullSet({kRefractingElement, QPointF(0.5, -1.0)});
    const auto model = makeDelayModel(true, PathLegs({2.0, 2.0}, 1.0), 0.0, 0.3, 10.0, 10.0, &elements);
    const QVector<ElementTimes> times = model->elementTravelTimes(kRefractedPoint);
    EXPECT_EQ(times.at(0).transmit, TfmDelayModel::noPathTime);
    EXPECT_EQ(times.at(0).receive, TfmDelayModel::noPathTime);
    EXPECT_GT(times.at(1).transmit, 0.0);
    const TfmGridPoint point{0, 0, kRefractedPoint, 1};
    const auto table = model->computeDelays({point}, nullptr, true);
    // Pairs (0,0), (0,1), (1,0), (1,1): only the second element's own pair
    // has a path.
    ASSERT_EQ(table->cols(), 4);
    EXPECT_EQ((*table)(0, 0), -1);
    EXPECT_EQ((*table)(0, 1), -1);
    EXPECT_EQ((*table)(0, 2), -1);
    EXPECT_EQ((*table)(0, 3), qint16(std::trunc(20.0 * times.at(1).transmit)));
}

} // namespace
