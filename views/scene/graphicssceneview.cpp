/*
 * Shows a scan's beams as a fan in a QGraphicsScene, with skip lines, ruler and angle scale.
 * Geometry takes one path: updateSceneData builds quads, grid and image from the scan's profile,
 * and refreshScene fits the scene to them. Samples take another: drawFrame colours the image on
 * the render thread and hands it to the fan item through the event loop. The view lock guards the
 * image, grid and sample buffer that both threads use, while parameters are read under the
 * parameter lock. Storing the view state waits until the first suitable paint has restored it.
 */
#include "views/scene/graphicssceneview.h"

#include "views/scene/anglescale.h"
#include "views/scene/anglescalegeometry.h"
#include "views/scene/beamfangeometry.h"
#include "views/scene/beamfanitem.h"
#include "views/scene/beamfanpainter.h"
#include "views/scene/circularruleritem.h"
#include "views/scene/clippedbeamfanpainter.h"
#include "views/scene/graphicssceneview_p.h"
#include "views/scene/sceneimagefill.h"
#include "views/scene/skiplineitem.h"
#include "views/scene/zoomablegraphicsview.h"

#include "views/framework/changeflagleaf.h"
#include "views/framework/datamappinglookups.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/optionenabledflag.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"

#include "document/filenode.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "config/configroot.h"
#include "config/currenttheme.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/analysisstate.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <exception>

using hmi::param::ParamLocker;

namespace graphicssceneviewdetail {

// The renderer of the full-matrix and TFM scans clips their beams.
bool clipsBeams(int scanKind)
{
    return scanKind == SecondaryTfmScanKind || scanKind == ScanTypeOmegaKind || scanKind == TfmScanKind
        || scanKind == FmcScanKind;
}

// The scan's per-beam geometry, whose profile places the samples.
const char *const beamGeometryTableKey = "beamGeometryTable";

hmi::param::Leaf *optionLeaf(DataViewParams *view, const char *key)
{
    // The cast is unchecked, so the key must name an option that is a leaf.
    return static_cast<hmi::param::Leaf *>(view->options()->child(QLatin1String(key)));
}

} // namespace graphicssceneviewdetail

using namespace graphicssceneviewdetail;

GraphicsSceneView::GraphicsSceneView(const QString &fileKey, const QString &scanKey, const QString &dataSourceName,
                                     int viewTypeId, ViewContentDescriptor *descriptor)
    : HView(viewTypeId, fileKey, scanKey, descriptor, false, Axis(XAxisKind), Axis(ZAxisKind), dataSourceName, stages())
    , d(new GraphicsSceneViewPrivate)
{
    setZoomModeCapable(true);
    d->scene.reset(new QGraphicsScene);
    d->graphicsView = new ZoomableGraphicsView(this, d->scene.get());
    // A direct connection, so that the repaint is requested within the call that changes the
    // transform.
    connect(d->graphicsView.data(), &ZoomableGraphicsView::transformChanged, this, &HView::notifyRepaint,
            Qt::DirectConnection);
    int scanKind = BeamScanKind;
    {
        ParamLocker locker;
        scanKind = fileNode()->configRoot()->scans()->typedChild(scanKey)->scanKind();
    }
    // The painter is chosen here from the scan kind and handed to the fan item.
    d->imageItem = new BeamFanItem(nullptr, clipsBeams(scanKind) ? new ClippedBeamFanPainter : new BeamFanPainter);
    d->scene->addItem(d->imageItem);
    // The skip lines and the ruler are children of the fan item: they share its coordinates and
    // are deleted with it.
    d->skipLineItem = new SkipLineItem(d->imageItem);
    d->skipLineItem->bind(fileKey, scanKey, viewKey());
    d->horizontalScroll.reset(new SceneScrollAdapter(d->graphicsView->horizontalScrollBar()));
    d->verticalScroll.reset(new SceneScrollAdapter(d->graphicsView->verticalScrollBar()));
    d->circularRulerItem = new CircularRulerItem(d->imageItem);
    // Bound before the signal is connected, so this first rebuild asks for no refresh. The
    // connection below is queued because refreshScene may set the ruler's scale, which rebuilds
    // the ruler and emits the signal again; a direct call would re-enter refreshScene halfway
    // through.
    d->circularRulerItem->bind(fileKey, scanKey, viewKey());
    // The ruler's labels are part of the scene's bounds.
    connect(
        d->circularRulerItem, &CircularRulerItem::rulerChanged, this, [this] { refreshScene(false); },
        Qt::QueuedConnection);
    // Made without a parent, so the destructor deletes it.
    d->sceneTrigger = new ChangeFlagLeaf(nullptr, QStringLiteral("sceneTrigger"));
    d->sceneTrigger->connectAffected(this, SLOT(sceneInputsChanged()));
    setMappingHook(static_cast<MappingOperation>(&GraphicsSceneView::mappingChanged));
}

GraphicsSceneView::~GraphicsSceneView()
{
    // Comes first, while the members that rendering uses still exist. The graphics view then goes
    // before the scene that it shows.
    shutdown();
    delete d->graphicsView.data();
    d->scene.reset();
    delete d->sceneTrigger;
}

const HView::StageList &GraphicsSceneView::stages()
{
    // The list holds pointers to these descriptors, so they are static like the list itself. The
    // constructor calls this for its base class, before d exists, and so no member may be used
    // here.
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

ZoomableGraphicsView *GraphicsSceneView::graphicsView() const
{
    return d->graphicsView.data();
}

BeamGrid GraphicsSceneView::beamGrid() const
{
    // HViewLock takes a non-const view, hence the cast. The grid is copied while the lock is held,
    // as updateSceneData changes it under the same lock.
    HViewLock lock(const_cast<GraphicsSceneView *>(this));
    return d->beamGrid;
}

QImage GraphicsSceneView::dataImage() const
{
    HViewLock lock(const_cast<GraphicsSceneView *>(this));
    // A deep copy, so that the caller's image shares no pixels with the one that drawFrame fills.
    return d->image.copy();
}

QVector<qint16> GraphicsSceneView::sampleBuffer() const
{
    HViewLock lock(const_cast<GraphicsSceneView *>(this));
    return d->samples;
}

bool GraphicsSceneView::stateRestored() const
{
    return d->stateRestored;
}

QString GraphicsSceneView::addAngularBoxCursor(int layerId)
{
    return cursorManager().addCursor(AngularBoxLayerKind, layerId);
}

void GraphicsSceneView::attachWidget(HViewWidget *widget)
{
    HView::attachWidget(widget);
    // The base class has handled the null widget; there is nothing to lay out.
    if (!widget)
        return;
    auto *layout = new QGridLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->graphicsView.data(), 0, 0);
}

void GraphicsSceneView::postConstructHook()
{
    // Takes and releases the view lock before the parameter lock is taken below.
    resetDataBuffer();
    try {
        ParamLocker locker;
        subscribeParameters();
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        // Starts from an empty list, so a repeated call does not watch a parameter twice.
        d->sceneTrigger->unwatchAll();
        // The table may be missing from the scan, and the other inputs are watched all the same.
        if (hmi::param::Param *table = scan->child(QLatin1String(beamGeometryTableKey)))
            d->sceneTrigger->watch(table);
        d->sceneTrigger->watch(scan->scanParameters()->iftActive());
        d->sceneTrigger->watch(optionLeaf(viewParams(), dataviewoptionkeys::iftCulling));
        d->sceneTrigger->watch(optionLeaf(viewParams(), dataviewoptionkeys::aspectRatioModeToggle));
    } catch (const std::exception &error) {
        // A failure here leaves the view without some or all of its triggers, but its construction
        // goes on.
        logError(QStringLiteral("The scene view %1 of file %2 watches nothing of its scan %3: %4")
                     .arg(viewKey(), fileKey(), scanKey(), QString::fromLocal8Bit(error.what())));
    }
}

void GraphicsSceneView::postConstructSlot1()
{
    {
        // The mapping has to stand before updateSceneData below, which takes its beam and sample
        // counts from it.
        HViewLock lock(this);
        setupDataMapping();
        refreshScanOptions();
    }
    applyPaletteOptions();
    updateSceneData();
}

void GraphicsSceneView::sceneInputsChanged()
{
    {
        ParamLocker locker;
        // If the flag is already down, an earlier call has dealt with the change.
        if (!d->sceneTrigger->value())
            return;
        d->sceneTrigger->setValue(false);
    }
    // The settings come first, so the aspect ratio is in place when updateSceneData ends in
    // refreshScene.
    refreshDisplaySettings();
    updateSceneData();
}

void GraphicsSceneView::mappingChanged()
{
    // The buffer's length is beams times samples, and both counts come from the mapping.
    resetDataBuffer();
}

void GraphicsSceneView::resetDataBuffer()
{
    HViewLock lock(this);
    // Multiplied in 64 bits: 65536 beams of 65536 samples make 4294967296 entries, which 32 bits
    // cannot hold.
    const qint64 entries = qint64(dataMapping().beamCount) * qint64(dataMapping().sampleCount);
    if (entries > maxLineBufferEntries) {
        // With an empty buffer drawFrame copies no samples but still draws the picture.
        d->samples.clear();
        logLineBufferLimit(LineBufferUse::valueBuffer,
                           QStringLiteral("The scene view %1 of file %2 holds no samples: %3 beams of %4 samples "
                                          "are more than %5")
                               .arg(viewKey(), fileKey())
                               .arg(dataMapping().beamCount)
                               .arg(dataMapping().sampleCount)
                               .arg(maxLineBufferEntries));
        return;
    }
    withinLineBufferLimit(LineBufferUse::valueBuffer);
    // Sets the length and zeroes the whole buffer, so no sample of the former mapping stays
    // behind.
    d->samples.fill(0, int(entries));
}

void GraphicsSceneView::updateSceneData()
{
    // Scene items may be changed on the GUI thread only; a call from another thread does nothing
    // and is not repeated later.
    if (QThread::currentThread() != qApp->thread())
        return;
    HViewLock lock(this);
    // Limited before the narrowing to int, which a large unsigned count might not survive.
    const int samplesPerBeam = int(std::min<quint32>(dataMapping().sampleCount, quint32(maxLineBufferEntries)));
    const int beams = int(std::min<quint32>(dataMapping().beamCount, quint32(maxLineBufferEntries)));
    BeamFanGeometry fan;
    try {
        ParamLocker locker;
        const BeamProfile profile = datamapping::profileOf(fileKey(), scanKey());
        // A profile that does not match the mapping leaves the fan empty. The grid then gets no
        // points, so its lookups answer -1, and the image gets no rows.
        if (profile.size() == beams && qint64(beams) * samplesPerBeam <= maxLineBufferEntries)
            fan = BeamFanGeometry::of(profile, samplesPerBeam);
        d->beamAngles.clear();
        for (const ProfileSegment &segment : profile)
            d->beamAngles.append(float(qRadiansToDegrees(segment.axisAngle)));
        // Only this kind of scan gets the angle scale, see paintAngleScale.
        d->angularFan = fileNode()->configRoot()->scans()->typedChild(scanKey())->scanKind() == BeamScanKind;
    } catch (const std::exception &error) {
        logError(QStringLiteral("The scene view %1 of file %2 shows no beams of scan %3: %4")
                     .arg(viewKey(), fileKey(), scanKey(), QString::fromLocal8Bit(error.what())));
    }
    // Samples are the columns and beams the rows, so an index of the grid, beam x samplesPerBeam +
    // sample, is also the index in the sample buffer.
    d->beamGrid.setSize(samplesPerBeam, beams);
    d->beamGrid.setPoints(fan.points);
    // Without quads the height is 0 and the image becomes null, on which drawFrame returns early.
    const QSize gridSize(samplesPerBeam, fan.quads.isEmpty() ? 0 : beams);
    d->imageItem->setGeometry(gridSize, fan.quads);
    d->quads = fan.quads;
    // At an unchanged size the image is kept, and the last frame stays visible until the next one
    // arrives.
    if (d->image.size() != gridSize) {
        d->image = QImage(gridSize, QImage::Format_ARGB32_Premultiplied);
        d->image.fill(0);
        d->imageItem->setImage(d->image);
    }
    refreshScene(false);
}

void GraphicsSceneView::renderPass0(RenderState *state)
{
    // The frame is drawn later, when the render list is run with an input; nothing is painted
    // here.
    state->renderList.append([this](DataMapping &, ViewGeometry &, const RenderInput &input) { drawFrame(input); });
}

void GraphicsSceneView::drawFrame(const RenderInput &input)
{
    // On the render thread, under the view lock.
    if (input.kind != RenderInput::Frame || input.frame.isNull() || d->image.isNull())
        return;
    const qint16 *samples = input.frame.samples();
    // The frame may be longer or shorter than the picture, for instance just after a scan change.
    // For 64 beams of 500 samples at most 32000 values are used, even if the frame holds 40000.
    const qint64 count = std::min<qint64>(input.frame.count(), qint64(d->image.width()) * d->image.height());
    // Limited once more by the buffer, whose length follows the mapping and not the image.
    std::copy(samples, samples + std::min<qint64>(count, d->samples.size()), d->samples.begin());
    fillSceneImage(samples, count, geometry().palette, d->image);
    // QImage shares its pixels until one side is written to, so this hands the frame on without
    // copying it.
    const QImage drawn = d->image;
    // The fan item belongs to the GUI thread, so the picture is passed through its event loop.
    // With this view as the context, a call still pending when the view is destroyed is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, drawn] {
            HViewLock lock(this);
            d->imageItem->setImage(drawn);
            // The graphics view may be gone by the time this runs, although the scene view still
            // exists.
            if (d->graphicsView)
                d->graphicsView->viewport()->update();
        },
        Qt::QueuedConnection);
}

void GraphicsSceneView::updateView()
{
    requestRender();
}

void GraphicsSceneView::refreshDisplaySettings()
{
    try {
        HView::refreshDisplaySettings();
        followInterfaceTracking();
    } catch (const std::exception &error) {
        logError(QStringLiteral("The scene view %1 of file %2 did not take its display settings: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
    // The default for scans whose beams are not clipped, and also the answer when the option
    // cannot be read. Only the clipping kinds let the user's toggle decide.
    bool keep = true;
    try {
        ParamLocker locker;
        const int kind = fileNode()->configRoot()->scans()->typedChild(scanKey())->scanKind();
        if (clipsBeams(kind))
            keep = optionLeaf(viewParams(), dataviewoptionkeys::aspectRatioModeToggle)->variantValue().toBool();
    } catch (const std::exception &error) {
        logError(QStringLiteral("The scene view %1 of file %2 keeps the aspect ratio of its scene: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
    if (d->graphicsView)
        d->graphicsView->setKeepAspectRatio(keep);
}

void GraphicsSceneView::followInterfaceTracking()
{
    ParamLocker locker;
    // Errors are not handled here; they reach refreshDisplaySettings, which logs them.
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    // Culling by the tracked interface can be chosen only while tracking is active in the scan.
    setOptionEnabled(optionLeaf(viewParams(), dataviewoptionkeys::iftCulling),
                     scan->scanParameters()->iftActive()->value());
}

void GraphicsSceneView::requestRelayout()
{
    // Remembered until the next resize, which then refreshes the scene even if width and height
    // are the same.
    d->forceRefresh = true;
}

void GraphicsSceneView::resize(int width, int height, QWidget *)
{
    if (!d->graphicsView)
        return;
    // Compared before HView::resize is told the new size below; afterwards there would be no
    // difference to see.
    const bool force = d->forceRefresh || width != pixelSize().width() || height != pixelSize().height();
    d->forceRefresh = false;
    refreshScene(force);
    // The base class is given the viewport, where the scene is painted, instead of the widget
    // passed in.
    HView::resize(width, height, d->graphicsView->viewport());
    // The scene lies on the colour every view draws its picture on, over
    // which the labels in the theme's background colour stand out.
    HViewLock lock(this);
    if (DrawingCanvas *canvas = geometry().canvas)
        d->graphicsView->setBackgroundBrush(QColor::fromRgb(canvas->colorRef()));
}

void GraphicsSceneView::afterResize()
{
    {
        HViewLock lock(this);
        resizeContent();
    }
    // Runs after the block above has given up its hold on the view lock.
    refreshScene(false);
}

void GraphicsSceneView::layoutScreenAxes(int, bool)
{
    // The mode is stored after this hook: the mirroring follows it from the
    // event loop.
    QMetaObject::invokeMethod(
        this, [this] { refreshScene(false); }, Qt::QueuedConnection);
}

// Fits the scene rectangle to the fan and the ruler, and re-centres where the user's zoom allows
// it. Without force, bounds within the tolerance of the stored ones leave the rectangle alone, yet
// an unzoomed view is still centred and a repaint is requested.
void GraphicsSceneView::refreshScene(bool force)
{
    ZoomableGraphicsView *view = d->graphicsView.data();
    if (!view)
        return;
    // The item's own rectangle is used as a scene rectangle, which requires the fan item to stay
    // at the origin without a transform.
    QRectF bounds = d->imageItem->boundingRect();
    if (d->circularRulerItem->isVisible()) {
        // The margin is meant in pixels, so the box is mapped to the viewport, enlarged there and
        // mapped back. It makes room for the texts, whose size the ruler's rectangle does not
        // include.
        const QRect labels = view->mapFromScene(d->circularRulerItem->sceneBoundingRect())
                                 .boundingRect()
                                 .adjusted(-rulerMarginX, -rulerMarginY, rulerMarginX, rulerMarginY);
        bounds = bounds.united(view->mapToScene(labels).boundingRect());
    }
    // A reference to d->sceneRect and not a copy: once the new bounds are assigned below it shows
    // those, so the comparisons have to come first.
    const QRectF &stored = d->sceneRect;
    // Mapping the labels goes through whole pixels and shifts the bounds slightly from call to
    // call; the tolerance keeps that from counting as a change. An empty stored rectangle, as
    // before the first refresh, does count.
    const bool changed = force || stored.width() <= 0.0 || stored.height() <= 0.0
        || std::abs(stored.x() - bounds.x()) > boundsTolerance || std::abs(stored.y() - bounds.y()) > boundsTolerance
        || std::abs(stored.width() - bounds.width()) > boundsTolerance
        || std::abs(stored.height() - bounds.height()) > boundsTolerance;
    if (changed) {
        const bool extentDiffers = storedExtentDiffers(bounds);
        d->sceneRect = bounds;
        view->setSceneRect(bounds);
        d->skipLineItem->setSceneBounds(bounds);
        if (extentDiffers)
            centreAndScale(bounds);
    }
    // An unzoomed view follows the bounds at each refresh. A zoomed one keeps the place the user
    // chose, unless the extent differed above.
    if (!view->isZoomed())
        centreAndScale(bounds);
    // Storing earlier would overwrite the saved state with the initial view before
    // paintSceneOverlay has restored it.
    if (d->stateRestored)
        storeViewState(bounds);
    view->setMirrored(layoutMode() == HorizontalMirroredLayout);
    notifyRepaint();
    notifyChanged();
}

void GraphicsSceneView::centreAndScale(const QRectF &rect)
{
    ZoomableGraphicsView *view = d->graphicsView.data();
    // Leaves the ruler's scale as it was; a tiny view would give a useless one, and a width or
    // height of 0 would divide by zero.
    if (!view->isLargeEnough())
        return;
    view->centerOn(rect.center());
    // Scene units per viewport pixel, for the ruler's distance from the
    // beams; a change within the tolerance keeps the labels where they are.
    const double scale = std::max(rect.width() / view->width(), rect.height() / view->height());
    const double before = d->circularRulerItem->scale();
    // The tolerance is relative to the larger scale. It also ends a cycle: a new scale rebuilds
    // the ruler, whose signal refreshes the scene, whose bounds give the scale again. Two scales
    // of 0 do not count as a change.
    if (std::abs(scale - before) > rulerScaleTolerance * std::max(std::abs(scale), std::abs(before)))
        d->circularRulerItem->setScale(scale);
}

void GraphicsSceneView::panHorizontal(double distance)
{
    if (!d->graphicsView)
        return;
    QScrollBar *bar = d->graphicsView->horizontalScrollBar();
    // The sum is cut to whole scroll steps, and the scroll bar keeps it within its own range.
    bar->setValue(int(bar->value() + distance));
}

void GraphicsSceneView::panVertical(double distance)
{
    if (!d->graphicsView)
        return;
    QScrollBar *bar = d->graphicsView->verticalScrollBar();
    bar->setValue(int(bar->value() + distance));
}

void GraphicsSceneView::mouseMoved(QWidget *widget, QMouseEvent *event)
{
    HView::mouseMoved(widget, event);
    // The left button must be the only one held, and the drag mode must be active.
    if (event->buttons() != Qt::LeftButton || interactionMode() != viewDrag)
        return;
    // The first move of a drag only records the position, as there is no earlier one to measure
    // from. After that the old position minus the new one is scrolled: 10 pixels to the right
    // scroll by -10, so the picture follows the pointer.
    if (d->panning) {
        panHorizontal(d->lastDragPosition.x() - event->pos().x());
        panVertical(d->lastDragPosition.y() - event->pos().y());
    }
    d->panning = true;
    d->lastDragPosition = event->pos();
}

void GraphicsSceneView::mouseReleased(QWidget *widget, QMouseEvent *event)
{
    HView::mouseReleased(widget, event);
    // The next drag then starts by recording its own position and does not jump from the end of
    // this one.
    if (event->button() == Qt::LeftButton)
        d->panning = false;
}

void GraphicsSceneView::wheelZoom(QWidget *, QWheelEvent *event)
{
    ZoomableGraphicsView *view = d->graphicsView.data();
    if (!view)
        return;
    view->zoomBy(event->angleDelta().y() >= zoomInDelta ? zoomInFactor : zoomOutFactor);
    // Back at the unzoomed size there is nothing to shift towards the pointer.
    if (!view->isZoomed())
        return;
    const QPointF at = event->position();
    const double width = view->width();
    const double height = view->height();
    if (width <= 0.0 || height <= 0.0)
        return;
    // Shifts the view towards the pointer in proportion to its distance from the centre. At x =
    // 300 in a width of 400 this is (0.75 - 0.5) x 400 = 100 pixels times followMouseFactor, and
    // at the centre it is 0.
    panHorizontal(int(followMouseFactor * (at.x() / width - 0.5) * width));
    panVertical(int(followMouseFactor * (at.y() / height - 0.5) * height));
}

void GraphicsSceneView::paintSceneOverlay(QPainter *painter)
{
    // Left before the view lock is taken, so a stopped analysis neither waits for rendering nor
    // paints an overlay.
    if (fileMode() == StoppedAnalysisState)
        return;
    HViewLock lock(this);
    beforePaint();
    const ViewGeometry &shape = geometry();
    painter->save();
    painter->setPen(Qt::NoPen);
    // Runs to the end of the shorter list, so a polygon without a colour is not drawn.
    for (int i = 0; i < shape.polygons.size() && i < shape.polygonColors.size(); ++i) {
        painter->setBrush(QColor::fromRgba(shape.polygonColors.at(i)));
        painter->drawPolygon(shape.polygons.at(i), Qt::OddEvenFill);
    }
    // Gives the painter its pen and brush back, or the scale and the cursors would start without a
    // pen.
    painter->restore();
    paintAngleScale(painter);
    cursorManager().drawCursors(painter);
    // Waits for a paint at which the view is large enough, since earlier its size says nothing
    // about the final layout. From then on refreshScene stores the state.
    if (!d->stateRestored && d->graphicsView->isLargeEnough())
        restoreViewState();
}

void GraphicsSceneView::paintAngleScale(QPainter *painter)
{
    // The angles are taken from the profile even when no quads were built from it, so the two
    // lists can differ in length. They are used by the same index below and must match.
    if (!d->angularFan || d->quads.size() < 2 || d->beamAngles.size() != d->quads.size())
        return;
    const ZoomableGraphicsView *view = d->graphicsView.data();
    // mapFromScene answers in whole pixels. Since it applies the view's transform, the scale
    // follows zoom and scrolling.
    const auto pixel = [view](const QPointF &scenePoint) { return QPointF(view->mapFromScene(scenePoint)); };
    const auto unit = [](const QPointF &from, const QPointF &to) {
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        // Two points that fall on one pixel have no direction; a null vector is returned in place
        // of a division by zero.
        return length > 0.0 ? along / length : QPointF();
    };
    AngleScaleGeometry fan;
    fan.stepAngles = d->beamAngles;
    fan.shownAngles = d->beamAngles;
    fan.beamCount = d->quads.size();
    for (const BeamQuad &quad : qAsConst(d->quads)) {
        const QPointF p0 = pixel(quad.p0);
        const QPointF p3 = pixel(quad.p3);
        // Both side edges run outwards, from the near corner to the far one: p0 to p1 and p3 to
        // p2.
        FanBeamEdges edges;
        edges.first = FanBeamEdge{p0, unit(p0, pixel(quad.p1))};
        edges.second = FanBeamEdge{p3, unit(p3, pixel(quad.p2))};
        fan.beams.append(edges);
    }
    const QPointF start = pixel(d->quads.first().p0);
    const QPointF end = pixel(d->quads.first().p1);
    // The scale's radius is the first beam's side edge measured in pixels: an edge 30 across and
    // 40 down gives 50.
    fan.radius = float(std::hypot(end.x() - start.x(), end.y() - start.y()));
    AngleScale scale;
    scale.setColor(currentThemeBackgroundRgb());
    scale.computeTicks(fan);
    painter->save();
    painter->setPen(QColor(scale.color()));
    // Set from the scale, so that the labels are drawn in the font that the scale itself reports.
    painter->setFont(scale.font());
    for (const AngleTick &tick : scale.ticks())
        painter->drawText(AngleScale::labelPosition(tick), QString::number(tick.label));
    painter->restore();
}
