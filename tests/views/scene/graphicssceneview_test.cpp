// The sectorial view on a fan of four beams: the data image and the scene
// show beam 2's peak in its level's colour, also zoomed, scrolled and
// mirrored; the zoom state goes to the options and comes back; the frame,
// hit list, peaks and pixels it answers.
#include "graphicssceneviewfixture.h"

#include "views/scene/beampeaksearch.h"
#include "views/types/framerangeexport.h"

#include "support/widgets/fileexportwidget.h"

#include "common/loggederrors.h"

#include "document/stages/frameselection.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursorreadings.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/enums/analysisstate.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QVector2D>
#include <QWheelEvent>

namespace graphicssceneviewtest {

using namespace viewdatafile;

// Sends the view's widget a wheel turn at the point.
void turnWheel(HViewWidget &widget, int delta, const QPointF &at)
{
    // The wheel position is given in the widget's own pixels and again in global ones. The pixel
    // delta stays empty, so only the vertical angle delta carries the turn.
    QWheelEvent event(at, widget.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the event can live on the stack and
    // callers can read the zoom straight afterwards.
    QCoreApplication::sendEvent(&widget, &event);
}

TEST_F(GraphicsSceneViewTest, showsBeamTwosPeakInItsLevelsColourAtItsScenePlace)
{
    makeView();
    // The colour checks below identify a level by its colour, so they would prove nothing if two
    // written levels shared one.
    ASSERT_TRUE(eachWrittenLevelHasItsOwnColour([this](int level) { return levelColour(level); }));
    const QRgb peak = levelColour(peakLevel(2));
    const QImage image = view->dataImage();
    // One row per beam and one column per sample, so pixel() below takes the sample as x and the
    // beam as y.
    ASSERT_EQ(image.size(), QSize(kSamples, kBeams));
    EXPECT_EQ(image.pixel(peakSample(2, kFrame), 2), peak);
    // Three samples past the peak the beam is back at the low level, which shows that the peak's
    // colour does not fill the whole row.
    EXPECT_EQ(image.pixel(peakSample(2, kFrame) + 3, 2), levelColour(kLowLevel));
    EXPECT_EQ(shownPeakColour(), peak);

    // Zoomed in around the peak, then scrolled.
    const QPoint at = view->graphicsView()->mapFromScene(scenePlace(2, peakSample(2, kFrame)));
    turnWheel(*widget, GraphicsSceneView::zoomInDelta, at);
    turnWheel(*widget, GraphicsSceneView::zoomInDelta, at);
    EXPECT_TRUE(view->graphicsView()->isZoomed());
    EXPECT_EQ(shownPeakColour(), peak) << "zoomed";
    // shownPeakColour() maps the scene place to a pixel anew on each call, so it follows the peak
    // after the scroll instead of reading the old pixel.
    view->graphicsView()->horizontalScrollBar()->setValue(view->graphicsView()->horizontalScrollBar()->value() + 5);
    EXPECT_EQ(shownPeakColour(), peak) << "scrolled";
}

TEST_F(GraphicsSceneViewTest, layoutModeOneMirrorsTheSceneOnceAndModeZeroUnmirrors)
{
    makeView();
    const QPoint before = view->graphicsView()->mapFromScene(scenePlace(2, peakSample(2, kFrame)));
    view->applyLayoutMode(HorizontalMirroredLayout, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->graphicsView()->isMirrored());
    const QPoint mirrored = view->graphicsView()->mapFromScene(scenePlace(2, peakSample(2, kFrame)));
    // The fan is symmetric about x = 0: beam 2 shows where beam 1 showed.
    const QPoint partner = [this] {
        // Mirroring is taken off only to measure where beam 1 lies unmirrored, then put back,
        // because the colour check further down needs the mirrored scene. Beams 1 and 2 leave at
        // -10 and 10 degrees, so the same sample on both has the same depth and opposite x.
        view->graphicsView()->setMirrored(false);
        const QPoint p = view->graphicsView()->mapFromScene(scenePlace(1, peakSample(2, kFrame)));
        view->graphicsView()->setMirrored(true);
        return p;
    }();
    // mapFromScene rounds to whole pixels, so the two mirrored places may differ by one in x. The
    // depth does not change, so y has to match exactly.
    EXPECT_NEAR(mirrored.x(), partner.x(), 1);
    EXPECT_EQ(mirrored.y(), before.y());
    EXPECT_EQ(shownPeakColour(), levelColour(peakLevel(2))) << "mirrored";

    view->applyLayoutMode(0, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->graphicsView()->isMirrored());
    EXPECT_EQ(view->graphicsView()->mapFromScene(scenePlace(2, peakSample(2, kFrame))), before);
}

TEST_F(GraphicsSceneViewTest, aSmallWheelTurnZoomsOut)
{
    makeView();
    ZoomableGraphicsView *graphics = view->graphicsView();
    const QPointF centre(kSide / 2.0, kSide / 2.0);
    turnWheel(*widget, GraphicsSceneView::zoomInDelta, centre);
    // The absolute value is compared because mirroring turns the sign of the horizontal scale,
    // while the zoom is its size.
    const double zoomed = std::abs(graphics->transform().m11());
    // Half of the zoom-in delta has the same sign as a full one and still zooms out: the size of
    // the turn decides, not just its direction.
    turnWheel(*widget, GraphicsSceneView::zoomInDelta / 2, centre);
    EXPECT_LT(std::abs(graphics->transform().m11()), zoomed);
}

TEST_F(GraphicsSceneViewTest, aNewViewOpensFittedAndItsZoomComesBackFromItsOptions)
{
    makeView();
    ZoomableGraphicsView *graphics = view->graphicsView();
    // repaint() paints at once instead of queueing the paint, so the restored state can be checked
    // on the next line.
    view->graphicsView()->viewport()->repaint();
    ASSERT_TRUE(view->stateRestored());
    EXPECT_FALSE(graphics->isZoomed()) << "the options' defaults are no zoom";

    turnWheel(*widget, GraphicsSceneView::zoomInDelta, QPointF(kSide / 2.0, kSide / 2.0));
    view->refreshScene(false);
    const double zoomPerPixel = graphics->zoomPerPixel();
    ASSERT_GT(zoomPerPixel, 0.0);
    EXPECT_DOUBLE_EQ(option(dataviewoptionkeys::auxValueA)->variantValue().toDouble(), zoomPerPixel);
    EXPECT_DOUBLE_EQ(option(dataviewoptionkeys::auxValueC)->variantValue().toDouble(), kSide);
    const QVector2D extent = option(dataviewoptionkeys::auxPair)->variantValue().value<QVector2D>();
    EXPECT_GT(extent.x(), 0.0f);

    // The view built again from these options opens as zoomed.
    const double scale = std::abs(graphics->transform().m11());
    release();
    // makeView() is not used here, since the stored zoom has to be in the options before
    // postConstruct() and the first paint.
    view.reset(new ExposedSceneView(fileKey, scanKey, QString(), SceneViewType, new ViewContentDescriptor(true)));
    {
        hmi::param::ParamLocker locker;
        DataViewOptions *stored = view->viewParams()->options();
        stored->child(QLatin1String(dataviewoptionkeys::auxValueA))->setValueFromVariant(zoomPerPixel);
        stored->child(QLatin1String(dataviewoptionkeys::auxValueC))->setValueFromVariant(double(kSide));
        static_cast<hmi::param::Leaf *>(stored->child(QLatin1String(dataviewoptionkeys::auxPair)))
            ->setVariant(QVariant::fromValue(extent));
    }
    spreadLevelsOverPalette(*view);
    view->postConstruct();
    showInWidget(kSide, kSide);
    view->graphicsView()->viewport()->repaint();
    ASSERT_TRUE(view->stateRestored());
    // The tolerance is relative to the scale, one part in a million; the extent went through the
    // single-precision floats of QVector2D.
    EXPECT_NEAR(std::abs(view->graphicsView()->transform().m11()), scale, 1e-6 * scale);
}

TEST_F(GraphicsSceneViewTest, aGraphicsViewOfTwentyFivePixelsNeverRestoresTheState)
{
    makeView();
    release();
    // A fresh view is needed, as the one from makeView() was already shown at full size. Here only
    // the width is at the smallest side while the height stays 400, so one short side is enough to
    // hold back the restoring.
    view.reset(new ExposedSceneView(fileKey, scanKey, QString(), SceneViewType, new ViewContentDescriptor(true)));
    view->postConstruct();
    showInWidget(ZoomableGraphicsView::smallestSide, kSide);
    view->graphicsView()->viewport()->repaint();
    EXPECT_FALSE(view->stateRestored());
}

TEST_F(GraphicsSceneViewTest, answersItsFrameHitListPeaksAndPixels)
{
    makeView(ContentSceneViewType);
    // The frame: the scan step plus the index step times the line length.
    FrameSelection selection;
    view->fillFrameSelection(selection);
    EXPECT_EQ(selection.keys, QVector<quint32>{quint32(kFrame)});

    const QList<DataDimension> hits = view->dataDimensions();
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits.at(0).axisKind, RectangleBoxLayerKind);
    EXPECT_EQ(hits.at(1).axisKind, AngularBoxLayerKind);
    EXPECT_FALSE(hits.at(0).shown);
    EXPECT_EQ(hits.at(1).fileKey, fileKey);

    // The depth range is far wider than the fan, so each beam is searched whole. The indexes
    // returned count from the start of their own beam.
    const auto peaks = view->peaksPerBeam(-1000.0, 1000.0);
    ASSERT_EQ(peaks.size(), kBeams);
    for (int b = 0; b < kBeams; ++b) {
        EXPECT_EQ(peaks.value(b).index, peakSample(b, kFrame)) << "beam " << b;
        EXPECT_EQ(peaks.value(b).amplitude, peakLevel(b)) << "beam " << b;
    }

    // A sample beyond the beam is its last one.
    EXPECT_EQ(view->pixelOfIndexes(2, 10000), view->pixelOfIndexes(2, kSamples - 1));
    EXPECT_EQ(view->pixelOfIndexes(2, peakSample(2, kFrame)),
              view->graphicsView()->mapFromScene(scenePlace(2, peakSample(2, kFrame))));
    // Beams run from 0 to kBeams - 1. A beam past the end gives (-1, -1), unlike a sample past the
    // end, which is moved to the last one.
    EXPECT_EQ(view->pixelOfIndexes(kBeams, 0), QPoint(-1, -1));
}

TEST_F(GraphicsSceneViewTest, exportsTheShownFrameWithAllItsBeams)
{
    makeView();
    const QString path = pathOf(QStringLiteral("scene.csv"));
    EXPECT_FALSE(view->exportToCsv(path)) << "no exporter is registered";
    EXPECT_TRUE(tookLoggedError(path));

    FrameRangeExport asked;
    // The maker keeps a copy of the request and returns no widget, so the export still fails but
    // what it asked for can be checked.
    FrameRangeExport::setMaker([&asked](const FrameRangeExport &request) {
        asked = request;
        return std::unique_ptr<FileExportWidget>();
    });
    EXPECT_FALSE(view->exportToCsv(path));
    EXPECT_TRUE(tookLoggedError(path));
    // The maker holds a reference to the local variable, so it has to be removed before the test
    // ends.
    FrameRangeExport::setMaker(FrameRangeExport::Maker());
    EXPECT_EQ(asked.firstFrame, kFrame);
    // The ends are exclusive: frame 3 alone is the range 3 to 4, and four beams are 0 to 4.
    EXPECT_EQ(asked.endFrame, kFrame + 1);
    EXPECT_EQ(asked.firstBeam, 0);
    EXPECT_EQ(asked.endBeam, kBeams);
    EXPECT_EQ(asked.scanKey, scanKey);
    EXPECT_EQ(asked.parent, widget);
}

TEST_F(GraphicsSceneViewTest, aRefreshOfAZoomedViewKeepsItsPlaceAndAForcedOneKeepsItsZoom)
{
    makeView();
    ZoomableGraphicsView *graphics = view->graphicsView();
    graphics->viewport()->repaint();
    // The turns are made at (100, 100), away from the centre at (200, 200), so a refresh that
    // re-centred the view would move the scroll bars.
    turnWheel(*widget, GraphicsSceneView::zoomInDelta, QPointF(kSide / 4.0, kSide / 4.0));
    turnWheel(*widget, GraphicsSceneView::zoomInDelta, QPointF(kSide / 4.0, kSide / 4.0));
    ASSERT_TRUE(graphics->isZoomed());
    // The transform of a QGraphicsView holds the scale but not the scroll position, so the scroll
    // bars are compared separately.
    const QTransform zoomed = graphics->transform();
    const int horizontal = graphics->horizontalScrollBar()->value();
    const int vertical = graphics->verticalScrollBar()->value();
    view->refreshScene(false);
    EXPECT_EQ(graphics->transform(), zoomed);
    EXPECT_EQ(graphics->horizontalScrollBar()->value(), horizontal) << "no re-centring";
    EXPECT_EQ(graphics->verticalScrollBar()->value(), vertical);
    // Forced, with the bounds the stored extent holds: the zoom stays.
    view->refreshScene(true);
    EXPECT_EQ(graphics->transform(), zoomed);
    EXPECT_EQ(graphics->horizontalScrollBar()->value(), horizontal);
}

TEST_F(GraphicsSceneViewTest, interfaceCullingIsAvailableWhileTheScanTracksTheInterface)
{
    makeView();
    hmi::param::Leaf *culling = option(dataviewoptionkeys::iftCulling);
    QSignalSpy changes(culling, SIGNAL(nodeChanged()));
    // The steps run in order on the same scan, and each repeat relies on the state the step before
    // it left. The first expects one signal, so culling has to start out unavailable.
    const struct
    {
        const char *what;
        bool tracking;
        int told;
    } steps[] = {
        {"tracking switched on", true, 1},
        {"the same again", true, 0},
        {"tracking switched off", false, 1},
        {"the same again", false, 0},
    };
    for (const auto &step : steps) {
        // Signals from earlier steps are dropped, so the count at the end belongs to this step
        // alone.
        changes.clear();
        {
            // The scan's switch is set while the file is not analysed.
            hmi::param::ParamLocker locker;
            file->configRoot()->analysisState()->setValue(StoppedAnalysisState);
            file->configRoot()->scans()->typedChild(scanKey)->scanParameters()->iftActive()->setValue(step.tracking);
        }
        ASSERT_TRUE(enterAnalysisMode());
        // The view hears of the switch from the event loop; a refresh of
        // its own after that tells nobody again.
        QCoreApplication::processEvents();
        view->refreshDisplaySettings();
        // A second notice posted by the refresh would arrive here, so it would be counted below.
        QCoreApplication::processEvents();
        hmi::param::ParamLocker locker;
        // If the scan had refused the value, the flag check below would be comparing against a
        // switch that never changed.
        ASSERT_EQ(file->configRoot()->scans()->typedChild(scanKey)->scanParameters()->iftActive()->value(),
                  step.tracking)
            << step.what << ": the scan takes the switch";
        EXPECT_EQ(culling->isActiveFlag(), step.tracking) << step.what;
        EXPECT_EQ(changes.count(), step.told) << step.what;
    }
}

} // namespace graphicssceneviewtest
