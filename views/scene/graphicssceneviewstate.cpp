// The graphics-scene view's zoom and scroll state in its options, and the
// view's answers of positions, peaks and exports.
#include "views/scene/graphicssceneview.h"

#include "views/scene/beamfanitem.h"
#include "views/scene/graphicssceneview_p.h"
#include "views/scene/zoomablegraphicsview.h"

#include "views/framework/datamappinglookups.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/layerpointplace.h"
#include "views/types/framerangeexport.h"
#include "views/types/hitrecords.h"

#include "document/filenode.h"
#include "document/stages/frameselection.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <exception>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace graphicssceneviewstatedetail {

// The scan's computed number, which names its group of frames.
const char *const groupNumberKey = "computedIntA";

// The view-state members of the options, which the options dialog does not
// list: the zoom per pixel of the smaller side, that side, the two scroll
// positions and the scene extent (height, width). The first two members
// are bounded by their default: they hold the zoom and the horizontal
// position (a fraction); the side, in pixels, goes to an unbounded one.
const char *const zoomFactorKey = dataviewoptionkeys::auxValueA;
const char *const horizontalScrollKey = dataviewoptionkeys::auxValueB;
const char *const referenceSizeKey = dataviewoptionkeys::auxValueC;
const char *const verticalScrollKey = dataviewoptionkeys::auxValueD;
const char *const sceneExtentKey = dataviewoptionkeys::auxPair;
// The largest zoom factor its member takes; a store beyond it would make
// the whole transaction fail.
constexpr double storedZoomFactorLimit = dataviewoptionkeys::auxScale;

// Never returns null: a missing child and a child that is not a leaf both end in the HException,
// so callers chain calls on the result unchecked. Callers here hold a ParamLocker and run inside a
// try block that turns the exception into a fallback or a log line.
Leaf *member(DataViewParams *view, const char *key)
{
    auto *leaf = dynamic_cast<Leaf *>(view->options()->child(QLatin1String(key)));
    if (!leaf)
        throw HException(QStringLiteral("the view's options have no %1").arg(QLatin1String(key)),
                         HException::MissingElement);
    return leaf;
}

// Writes only on a real change. With a tolerance of 1e-9, a stored 0.5 stays as it is for
// 0.5000000001 and is replaced for 0.51. A NaN is not written either, because its comparison with
// the tolerance is false.
void storeDouble(Leaf *leaf, double value, double tolerance)
{
    // A leaf held by another transaction is skipped, not waited for, and the new value is dropped
    // for this call. The caller's other members are still stored.
    if (leaf->isLockedByOtherTransaction())
        return;
    if (std::abs(leaf->variantValue().toDouble() - value) > tolerance) {
        leaf->setVariant(value);
    }
}

// The cast is unchecked, so the node must be a non-null Leaf. The parameter lock is held by the
// callers.
QVariant reading(hmi::param::Param *node)
{
    return static_cast<Leaf *>(node)->variantValue();
}

} // namespace graphicssceneviewstatedetail

using namespace graphicssceneviewstatedetail;

// Answers false whenever there is nothing to compare with: before the state was restored, and when
// the options cannot be read.
bool GraphicsSceneView::storedExtentDiffers(const QRectF &bounds) const
{
    if (!d->stateRestored)
        return false;
    try {
        ParamLocker locker;
        const QVector2D extent = member(viewParams(), sceneExtentKey)->variantValue().value<QVector2D>();
        // The vector holds the height in x and the width in y, so a scene 100 wide and 40 high is
        // stored as (40, 100). Swapping them would report a difference for every scene that is not
        // square. Near 100 a float steps by less than 1e-5, so the tolerance of 1e-3 absorbs the
        // rounding of the stored value.
        return std::abs(extent.x() - bounds.height()) > extentTolerance
            || std::abs(extent.y() - bounds.width()) > extentTolerance;
    } catch (const std::exception &) {
        // Without options there is no stored extent to differ from.
        return false;
    }
}

// Counterpart of restoreViewState, using the same members under one parameter lock. A failure is
// logged and goes no further, so callers need not handle it.
void GraphicsSceneView::storeViewState(const QRectF &rect)
{
    try {
        ParamLocker locker;
        DataViewParams *view = viewParams();
        storeDouble(member(view, horizontalScrollKey), d->horizontalScroll->position(), stateTolerance);
        storeDouble(member(view, verticalScrollKey), d->verticalScroll->position(), stateTolerance);
        storeDouble(member(view, zoomFactorKey), std::min(d->graphicsView->zoomPerPixel(), storedZoomFactorLimit),
                    stateTolerance);
        // The zoom is per pixel of this side, so the two belong together: restoreViewState hands
        // both to applyStoredZoom.
        storeDouble(member(view, referenceSizeKey), d->graphicsView->smallerSide(), stateTolerance);
        Leaf *extent = member(view, sceneExtentKey);
        // Narrowed to float before the comparison, so an unchanged rectangle equals what it stored
        // earlier. Comparing the doubles would see a change for a value such as 0.1, which float
        // cannot hold exactly.
        const QVariant value = QVariant::fromValue(QVector2D(float(rect.height()), float(rect.width())));
        if (!extent->isLockedByOtherTransaction() && extent->variantValue() != value)
            extent->setVariant(value);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The scene view %1 of file %2 did not keep its zoom: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
}

void GraphicsSceneView::restoreViewState()
{
    // Set before anything is read, so a failed read also counts as restored. From here on
    // storedExtentDiffers really compares.
    d->stateRestored = true;
    d->forceRefresh = true;
    double zoomFactor = fallbackStoredZoom;
    double referenceSize = fallbackStoredZoom;
    // The present positions serve as fallback: if the options cannot be read, the scroll adapters
    // get back what they already had.
    double horizontal = d->horizontalScroll->position();
    double vertical = d->verticalScroll->position();
    try {
        ParamLocker locker;
        DataViewParams *view = viewParams();
        const QVector2D extent = member(view, sceneExtentKey)->variantValue().value<QVector2D>();
        // A view whose options never held a state has no scene extent: its
        // zoom members hold their defaults, not a zoom.
        if (extent.x() > 0.0f && extent.y() > 0.0f) {
            zoomFactor = member(view, zoomFactorKey)->variantValue().toDouble();
            referenceSize = member(view, referenceSizeKey)->variantValue().toDouble();
        }
        // Read even without a stored extent, unlike the zoom; the members' defaults then become
        // the scroll positions.
        horizontal = member(view, horizontalScrollKey)->variantValue().toDouble();
        vertical = member(view, verticalScrollKey)->variantValue().toDouble();
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("The scene view %1 of file %2 opens fitted: %3")
                       .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
    // Reached after a failed read too, then with 0 for both zoom values. The zoom goes first
    // because a graphics view's scroll ranges depend on its scale; a position set earlier would
    // refer to the old range.
    d->graphicsView->applyStoredZoom(zoomFactor, referenceSize);
    d->horizontalScroll->setPosition(horizontal);
    d->verticalScroll->setPosition(vertical);
}

QList<DataDimension> GraphicsSceneView::dataDimensions() const
{
    return hitRecords(*this, {SecondYAxisKind, SecondXAxisKind});
}

// The grid stores its points beam after beam, n to a beam. With 500 samples, beam 2 and sample 600
// become 2 * 500 + 499 = 1499, the last point of that beam.
QPoint GraphicsSceneView::pixelOfIndexes(int beam, int sample)
{
    // Held to the end, so that the sample count and the grid points are read under the same lock.
    HViewLock lock(this);
    const qint64 n = dataMapping().sampleCount;
    if (n <= 0 || beam < 0 || !d->graphicsView)
        return QPoint(-1, -1);
    // Without the clamp a sample past the end would land in the next beam. The product is formed
    // in 64 bits, so a large beam number cannot overflow.
    const qint64 index = qint64(beam) * n + std::clamp<qint64>(sample, 0, n - 1);
    // The beam is not clamped; one beyond the grid is caught here, before the point is read.
    if (index >= d->beamGrid.pointCount())
        return QPoint(-1, -1);
    const QVector3D point = d->beamGrid.points().at(int(index));
    return d->graphicsView->mapFromScene(QPointF(point.x(), point.z()));
}

// Uses the place's first and third coordinates as scene x and y. The pixel is not clamped, so a
// point scrolled out of view gives one outside the viewport. Without a graphics view both results
// are -1.
void GraphicsSceneView::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    x = y = -1;
    if (!d->graphicsView)
        return;
    const QPoint pixel = d->graphicsView->mapFromScene(QPointF(place.first, place.third));
    x = pixel.x();
    y = pixel.y();
}

// Takes the scene x under the first and last pixel columns: 0 and 799 for a viewport 800 wide.
// Without a graphics view start and end keep the caller's values.
void GraphicsSceneView::rangeOfSide1(float &start, float &end)
{
    const ZoomableGraphicsView *view = d->graphicsView.data();
    if (!view)
        return;
    start = float(view->mapToScene(QPoint(0, 0)).x());
    end = float(view->mapToScene(QPoint(view->viewport()->width() - 1, 0)).x());
}

// Scene y carries the z coordinate, as in pixelOfIndexes, so the first and last pixel rows give
// the z range. Here too the arguments stay untouched without a graphics view.
void GraphicsSceneView::rangeOfSide2(float &start, float &end)
{
    const ZoomableGraphicsView *view = d->graphicsView.data();
    if (!view)
        return;
    start = float(view->mapToScene(QPoint(0, 0)).y());
    end = float(view->mapToScene(QPoint(0, view->viewport()->height() - 1)).y());
}

// The two locks are taken one after the other: the inner scope releases the parameter lock before
// the view lock is taken, so this method itself never holds both.
QHash<int, beampeaksearch::BeamPeak> GraphicsSceneView::peaksPerBeam(double from, double to)
{
    QVector<beampeaksearch::BeamDepths> depths;
    {
        ParamLocker locker;
        // One near and far depth per profile segment, in profile order; the search matches this
        // list to the beams.
        for (const ProfileSegment &segment : datamapping::profileOf(fileKey(), scanKey()))
            depths.append({segment.nearPoint.z(), segment.farPoint.z()});
    }
    HViewLock lock(this);
    return beampeaksearch::peaksPerBeam(d->samples.constData(), d->samples.size(), depths, int(dataMapping().beamCount),
                                        int(dataMapping().sampleCount), from, to);
}

// Selects the single frame under the data source's first point. Without such a point the selection
// stays as fillFrameSource left it.
void GraphicsSceneView::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    double indexPosition = 0.0;
    double scanPosition = 0.0;
    {
        ParamLocker locker;
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        CursorMeasurements *first = layer ? layer->point(0) : nullptr;
        if (!first)
            return;
        // Frames are numbered scan position first: with 200 positions per index step, scan step 15
        // and index step 3 give 15 + 3 * 200 = 615.
        const qint64 frame = reading(first->scanStep()).toLongLong()
            + reading(first->indexStep()).toLongLong() * qint64(dataMapping().positionCount);
        // Cleared before the range check, so a frame number out of range selects nothing instead
        // of leaving earlier keys in place.
        selection.keys.clear();
        if (frame >= 0 && frame <= std::numeric_limits<qint32>::max())
            selection.keys.append(quint32(frame));
        // Copied out under the parameter lock, because hitTest runs after that scope has ended.
        indexPosition = reading(first->indexPosition()).toDouble();
        scanPosition = reading(first->scanPosition()).toDouble();
    }
    if (dataMapping().encodedAxisCount > 0)
        hitTest(indexPosition, scanPosition, 0.0);
}

void GraphicsSceneView::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    notifyRepaint();
}

// The ranges are half-open: frame 615 is requested as 615 to 616, and the beams as 0 to the beam
// count. Without a first point, firstFrame keeps the request's own default.
bool GraphicsSceneView::exportToCsv(const QString &path)
{
    try {
        FrameRangeExport request;
        {
            // The lock covers only the reading of the parameters; its scope ends before the export
            // runs.
            ParamLocker locker;
            KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
            request.groupIndex = reading(scan->child(QLatin1String(groupNumberKey))).toInt();
            auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
            CursorMeasurements *first = layer ? layer->point(0) : nullptr;
            if (first)
                request.firstFrame = int(reading(first->scanStep()).toLongLong()
                                         + reading(first->indexStep()).toLongLong() * dataMapping().positionCount);
        }
        request.parent = widget();
        request.endFrame = request.firstFrame + 1;
        request.firstBeam = 0;
        request.endBeam = int(dataMapping().beamCount);
        request.scanKey = scanKey();
        return request.exportTo(path);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The scene view %1 of file %2 did not export to %3: %4")
                     .arg(viewKey(), fileKey(), path, QString::fromLocal8Bit(error.what())));
        return false;
    }
}
