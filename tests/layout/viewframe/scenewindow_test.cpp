// The view factory makes the sectorial view from a pane's record in a real
// top-level window: on a fan of four beams, the viewport shows beam 2's
// peak, at the scene place of its sample, in its level's colour; zoomed by
// the wheel it still does; with the scan's flag set the part overlay draws
// the skip lines across the fan.
#include "forgetfactoryregistrations.h"
#include "framedview.h"

#include "views/scene/fanbeamssolver.h"
#include "views/viewdatafile.h"
#include "views/waitforrendering.h"

#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/scene/beamgrid.h"
#include "views/scene/graphicssceneview.h"
#include "views/scene/zoomablegraphicsview.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

// Shows the sectorial view in a real window on data from a fan of beams and compares pixels of the
// grabbed viewport with the expected colours. SetUp registers the view type and the cursor kinds,
// which has to happen before a test adds a frame, and TearDown takes the registrations back. Each
// test then sets options under a lock, shows a frame of the file and waits, because rendering
// finishes some time after the request. Positions are computed in scene coordinates and mapped to
// pixels at each grab, so they stay right when the view is resized or zoomed.
class SceneFrameTest : public ViewDataFileTest
{
protected:
    RayPathSolver *beamSolver() override { return &m_fan; }

    void SetUp() override
    {
        // The base class comes first: the file used below is only there after it.
        ViewDataFileTest::SetUp();
        registerBuiltViewType(SceneViewType);
        DataPositionCursor::registerKind();
        HoverCursor::registerKind();
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(0));
    }

    void TearDown() override
    {
        // Registrations outlive a single test, so they are removed here before the base class
        // cleans up.
        forgetFactoryRegistrations();
        ViewDataFileTest::TearDown();
    }

private:
    // Owned by the fixture, so the pointer from beamSolver() stays valid from before SetUp until
    // after TearDown.
    scenefan::FanBeamsSolver m_fan;
};

using SceneFrameWindowTest = RealWindows::Fixture<SceneFrameTest>;

TEST_F(SceneFrameWindowTest, thePaneShowsBeamTwosPeakAtItsScenePlaceInItsColour)
{
    QWidget window;
    HViewFrame *frame = addViewFrame(window, fileKey, SceneViewType);
    auto *view = dynamic_cast<GraphicsSceneView *>(frame->view());
    ASSERT_NE(view, nullptr) << "the factory makes the sectorial view for its id";
    // The cursors could be painted over the pixel that is compared, so both are hidden. A view
    // need not have a cursor of either kind, hence the null check.
    for (int kind : {int(HViewCursorManager::fixedCursorKind), int(HViewCursorManager::hoverCursorKind)})
        if (HViewCursor *cursor = view->cursorManager().cursorOfKind(kind))
            cursor->setVisible(false);
    {
        ParamLocker locker;
        DataViewOptions *options = view->viewParams()->options();
        options->child(QLatin1String(keys::lowThresholdBase))->setValueFromVariant(0.0);
        options->child(QLatin1String(keys::highThresholdBase))->setValueFromVariant(100.0);
    }
    const int shownFrame = kFramesPerLine + 7;
    // A fatal failure inside a helper only leaves the helper; this macro makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(showFrameOf(window, view, file, shownFrame));
    window.resize(500, 500);
    const int peak = peakSample(2, shownFrame);
    // The data image has one column per sample and one row per beam. The size is compared first,
    // so pixel() is not asked for a place outside an image that isn't ready.
    ASSERT_TRUE(waitUntil([view, peak] {
        QCoreApplication::processEvents();
        const QImage image = view->dataImage();
        return image.size() == QSize(kSamples, kBeams) && image.pixel(peak, 2) != 0;
    }));
    QRgb expected = 0;
    {
        HViewLock lock(view);
        expected = tableColour(view->geometry().palette, levelIndex(peakLevel(2)));
    }
    // Checks the data image before the viewport, which tells a wrong colour from a wrong place in
    // the scene.
    EXPECT_EQ(view->dataImage().pixel(peak, 2), expected);

    const auto shownAtPeak = [view, peak] {
        QCoreApplication::processEvents();
        // The grid's points run beam by beam: with 100 samples per beam, sample 30 of beam 2 would
        // be point 2 * 100 + 30 = 230.
        const QVector3D point = view->beamGrid().points().at(2 * kSamples + peak);
        ZoomableGraphicsView *graphics = view->graphicsView();
        const QPoint pixel = graphics->mapFromScene(QPointF(point.x(), point.z()));
        const QImage shown = graphics->viewport()->grab().toImage();
        // A place outside the viewport gives 0, which no opaque colour equals, so the wait goes on
        // instead of reading past the image.
        return shown.valid(pixel) ? shown.pixel(pixel) : 0u;
    };
    ASSERT_TRUE(waitUntil([&] { return shownAtPeak() == expected; }));
    Screenshots::keep(window.grab().toImage(), Screenshots::currentTestName());

    // Zoomed by two notches of the wheel at the centre.
    HViewWidget *widget = frame->viewWidget();
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel(centre, widget->mapToGlobal(centre.toPoint()), QPoint(),
                          QPoint(0, GraphicsSceneView::zoomInDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // sendEvent() delivers at once and does not take ownership, so the event may live on the
        // stack.
        QApplication::sendEvent(widget, &wheel);
    }
    EXPECT_TRUE(view->graphicsView()->isZoomed());
    // The peak is mapped again with the zoomed transform; it has to be still inside the viewport,
    // or the result is 0.
    EXPECT_EQ(shownAtPeak(), expected) << "zoomed";
    Screenshots::keep(window.grab().toImage(), Screenshots::currentTestName() + QStringLiteral("-zoomed"));
}

TEST_F(SceneFrameWindowTest, withTheScansFlagThePaneDrawsTheSkipLinesAcrossTheFan)
{
    double range = 0.0;
    {
        ParamLocker locker;
        range = SourceScan(*scan()).rangeValue();
        // With the thickness at range / 3.5, skips 0, 1 and 2 lie at about 0.29, 0.57 and 0.86 of
        // the range. Skip 2 would therefore fit, and only nbSkips keeps it from being drawn.
        ASSERT_TRUE(file->configRoot()->part()->thickness()->setValue(range / 3.5));
        SourceScan(*scan()).flagMember()->setValue(true);
    }
    const double thickness = range / 3.5;
    QWidget window;
    HViewFrame *frame = addViewFrame(window, fileKey, SceneViewType);
    auto *view = dynamic_cast<GraphicsSceneView *>(frame->view());
    ASSERT_NE(view, nullptr);
    for (int kind : {int(HViewCursorManager::fixedCursorKind), int(HViewCursorManager::hoverCursorKind)})
        if (HViewCursor *cursor = view->cursorManager().cursorOfKind(kind))
            cursor->setVisible(false);
    {
        ParamLocker locker;
        DataViewOptions *options = view->viewParams()->options();
        options->child(QLatin1String(keys::partOverlay))->setValueFromVariant(true);
        // The skips count from 0, so the value 1 draws skips 0 and 1.
        options->child(QLatin1String(keys::nbSkips))->setValueFromVariant(1);
    }
    ASSERT_NO_FATAL_FAILURE(showFrameOf(window, view, file, kFramesPerLine + 7));
    window.resize(500, 500);
    // In a plate skip k of every beam lies at the depth (k + 1) x thickness,
    // between the x the outer beams reach there.
    const double tanFirst = std::tan(scenefan::kFanAngles[0] * scenefan::kDegree);
    const double tanLast = std::tan(scenefan::kFanAngles[kBeams - 1] * scenefan::kDegree);
    const QRgb overlay = 0xFF0080FF;
    const auto overlayPixels = [overlay](const QImage &shown, const QRect &rect) {
        int found = 0;
        // Clipped to the image, so pixel() stays in range; a rectangle wholly outside leaves the
        // loops empty and counts 0.
        const QRect inside = rect.intersected(shown.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                found += shown.pixel(x, y) == overlay;
        return found;
    };
    const auto skipRow = [&](int k) {
        const double depth = (k + 1) * thickness;
        ZoomableGraphicsView *graphics = view->graphicsView();
        const QPoint first = graphics->mapFromScene(QPointF(depth * tanFirst, depth));
        const QPoint last = graphics->mapFromScene(QPointF(depth * tanLast, depth));
        // Two pixels are left out at each end, away from the outer beams, and one row is added
        // above and below for rounding. Ends mapped to (100, 200) and (300, 200) give columns 102
        // to 298 and rows 199 to 201, a width of 197.
        return QRect(QPoint(first.x() + 2, first.y() - 1), QPoint(last.x() - 2, last.y() + 1));
    };
    QImage shown;
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        // Converted to ARGB32 so the pixels compare exactly with the overlay colour. The last grab
        // stays in shown, and the checks below all use that picture.
        shown = view->graphicsView()->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        return overlayPixels(shown, skipRow(1)) > 0;
    }));
    Screenshots::keep(window.grab().toImage(), Screenshots::currentTestName());
    // The line need not be unbroken: for a width of 197, more than 49 matching pixels in the three
    // rows are enough.
    for (int k = 0; k < 2; ++k)
        EXPECT_GT(overlayPixels(shown, skipRow(k)), skipRow(k).width() / 4) << "skip " << k;
    const QRect third = skipRow(2);
    // Searches the full width of the viewport at this depth, not just the part between the outer
    // beams.
    EXPECT_EQ(overlayPixels(shown, QRect(0, third.top(), shown.width(), third.height())), 0)
        << "skip 2 is beyond nbSkips";
}

} // namespace
