// The zoom limits of the scene view's graphics view: never below the fit,
// mirrored once, a stored zoom that is no zoom, and resizes that keep or
// drop the zoom.
#include "views/scene/zoomablegraphicsview.h"

#include "common/offscreenwarnings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

namespace zoomablegraphicsviewtest {

class ZoomableGraphicsViewTest : public testing::Test
{
protected:
    static constexpr int kSide = 200;

    void SetUp() override
    {
        scene.addRect(QRectF(0, 0, 40, 20));
        scene.setSceneRect(QRectF(0, 0, 40, 20));
        view.reset(new ZoomableGraphicsView(nullptr, &scene));
        view->resize(kSide, kSide);
        view->show();
        QCoreApplication::processEvents();
        view->fitToScene();
    }

    void TearDown() override
    {
        view.reset();
        // The offscreen platform says what it cannot do for shown windows.
        EXPECT_TRUE(takeUnexpectedQtWarnings().isEmpty());
    }

    double scale() const { return std::abs(view->transform().m11()); }

    QGraphicsScene scene;
    std::unique_ptr<ZoomableGraphicsView> view;
};

TEST_F(ZoomableGraphicsViewTest, zoomingOutOfTheFitFitsAgainAndZoomingInIsLimited)
{
    const double fit = view->fitScale();
    ASSERT_GT(fit, 0.0);
    EXPECT_FALSE(view->isZoomed());
    QSignalSpy changes(view.get(), &ZoomableGraphicsView::transformChanged);
    view->zoomBy(0.5);
    EXPECT_DOUBLE_EQ(scale(), fit);
    EXPECT_EQ(changes.count(), 1);

    view->zoomBy(2.0);
    EXPECT_TRUE(view->isZoomed());
    EXPECT_DOUBLE_EQ(scale(), 2.0 * fit);
    EXPECT_DOUBLE_EQ(view->zoomPerPixel(), 2.0 * fit / kSide);
    // A step that raises the scale by more than the limit changes nothing.
    const double before = scale();
    view->zoomBy(1.0 + (ZoomableGraphicsView::zoomStepLimit + 1.0) / before);
    EXPECT_DOUBLE_EQ(scale(), before);
}

TEST_F(ZoomableGraphicsViewTest, mirroringTwiceMirrorsOnceAndUnmirroringRestores)
{
    view->zoomBy(1.5);
    const QTransform before = view->transform();
    QSignalSpy changes(view.get(), &ZoomableGraphicsView::transformChanged);
    view->setMirrored(true);
    const int told = changes.count();
    EXPECT_GE(told, 1);
    view->setMirrored(true);
    EXPECT_EQ(changes.count(), told) << "the second call changes nothing";
    EXPECT_DOUBLE_EQ(view->transform().m11(), -before.m11());
    view->setMirrored(false);
    EXPECT_EQ(view->transform(), before);
}

TEST_F(ZoomableGraphicsViewTest, storedZoomsThatAreNoZoomGiveTheFit)
{
    const double fit = view->fitScale();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double factor;
        double reference;
        double scale;
    } cases[] = {
        {0.0, 0.0, fit},
        {-1.0, 100.0, fit},
        {nan, 100.0, fit},
        {inf, 100.0, fit},
        {1e300, 1e300, ZoomableGraphicsView::maximumStoredScale},
        // A vanishing zoom would scale the fit from nothing: infinite.
        {4e-312, -1.0, fit},
        // The reference side stands for the widget's side it was stored with.
        {3.0 * fit / 100.0, 100.0, 3.0 * fit},
        {3.0 * fit / kSide, nan, 3.0 * fit},
        {3.0 * fit / kSide, -5.0, 3.0 * fit},
        // At or below the fit: the fit.
        {0.5 * fit / kSide, kSide, fit},
    };
    for (const auto &c : cases) {
        view->fitToScene();
        view->applyStoredZoom(c.factor, c.reference);
        EXPECT_TRUE(std::isfinite(view->transform().m22())) << c.factor << ", " << c.reference;
        if (c.scale == ZoomableGraphicsView::maximumStoredScale)
            EXPECT_LE(scale(), c.scale) << "no infinite zoom";
        else
            EXPECT_NEAR(scale(), c.scale, 1e-9) << c.factor << ", " << c.reference;
    }
}

TEST_F(ZoomableGraphicsViewTest, resizesKeepTheZoomWhileTheSceneIsLargerThanTheWidget)
{
    QSignalSpy changes(view.get(), &ZoomableGraphicsView::transformChanged);
    const double fit = view->fitScale();
    // Too small to fit or test: only told.
    view->resize(ZoomableGraphicsView::smallestSide, 300);
    EXPECT_GE(changes.count(), 1);
    EXPECT_DOUBLE_EQ(view->fitScale(), fit);

    view->resize(kSide, kSide);
    view->fitToScene();
    view->zoomBy(4.0);
    const double zoomed = scale();
    view->resize(kSide + 10, kSide + 10);
    EXPECT_DOUBLE_EQ(scale(), zoomed) << "the zoomed scene is still larger than the widget";

    // A widget larger than the zoomed scene fits it.
    const int wide = int(40 * zoomed) + 100;
    view->resize(wide, wide);
    EXPECT_FALSE(view->isZoomed());
}

} // namespace zoomablegraphicsviewtest
