// The travel times of the contact delay models on hand-computed paths: the
// straight path in one medium, the back-wall reflection found on the line to
// the mirror image, and the unfolded paths of four to seven segments.

#include "compute/tfm/contactdelaymodels.h"
#include "compute/tfm/delaymodelfactory.h"
#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct ContactCase
{
    const char *what;
    std::vector<double> velocities;
    QPointF element;
    QPointF point;
    double thickness;
    double transmit;
    double receive;
};

TEST(ContactDelayModelsTest, theTimesOfOneElementFollowTheUnfoldedPaths)
{
    const double T = 5.0;
    const ContactCase cases[] = {
        {"straight, one velocity each way", {5.0, 2.5}, {0.0, 0.0}, {3.0, 4.0}, 0.0, 1.0, 2.0},
        {"straight from an element off the origin", {2.0, 4.0}, {7.0, 0.0}, {1.0, 8.0}, 0.0, 5.0, 2.5},
        {"straight below the element", {1.0, 1.0}, {2.0, 0.0}, {2.0, 6.5}, 0.0, 6.5, 6.5},
        // Out to the wall at x = 2.5 (on the line to the image (4, 8)), up
        // to the point; back straight.
        {"back wall on the way out",
         {1.0, 2.0, 4.0},
         {0.0, 0.0},
         {4.0, 2.0},
         T,
         std::sqrt(31.25) / 1.0 + std::sqrt(11.25) / 2.0,
         std::sqrt(20.0) / 4.0},
        {"back wall below the element", {1.0, 2.0, 4.0}, {4.0, 0.0}, {4.0, 2.0}, T, 5.0 + 3.0 / 2.0, 2.0 / 4.0},
        // Image (6, 8): 10 mm away, both ways at the first velocity.
        {"back wall both ways", {5.0, 3.0, 3.0, 2.0}, {0.0, 0.0}, {6.0, 2.0}, T, 2.0, 2.0},
        // Images (6, 8) and (6, 12).
        {"back wall out, wall and surface back",
         {5.0, 1.0, 1.0, 1.0, 1.0},
         {0.0, 0.0},
         {6.0, 2.0},
         T,
         2.0,
         std::sqrt(180.0) / 5.0},
        {"wall and surface both ways",
         {4.0, 1.0, 1.0, 1.0, 1.0, 1.0},
         {0.0, 0.0},
         {6.0, 2.0},
         T,
         std::sqrt(180.0) / 4.0,
         std::sqrt(180.0) / 4.0},
        // Images (6, 18) and (6, 12).
        {"three reflections out, two back",
         {2.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
         {0.0, 0.0},
         {6.0, 2.0},
         T,
         std::sqrt(360.0) / 2.0,
         std::sqrt(180.0) / 2.0},
    };
    for (const ContactCase &c : cases) {
        SCOPED_TRACE(c.what);
        const TfmElementSet elements = tfm_test::fullSet({c.element});
        const std::unique_ptr<TfmDelayModel> model =
            makeDelayModel(false, PathLegs(c.velocities), c.thickness, 0.0, 0.0, 1.0, &elements);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->legCount(), int(c.velocities.size()));
        const QVector<ElementTimes> times = model->elementTravelTimes(c.point);
        ASSERT_EQ(times.size(), 1);
        EXPECT_NEAR(times.at(0).transmit, c.transmit, 1e-12);
        EXPECT_NEAR(times.at(0).receive, c.receive, 1e-12);
    }
}

TEST(ContactDelayModelsTest, theImagesMirrorThePointAtTheBackWallAndTheSurface)
{
    const struct
    {
        PointAtDepth at;
        QPointF once, beyond, scaled;
    } cases[] = {
        {{{3.0, 1.5}, 4.0}, {3.0, 6.5}, {3.0, 9.5}, {3.0, 14.5}},
        {{{-2.0, 0.0}, 4.0}, {-2.0, 8.0}, {-2.0, 8.0}, {-2.0, 16.0}},
        {{{0.5, 4.0}, 4.0}, {0.5, 4.0}, {0.5, 12.0}, {0.5, 12.0}}, // on the plane
        {{{1.0, 6.0}, 4.0}, {1.0, 2.0}, {1.0, 14.0}, {1.0, 10.0}}, // beyond it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.point.y());
        EXPECT_EQ(reflectDepth(c.at), c.once);
        EXPECT_EQ(reflectDepthBeyond(c.at), c.beyond);
        EXPECT_EQ(reflectDepthScaled(c.at), c.scaled);
    }
    EXPECT_DOUBLE_EQ(distance2d(QPointF(1.0, 1.0), QPointF(4.0, 5.0)), 5.0);
}

TEST(ContactDelayModelsTest, theReflectionMeetsTheWallAtEqualAngles)
{
    // Wherever the element and the point lie, the way out turns at the wall
    // like a mirror: the time is the straight distance to the image.
    const struct
    {
        QPointF element;
        QPointF point;
    } cases[] = {{{0.0, 0.0}, {9.0, 3.0}}, {{5.0, 0.0}, {-4.0, 0.5}}, {{-2.0, 0.0}, {-1.0, 7.5}}};
    const double thickness = 8.0;
    for (const auto &c : cases) {
        const TfmElementSet elements = tfm_test::fullSet({c.element});
        const auto model = makeDelayModel(false, PathLegs({3.0, 3.0, 6.0}), thickness, 0.0, 0.0, 1.0, &elements);
        const double expected = distance2d(c.element, reflectDepth({c.point, thickness})) / 3.0;
        EXPECT_NEAR(model->elementTravelTimes(c.point).at(0).transmit, expected, 1e-12) << c.point.x();
    }
}

} // namespace
