// Moving a cursor: the drag of a handle, the keyboard step and the
// placement at a pixel, all through the points of the cursor's layer.
#include "config/layers/axiskindid.h"
#include "views/cursors/cursorfailuretext.h"
#include "views/cursors/hviewcursor.h"

#include "views/cursors/cursormoveframe.h"
#include "views/framework/axis.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/views/dataviewparams.h"
#include "config/views/valuetransform.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/enums/gatesyncmode.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QImage>
#include <QPointer>

using hmi::param::ParamLocker;

namespace {

// The view types that show their first point's offset removed.
bool viewShowsPointOffsets(int viewTypeId)
{
    // Both ends are included: 25, 26 and 27 pass, 24 and 28 do not. applyViewValueOffsets is the
    // place that acts on the answer.
    return viewTypeId >= 25 && viewTypeId <= 27;
}

// The display axis of a side of a pair; the program's exception for a pair
// without one.
const Axis &moveSideAxis(const AxisPair &axes, int side)
{
    // The cast gives null both for a side without an axis and for an axis that is not a display
    // Axis, so the callers can use the returned reference without a test of their own.
    const auto *axis = dynamic_cast<const Axis *>(axes.axis(side));
    if (!axis)
        throw HException(QStringLiteral("the cursor has no axis of side %1").arg(side), HException::MissingObject);
    return *axis;
}

// The layer's first and last point; the program's exception without points.
CursorMeasurements *layerEndPoint(const LayerProperties &layer, bool last)
{
    const int count = layer.points()->childCount();
    // The count is tested first because count - 1 would be -1 for an empty layer. With one point,
    // the first and the last point are the same object.
    CursorMeasurements *point = count > 0 ? layer.point(last ? count - 1 : 0) : nullptr;
    if (!point)
        throw HException(QStringLiteral("layer %1 has no points").arg(layer.objectName()), HException::MissingObject);
    return point;
}

} // namespace

QPair<double, double> HViewCursor::pointValues(CursorMeasurements *point) const
{
    ParamLocker locker;
    // The values are read along the axes shared by the view's cursors, not along the layer's own.
    // applyDrag relies on this, since it subtracts them from values computed for the view's sides.
    const AxisPair &axes = m_ptrView->cursorManager().cursorsAxes();
    return qMakePair(moveSideAxis(axes, 1).value(*point), moveSideAxis(axes, 2).value(*point));
}

int HViewCursor::shapeMode() const
{
    // A count of 0 or 1 gives 1 and any larger count gives 2, so the result tells one point from
    // several and is not the number of points.
    return m_pointCount >= 2 ? 2 : 1;
}

void HViewCursor::moveAlongFirstAxis(LayerProperties *layer, CursorMeasurements *point, double delta)
{
    // The drag calls moveAlongFirstAxis, while the keyboard step calls shiftAlongFirstAxis
    // directly. Code added here would therefore act on drags and not on steps.
    shiftAlongFirstAxis(layer, point, delta);
}

void HViewCursor::moveAlongSecondAxis(LayerProperties *layer, CursorMeasurements *point, double delta)
{
    ParamLocker locker;
    moveSideAxis(layer->axes(), 2).moveBy(*point, delta);
}

void HViewCursor::shiftAlongFirstAxis(LayerProperties *layer, CursorMeasurements *point, double delta)
{
    ParamLocker locker;
    moveSideAxis(layer->axes(), 1).moveBy(*point, delta);
}

void HViewCursor::removeSelectedPoint()
{
}

void HViewCursor::addPointFromGate()
{
}

bool HViewCursor::canvasSize(const char *move, int &width, int &height) const
{
    width = 0;
    height = 0;
    // The image is read under the canvas lock, and only its size leaves the block. The callers
    // divide by both numbers, so a size of zero has to end the move here, with an info line and a
    // false result.
    if (DrawingCanvas *canvas = m_ptrView->geometry().canvas) {
        canvas->lock();
        width = canvas->image()->width();
        height = canvas->image()->height();
        canvas->unlock();
    }
    if (width > 0 && height > 0)
        return true;
    logInfo(QStringLiteral("Cursor %1 of view %2 is not moved by the %3: the view has no picture yet")
                .arg(m_id, m_ptrView->viewKey(), QLatin1String(move)));
    return false;
}

void HViewCursor::clearPairingState(LayerProperties *layer) const
{
    auto *pair = dynamic_cast<TwoPointCursorProperties *>(layer);
    if (!pair)
        return;
    // Moving a cursor by hand ends its coupling: the level stops following the peak and the sync
    // mode becomes free. Each value is written only when it differs. Layers of other classes are
    // left alone. Both callers hold the parameter lock.
    if (pair->levelFollowsPeak()->value())
        pair->levelFollowsPeak()->setValue(false);
    if (pair->syncModeValue() != FreeGateSync)
        pair->syncMode()->setValue(FreeGateSync);
}

void HViewCursor::horizontalRange(float &low, float &high)
{
    m_ptrView->rangeOfSide1(low, high);
}

void HViewCursor::verticalRange(float &low, float &high)
{
    m_ptrView->rangeOfSide2(low, high);
}

void HViewCursor::pointPixel(CursorMeasurements *point, int &x, int &y)
{
    m_ptrView->pixelOfPoint(point, x, y);
}

CursorMoveFrame HViewCursor::viewMoveFrame()
{
    // The frame gathers what a move needs to turn pixels into values: the ranges serve the step,
    // the two transforms serve the drag. It is built anew for each step, drag or placement, so a
    // zoom between two moves is taken into account.
    CursorMoveFrame frame;
    horizontalRange(frame.low1, frame.high1);
    verticalRange(frame.low2, frame.high2);
    m_ptrView->setupAxisTransform(frame.side1, 1);
    m_ptrView->setupAxisTransform(frame.side2, 2);
    return frame;
}

void HViewCursor::step(int steps, int side)
{
    stepWithin(viewMoveFrame(), steps, side);
}

void HViewCursor::beginDrag(int x, int y, int)
{
    int width = 0;
    int height = 0;
    if (!canvasSize("drag", width, height))
        return;
    QPoint firstPixel;
    try {
        // The view's pixels come under its lock, which comes first.
        HViewLock viewLock(m_ptrView);
        ParamLocker locker;
        const LayerProperties *own = layer();
        if (!own)
            throw HException(QStringLiteral("its layer is gone"), HException::MissingObject);
        int px = 0;
        int py = 0;
        pointPixel(layerEndPoint(*own, false), px, py);
        firstPixel = QPoint(px, py);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cursor %1 of view %2 was not picked up: %3")
                     .arg(m_id, m_ptrView->viewKey(), cursorFailureText(error)));
        return;
    }
    // Both locks end with the block above; only the pixel is carried over.
    beginDragFrom(x, y, firstPixel);
}

void HViewCursor::dragTo(int &handle, int x, int y, int part)
{
    dragWithin(viewMoveFrame(), handle, x, y, part);
}

void HViewCursor::placeAt(int x, int y)
{
    placeWithin(viewMoveFrame(), x, y);
}

void HViewCursor::beginDragFrom(int x, int y, const QPoint &firstPointPixel)
{
    int width = 0;
    int height = 0;
    if (!canvasSize("drag", width, height))
        return;
    // The offset keeps the cursor from jumping to the pointer. A press at x = 120 with the first
    // point at 100 stores 20, and a later drag of the whole cursor to 150 puts the point at 130.
    m_dragOffsetX = double(x) - firstPointPixel.x();
    m_dragOffsetY = double(y) - firstPointPixel.y();
}

void HViewCursor::placeWithin(const CursorMoveFrame &frame, int x, int y)
{
    // A cursor with two or more points ignores the placement silently. For a single point it is a
    // drag of point 0 by the onePoint handle, which does not subtract the stored drag offset, so
    // the point lands at the pixel itself.
    if (shapeMode() == 1)
        dragWithin(frame, CursorHitArea::onePoint, x, y, 0);
}

void HViewCursor::dragWithin(const CursorMoveFrame &frame, int handle, int x, int y, int pointIndex)
{
    int width = 0;
    int height = 0;
    if (!canvasSize("drag", width, height))
        return;
    try {
        applyDrag(frame, handle, x, y, pointIndex, width, height);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cursor %1 of view %2 was not dragged: %3")
                     .arg(m_id, m_ptrView->viewKey(), cursorFailureText(error)));
    }
    // The partner is told after a failed drag as well, since part of the move may have been
    // applied before the exception. Only a view without a picture returns earlier.
    notifyLinkedPartner();
}

void HViewCursor::applyViewValueOffsets(CursorMeasurements *first, double &a, double &b) const
{
    if (!viewShowsPointOffsets(m_ptrView->viewTypeId()))
        return;
    ParamLocker locker;
    const AxisPair &cursorsAxes = m_ptrView->cursorManager().cursorsAxes();
    const double offset = first->probeIndexOffset()->value();
    // The offset is taken off one side at most, and side 1 is asked first. With an offset of 8 and
    // the X axis on side 1, a = 40 becomes 32 and b stays as it is.
    if (moveSideAxis(cursorsAxes, 1).kind() == XAxisKind)
        a -= offset;
    else if (moveSideAxis(cursorsAxes, 2).kind() == XAxisKind)
        b -= offset;
}

void HViewCursor::placeFirstPointAtShares(LayerProperties *layer, double share1, double share2, bool lessValueOffsets)
{
    CursorMeasurements *point = layer->point(0);
    const LayerAxis *first = layer->axes().first();
    const LayerAxis *second = layer->axes().second();
    if (!point || !first || !second)
        throw HException(QStringLiteral("its layer has no point on two axes"), HException::MissingObject);
    ValueTransform side1;
    ValueTransform side2;
    m_ptrView->setupAxisTransform(side1, 1);
    m_ptrView->setupAxisTransform(side2, 2);
    double a = side1.forward(share1 * HView::axisTransformSpan);
    double b = side2.forward(share2 * HView::axisTransformSpan);
    if (lessValueOffsets)
        applyViewValueOffsets(point, a, b);
    // Both values are computed before either is written. They come from the view's transforms but
    // are stored through the layer's own axes, which are tested above.
    first->setValue(*point, a);
    second->setValue(*point, b);
}

bool HViewCursor::placedFirstPointPixel(const LayerProperties *layer, QPoint *pixel)
{
    // False means that there is no placed point to show, either because the layer's moved flag is
    // off or because it has no point 0. The pixel is then left as the caller had it.
    if (!layer || !layer->movedLeaf()->value())
        return false;
    CursorMeasurements *point = layer->point(0);
    if (!point)
        return false;
    int x = 0;
    int y = 0;
    pointPixel(point, x, y);
    *pixel = QPoint(x, y);
    return true;
}

void HViewCursor::notifyLinkedPartner()
{
    if (!m_singleLine)
        return;
    // The view is found under the lock but called after it is released. The QPointer becomes null
    // if the widget is destroyed in between, and the call is then left out.
    QPointer<HView> follower;
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        if (!own)
            return;
        for (hmi::param::Param *child : m_ptrView->fileNode()->liveDataSource()->views()->children()) {
            const auto *params = dynamic_cast<const DataViewParams *>(child);
            // The follower is the first data view of the file whose master cursor refers to this
            // layer. The search stops there, even when its widget is not an HView, in which case
            // nobody is called.
            if (params && params->structureKind() == DataViewStructure && params->masterCursor()->target() == own) {
                follower = qobject_cast<HView *>(params->widget());
                break;
            }
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cursor %1 of view %2 found no view that follows it: %3")
                     .arg(m_id, m_ptrView->viewKey(), cursorFailureText(error)));
        return;
    }
    // Outside the lock: the follower's hook may take it on its own terms.
    if (follower)
        follower->callOptionalHookA();
}

void HViewCursor::applyDrag(const CursorMoveFrame &frame, int handle, int x, int y, int pointIndex, int width,
                            int height)
{
    LayerProperties *own = nullptr;
    CursorMeasurements *first = nullptr;
    CursorMeasurements *last = nullptr;
    {
        // The lock covers only the lookup of the layer and its end points. It must be free again
        // before placePointAtPixel below, which takes the view lock first.
        ParamLocker locker;
        own = layer();
        if (!own)
            throw HException(QStringLiteral("its layer is gone"), HException::MissingObject);
        clearPairingState(own);
        first = layerEndPoint(*own, false);
        last = layerEndPoint(*own, true);
    }
    // The upper bound is the width itself, not width - 1, so a pointer at the right edge gives the
    // share 1.0 and can reach the end of the range.
    x = qBound(0, x, width);
    y = qBound(0, y, height);
    // Both end points are read before anything moves. The deltas below are differences from these
    // values, and the old values of the last point are needed again after the first point has
    // moved.
    const QPair<double, double> firstValues = pointValues(first);
    const QPair<double, double> lastValues = pointValues(last);
    if (handle == CursorHitArea::wholeCursor) {
        x = qRound(x - m_dragOffsetX);
        y = qRound(y - m_dragOffsetY);
    }
    m_ptrView->mirrorPixel(x, y);
    double a = frame.side1.forward(double(x) / width);
    double b = frame.side2.forward(double(y) / height);
    applyViewValueOffsets(first, a, b);
    const AxisPair &cursorsAxes = m_ptrView->cursorManager().cursorsAxes();
    const double g = firstValues.first;
    const double h = firstValues.second;
    const double u = lastValues.first;
    const double v = lastValues.second;
    switch (handle) {
    case CursorHitArea::wholeCursor:
        moveAlongFirstAxis(own, first, a - g);
        moveAlongSecondAxis(own, first, b - h);
        // The same delta goes to both ends, so the shape is kept: with g = 10 and a = 14, each end
        // moves by 4 along the first axis. For other kinds, only the first point is moved here.
        if (m_kind == LayerProperties::freehandKind) {
            moveAlongFirstAxis(own, last, a - g);
            moveAlongSecondAxis(own, last, b - h);
        }
        break;
    case CursorHitArea::onePoint: {
        CursorMeasurements *point = nullptr;
        {
            ParamLocker locker;
            point = own->point(pointIndex);
        }
        if (!point)
            throw HException(QStringLiteral("layer %1 has no point %2").arg(own->objectName()).arg(pointIndex),
                             HException::MissingObject);
        // A view whose axes do not name the data indexes under a pixel
        // places the point itself; the view lock comes before the
        // parameter lock.
        if (m_ptrView->placePointAtPixel(*point, x, y))
            break;
        // The parameter lock is taken again only after the view has declined to place the point.
        // This branch sets the values outright, so it needs no old value and no delta.
        ParamLocker locker;
        moveSideAxis(cursorsAxes, 1).setValue(*point, a);
        moveSideAxis(cursorsAxes, 2).setValue(*point, b);
        break;
    }
    default: {
        // The tests below are not exclusive: a corner handle matches one for each axis, an edge
        // handle only one. firstXLastY, for example, moves the last point along the second axis
        // and the first point along the first.
        const bool twoCorners = shapeMode() >= 2;
        if (handle == CursorHitArea::lastAlongSecond || handle == CursorHitArea::firstXLastY
            || handle == CursorHitArea::lastCorner)
            moveAlongSecondAxis(own, last, b - v);
        if (handle == CursorHitArea::firstAlongSecond || handle == CursorHitArea::firstCorner
            || handle == CursorHitArea::lastXFirstY) {
            moveAlongSecondAxis(own, first, b - h);
            // The last point is put back at the value it had before the first one moved, so that
            // dragging the first end leaves the other where it was. Only the side that was moved
            // is restored, which keeps a change made to the last point along the other side.
            if (twoCorners)
                moveSideAxis(cursorsAxes, 2).setValue(*last, v);
        }
        if (handle == CursorHitArea::firstAlongFirst || handle == CursorHitArea::firstXLastY
            || handle == CursorHitArea::firstCorner) {
            moveAlongFirstAxis(own, first, a - g);
            if (twoCorners)
                moveSideAxis(cursorsAxes, 1).setValue(*last, u);
        }
        if (handle == CursorHitArea::lastAlongFirst || handle == CursorHitArea::lastXFirstY
            || handle == CursorHitArea::lastCorner)
            moveAlongFirstAxis(own, last, a - u);
        break;
    }
    }
}

void HViewCursor::stepWithin(const CursorMoveFrame &frame, int steps, int side)
{
    int width = 0;
    int height = 0;
    if (!canvasSize("step", width, height))
        return;
    try {
        applyStep(frame, steps, side, width, height);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cursor %1 of view %2 was not stepped: %3")
                     .arg(m_id, m_ptrView->viewKey(), cursorFailureText(error)));
    }
    notifyLinkedPartner();
}

void HViewCursor::applyStep(const CursorMoveFrame &frame, int steps, int side, int width, int height)
{
    // Unlike the drag, the step holds the parameter lock to its end. The picture size was read
    // before, so no canvas lock is asked for under it.
    ParamLocker locker;
    LayerProperties *own = layer();
    if (!own)
        throw HException(QStringLiteral("its layer is gone"), HException::MissingObject);
    clearPairingState(own);
    const AxisPair &cursorsAxes = m_ptrView->cursorManager().cursorsAxes();
    const Axis &layerAxis = moveSideAxis(own->axes(), side);
    // When the layer's axis and the shared axis of this side are of different kinds, the view's
    // range says nothing about the layer's values, and the step count itself is used as the
    // distance.
    double delta = steps;
    if (moveSideAxis(cursorsAxes, side).kind() == layerAxis.kind()) {
        // A step is whole pixels of the side's range.
        const bool first = side == 1;
        const double span = first ? double(frame.high1) - frame.low1 : double(frame.high2) - frame.low2;
        // Four steps in a view 800 pixels wide with a range from 0 to 200 give 4 * 200 / 800 =
        // 1.0. The difference is formed in double because the range ends are floats.
        delta = steps * span / (first ? width : height);
        if (first ? cursorsAxes.option2() : cursorsAxes.option3())
            delta = -delta;
    }
    const double minimum = layerAxis.step(*layerEndPoint(*own, false));
    // A move smaller than the axis's own step is enlarged to it, keeping its sign: with a minimum
    // of 0.5, a delta of 0.1 becomes 0.5, -0.1 becomes -0.5 and -2 stays. A delta of 0 stays 0,
    // and a minimum of 0 or less switches the rule off.
    if (minimum > 0.0) {
        if (delta > 0.0 && delta < minimum)
            delta = minimum;
        else if (delta < 0.0)
            delta = qMin(-minimum, delta);
    }
    // m_lastPointActive chooses which end the keys move. With a single point both choices give the
    // same one.
    CursorMeasurements *active = layerEndPoint(*own, m_lastPointActive);
    if (side == 1)
        shiftAlongFirstAxis(own, active, delta);
    else
        layerAxis.moveBy(*active, delta);
}
