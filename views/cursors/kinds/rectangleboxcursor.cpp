/*
 * Keeps a rectangle of four tied corner points, turns it into pixels and hit areas, and paints it,
 * with extra marks when it is an annotation. Points 0 and 3 are opposite corners and carry the
 * box; attach ties points 1 and 2 to them, which is why the placing methods set only 0 and 3. draw
 * runs prepare first and then paints the stored geometry under the cursor's lock. onDisplayChanged
 * decides whether a box needs placing, and setCursorsAxes must renew the ties whenever the axes
 * change. Parameters are read and changed under the parameter lock.
 */
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/annotationtitlelabel.h"
#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

#include <algorithm>

using hmi::param::ParamLocker;

namespace {

// The rectangle from one corner to the other, both included.
QPolygon spanning(int left, int top, int right, int bottom)
{
    return QPolygon({QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)});
}

// The square from t before to t after the pixel along both directions.
QPolygon squareAround(const QPoint &centre, int t)
{
    // With t = 4 the pixel (10, 20) gives the square from (6, 16) to (14, 24).
    return spanning(centre.x() - t, centre.y() - t, centre.x() + t, centre.y() + t);
}

} // namespace

// The label is made for both forms of the box, but draw shows it only for an annotation. The base
// class is initialised first, so id() can already be used here.
RectangleBoxCursor::RectangleBoxCursor(int layerId, HView *view, const AxisPair &axes, bool isAnnotation)
    : BoxCursor(layerId, view, axes, kind, isAnnotation)
    , m_titleLabel(new AnnotationTitleLabel(this, id()))
{
}

void RectangleBoxCursor::registerKind()
{
    // Both creators are registered under the same kind; the form given with the second keeps them
    // apart, and the last constructor argument tells the box which form it is.
    HViewCursorManager::registerKind(kind, [](HView *view, int layerId, const AxisPair &axes) {
        return new RectangleBoxCursor(layerId, view, axes, false);
    });
    HViewCursorManager::registerKind(
        kind,
        [](HView *view, int layerId, const AxisPair &axes) {
            return new RectangleBoxCursor(layerId, view, axes, true);
        },
        HViewCursorManager::Form::annotation);
}

RectangleBoxCursor::~RectangleBoxCursor() = default;

// Fills the array so that entry 1 holds point 2 and entry 2 holds point 1. Whoever reads
// m_cornerPixels must use that order. When a point is missing the result is false and the array
// may be partly filled, so prepare reads into a local copy first.
bool RectangleBoxCursor::readCornerPixels(LayerProperties &own, std::array<QPoint, cornerCount> &pixels)
{
    // The order of cornerPixels: points 0, 2, 1 and 3.
    const int order[cornerCount] = {0, 2, 1, 3};
    for (int i = 0; i < cornerCount; ++i) {
        CursorMeasurements *point = own.point(order[i]);
        if (!point)
            return false;
        int x = 0;
        int y = 0;
        pointPixel(point, x, y);
        pixels[i] = QPoint(x, y);
    }
    return true;
}

void RectangleBoxCursor::prepare()
{
    bool changed = false;
    try {
        const CursorPrepareLock locks(this);
        keepViewRanges();
        LayerProperties *own = layer();
        // A box that was never placed leaves here without hit areas, and draw takes the empty list
        // as the sign to paint nothing.
        if (!own || !own->movedLeaf()->value())
            return;
        std::array<QPoint, cornerCount> pixels;
        if (!readCornerPixels(*own, pixels))
            return;
        // Kept for the comparison below, which decides about the repaint.
        const QList<CursorHitArea> before = m_hitAreas;
        m_cornerPixels = pixels;
        const QPoint &p0 = pixels[0];
        const QPoint &p2 = pixels[1];
        const QPoint &p1 = pixels[2];
        const QPoint &p3 = pixels[3];
        m_pixelPos[1] = p0;
        m_pixelPos[2] = p3;
        const int t = m_targetPixelSize;
        // Points 0 and 2 share one side, as do 1 and 3, so the outline has to run 0, 2, 3, 1; in
        // the order 0, 1, 2, 3 it would cross itself. Each side's band is widened by t across the
        // side only: with t = 4, point 0 at (10, 20) and point 2 at (50, 20), it spans (10, 16) to
        // (50, 24). The areas keep their places in the list, since the comparison below goes by
        // position.
        m_hitAreas = {
            CursorHitArea{CursorHitArea::wholeCursor, QPolygon({p0, p2, p3, p1}), 0},
            CursorHitArea{CursorHitArea::firstAlongSecond, spanning(p0.x(), p0.y() - t, p2.x(), p2.y() + t), 0},
            CursorHitArea{CursorHitArea::lastAlongSecond, spanning(p1.x(), p1.y() - t, p3.x(), p3.y() + t), 0},
            CursorHitArea{CursorHitArea::firstAlongFirst, spanning(p0.x() - t, p0.y(), p1.x() + t, p1.y()), 0},
            CursorHitArea{CursorHitArea::lastAlongFirst, spanning(p2.x() - t, p2.y(), p3.x() + t, p3.y()), 0},
            CursorHitArea{CursorHitArea::lastCorner, squareAround(p3, t), 0},
            CursorHitArea{CursorHitArea::lastXFirstY, squareAround(p2, t), 0},
            CursorHitArea{CursorHitArea::firstXLastY, squareAround(p1, t), 0},
            CursorHitArea{CursorHitArea::firstCorner, squareAround(p0, t), 0},
        };
        // The first placing always counts as a change, because the old list is empty. Comparing
        // polygons is enough, since the part at each position is fixed.
        changed = before.size() != m_hitAreas.size()
            || !std::equal(before.cbegin(), before.cend(), m_hitAreas.cbegin(),
                           [](const CursorHitArea &a, const CursorHitArea &b) { return a.polygon == b.polygon; });
    } catch (...) {
        // A point that cannot be read leaves the last geometry.
        return;
    }
    // Drawing runs prepare too: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

void RectangleBoxCursor::draw(QPainter *painter)
{
    painter->save();
    Q_ASSERT_X(view(), "RectangleBoxCursor::draw", "a cursor without its view");
    const ViewAppearance &appearance = viewAppearance();
    // Set before prepare, which sizes the bands and corner squares with it.
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    {
        // Taken only after prepare has returned, since prepare takes locks of its own. It keeps
        // the corners and hit areas from changing while they are painted.
        const QMutexLocker guard = lockCursor(this);
        // An unplaced box has no geometry to draw.
        if (!m_hitAreas.isEmpty()) {
            const int lineWidth = appearance.cursorLineWidth;
            // A selected box is outlined at twice the width: a line width of 2 becomes 4.
            QPen pen(QColor::fromRgb(color()), lineWidth * (isSelected() ? 2 : 1), Qt::SolidLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            const QPoint &p0 = m_cornerPixels[0];
            const QPoint &p2 = m_cornerPixels[1];
            // The height below can be taken from point 2 because its tie gives it the same
            // position along the second axis as point 0.
            const QPoint &p3 = m_cornerPixels[3];
            // A one-pixel outline covers its rectangle's size plus one: the
            // sides run through point 0's pixel and point 3's.
            painter->drawRect(p0.x(), p0.y(), p3.x() - p0.x(), p3.y() - p2.y());
            if (isAnnotation() && m_titleLabel)
                m_titleLabel->draw(painter);
            if (isLastPointActive()) {
                pen.setWidth(2 * lineWidth);
                painter->setPen(pen);
                const int t = m_targetPixelSize;
                // Marks point 3 while it is the active one. With t = 4 and point 3 at (50, 80) the
                // outline runs from (46, 76) to (53, 83).
                painter->drawRect(p3.x() - t, p3.y() - t, 2 * t - 1, 2 * t - 1);
            }
            if (isAnnotation())
                drawAnnotationMarks(painter, lineWidth);
        }
    }
    painter->restore();
}

void RectangleBoxCursor::drawAnnotationMarks(QPainter *painter, int lineWidth)
{
    try {
        ParamLocker locker;
        LiveDataSource *live = view()->fileNode()->liveDataSource();
        // An annotation that is not listed among these cursors gets no marks, and no log line
        // either, as this runs with every paint.
        if (!live->moreCursors()->hasChild(id()))
            return;
        auto *annotation = dynamic_cast<RegionCursorProperties *>(live->moreCursors()->child(id()));
        if (!annotation)
            return;
        // The view's two-peak mode would choose the second peak point;
        // until views show that mode the reference is the single peak.
        BoundedCursorParams *reference = annotation->peakPoint();
        QPen pen = painter->pen();
        // A peak that does not validate has no usable pixel, so the cross is left out; the outline
        // below is still tried.
        if (reference && reference->validate(nullptr)) {
            int x = 0;
            int y = 0;
            view()->pixelOfPoint(reference, x, y);
            pen.setWidth(2 * lineWidth);
            painter->setPen(pen);
            // In this mode the result depends on the picture beneath the cross. The painter state
            // is put back by the restore at the end of draw, not here.
            painter->setCompositionMode(QPainter::CompositionMode_Difference);
            painter->drawLine(x - crossArm, y, x + crossArm, y);
            painter->drawLine(x, y - crossArm, x, y + crossArm);
        }
        const QStringList &ids = annotation->memberIds;
        // A single member gives no line to draw.
        if (ids.size() < 2)
            return;
        QVector<QPoint> corners;
        corners.reserve(ids.size());
        for (const QString &cursorId : ids) {
            auto *listed = dynamic_cast<LayerProperties *>(live->findCursor(cursorId));
            CursorMeasurements *first = listed ? listed->point(0) : nullptr;
            // One missing member drops the whole outline, since joining the remaining points would
            // show a wrong shape. The cross is already painted by then and stays.
            if (!first)
                throw HException(QStringLiteral("cursor %1 has no point").arg(cursorId), HException::MissingObject);
            int x = 0;
            int y = 0;
            view()->pixelOfPoint(first, x, y);
            corners.append(QPoint(x, y));
        }
        QVector<QLine> outline;
        for (int j = 0; j < corners.size(); ++j)
            outline.append(QLine(corners.at(j), corners.at((j + 1) % corners.size())));
        pen.setColor(Qt::yellow);
        pen.setWidth(2 * lineWidth);
        painter->setPen(pen);
        painter->drawLines(outline);
    } catch (const std::exception &error) {
        // A paint event must not end in an exception: the marks are left
        // out until what they show can be read again.
        logError(QStringLiteral("Annotation %1 of file %2 draws no outline: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
}

// The leader gives the value and the follower takes it, so the order of the arguments matters. An
// axis that is not a view axis is logged and skipped, and the remaining ties are still made.
void RectangleBoxCursor::tieAlong(const LayerAxis *layerAxis, CursorMeasurements &leader, CursorMeasurements &follower)
{
    // A view's axis is always one of the kinds a view shows; a pair
    // without axes belongs to a layer that no view showed.
    const auto *axis = dynamic_cast<const Axis *>(layerAxis);
    if (!axis) {
        logCritical(QStringLiteral("Rectangle box %1 of file %2 has no axis to tie its corners along")
                        .arg(id(), view()->fileKey()));
        return;
    }
    axis->copyValue(leader, follower);
}

void RectangleBoxCursor::attach(HViewCursorManager &manager)
{
    HViewCursor::attach(manager);
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            return;
        CursorMeasurements *p[cornerCount] = {own->point(0), own->point(1), own->point(2), own->point(3)};
        // Checked before anything is changed, so a box that lacks a point keeps its lock and its
        // values as they were.
        for (CursorMeasurements *point : p) {
            if (!point)
                throw HException(QStringLiteral("the box has fewer than four points"), HException::MissingObject);
        }
        // The points of a locked layer take no value, the tied value neither.
        hmi::param::BoolValueLeaf *locked = own->locked();
        // A lock setting held by another transaction is not touched, neither here nor at the end.
        const bool wasLocked = locked->value() && !locked->isLockedByOtherTransaction();
        if (wasLocked)
            locked->setValue(false);
        const AxisPair &axes = own->axes();
        // Points 0 and 3 lead: point 2 takes its second-axis value from 0 and its first-axis value
        // from 3, point 1 the other way round. With point 0 at (10, 20) and point 3 at (50, 80),
        // point 2 comes to (50, 20) and point 1 to (10, 80).
        tieAlong(axes.second(), *p[0], *p[2]);
        tieAlong(axes.second(), *p[3], *p[1]);
        tieAlong(axes.first(), *p[0], *p[1]);
        tieAlong(axes.first(), *p[3], *p[2]);
        const auto isAmplitude = [](const LayerAxis *axis) { return axis && axis->kind() == AmplitudeAxisKind; };
        // Off the amplitude axes the four points share one amplitude, linked pair by pair around
        // the box. Where an axis shows amplitude it is a coordinate of the corners, and linking it
        // would press the box flat.
        if (!isAmplitude(axes.first()) && !isAmplitude(axes.second())) {
            for (const auto &tie :
                 {std::make_pair(2, 0), std::make_pair(2, 3), std::make_pair(1, 3), std::make_pair(1, 0)})
                linkComputedDoubleParamValues(*p[tie.first]->amplitude(), *p[tie.second]->amplitude());
        }
        if (wasLocked)
            locked->setValue(true);
    } catch (const HException &error) {
        // Handled apart from other exceptions because its message is already a QString, while
        // what() has to be converted from the local encoding.
        logWarning(QStringLiteral("[%1] Rectangle box %2 of file %3 is not tied: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view()->fileKey(), error.message()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("[%1] Rectangle box %2 of file %3 is not tied: %4")
                       .arg(QLatin1String(currentThreadLogName()), id(), view()->fileKey(),
                            QString::fromLocal8Bit(error.what())));
    }
}

void RectangleBoxCursor::setCursorsAxes(const AxisPair &axes)
{
    // Held until the new ties stand, so no other holder of the lock sees the box between the old
    // ties and the new. attach locks again within it.
    ParamLocker locker;
    setAxes(axes);
    // Every tie runs through point 1 or 2.
    if (LayerProperties *own = layer()) {
        // The old ties go before attach makes new ones; otherwise corners would stay tied along
        // axes the box no longer has.
        for (int index : {1, 2}) {
            if (CursorMeasurements *point = own->point(index))
                unlinkCursorChains(point);
        }
    }
    attach(view()->cursorManager());
}

// Moves the view's fixed cursor to the annotation's peak; the annotation's own points stay where
// they are.
void RectangleBoxCursor::placeOnReference()
{
    try {
        ParamLocker locker;
        auto *annotation = dynamic_cast<RegionCursorProperties *>(layer());
        if (!annotation)
            return;
        // An unplaced peak has no coordinates to give.
        BoundedCursorParams *reference = annotation->peakPoint();
        if (!reference || !reference->validate(nullptr))
            return;
        const LayerAxis *ownFirst = annotation->axes().first();
        const LayerAxis *ownSecond = annotation->axes().second();
        const QList<LayerProperties *> layers =
            LayerProperties::findItemsById(view()->fileNode()->liveDataSource()->cursors(), view()->viewKey());
        for (LayerProperties *fixed : layers) {
            // Only the first fixed cursor found is moved: the return at the end of the loop body
            // leaves the others alone, even when this one lacks a point or an axis.
            if (fixed->kindValue() != HViewCursorManager::fixedCursorKind)
                continue;
            CursorMeasurements *point = fixed->point(0);
            const LayerAxis *first = fixed->axes().first();
            const LayerAxis *second = fixed->axes().second();
            if (point && first && second && ownFirst && ownSecond) {
                // The value is read through the annotation's axis and stored through the fixed
                // cursor's axis of the same rank, so the two pairs have to correspond in order.
                second->setValue(*point, ownSecond->value(*reference));
                first->setValue(*point, ownFirst->value(*reference));
            }
            return;
        }
    } catch (...) {
        // A layer that cannot be read leaves the fixed cursor where it was.
    }
}

// The pixel passed in is ignored. A plain box is spread over the area the scan's beams cover,
// while for an annotation the fixed cursor is moved instead.
void RectangleBoxCursor::placeAt(int, int)
{
    if (isAnnotation()) {
        placeOnReference();
        return;
    }
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            return;
        KindTaggedNode *scanNode = LayerProperties::sourceFileOf(own);
        if (!scanNode)
            return;
        const std::optional<SourceScan::BeamBox> box = SourceScan(*scanNode).beamBox();
        // A scan without beams gives the box nothing to span.
        if (!box)
            return;
        CursorMeasurements *start = own->point(0);
        CursorMeasurements *end = own->point(cornerCount - 1);
        if (!start || !end)
            return;
        // The second axis first: point 0 moves the whole box, the first axis
        // then fits it.
        for (const LayerAxis *axis : {own->axes().second(), own->axes().first()}) {
            if (!axis)
                continue;
            // Just the X and Z axes have limits in the beam box; along an axis of another kind the
            // corners keep their values.
            if (axis->kind() == XAxisKind) {
                axis->setValue(*start, box->lowX);
                axis->setValue(*end, box->highX);
            } else if (axis->kind() == ZAxisKind) {
                axis->setValue(*start, box->lowZ);
                axis->setValue(*end, box->highZ);
            }
        }
    } catch (...) {
        // A scan that cannot be read leaves the box where it was.
    }
}

void RectangleBoxCursor::placeDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            return;
        CursorMeasurements *start = own->point(0);
        CursorMeasurements *end = own->point(cornerCount - 1);
        const LayerAxis *first = own->axes().first();
        const LayerAxis *second = own->axes().second();
        if (!start || !end || !first || !second)
            return;
        float low1 = 0.0f;
        float high1 = 0.0f;
        float low2 = 0.0f;
        float high2 = 0.0f;
        horizontalRange(low1, high1);
        verticalRange(low2, high2);
        // Widened to double before subtracting, so the span is not rounded to float. The box
        // reaches halfSizeFraction of the span to each side of its centre: if the fractions were
        // 0.5 and 0.1, a range from 0 to 200 would give 80 to 120.
        const double d1 = double(high1) - low1;
        const double c1 = low1 + d1 * centreFraction;
        const double d2 = double(high2) - low2;
        const double c2 = low2 + d2 * centreFraction;
        double startA = c1 - d1 * halfSizeFraction;
        double startB = c2 - d2 * halfSizeFraction;
        double endA = c1 + d1 * halfSizeFraction;
        double endB = c2 + d2 * halfSizeFraction;
        // Both calls pass point 0 and run before any value is stored, so both corners are offset
        // from the same state of that point.
        applyViewValueOffsets(start, startA, startB);
        applyViewValueOffsets(start, endA, endB);
        first->setValue(*start, startA);
        first->setValue(*end, endA);
        second->setValue(*start, startB);
        second->setValue(*end, endB);
    } catch (...) {
        // What was set before stays; the next display change tries again.
    }
}

bool RectangleBoxCursor::isLeftOfView()
{
    // Before the view has a picture its conversions give the no-pixel
    // pair, which lies left of nothing: a restored box keeps its place.
    const ViewGeometry &geometry = view()->geometry();
    if (geometry.width <= 0 || geometry.height <= 0)
        return false;
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        std::array<QPoint, cornerCount> pixels;
        if (!own || !readCornerPixels(*own, pixels))
            return false;
        // True only when each corner has a negative x: a box from -40 to -1 counts as left of the
        // view, one from -40 to 0 does not. A box beyond another edge is not reported.
        return std::all_of(pixels.cbegin(), pixels.cend(), [](const QPoint &pixel) { return pixel.x() < 0; });
    } catch (...) {
        return false;
    }
}

void RectangleBoxCursor::onDisplayChanged()
{
    // Without a layer this stays true, and isLeftOfView then answers false, so nothing is placed.
    // A layer that cannot be read ends the method before any placing.
    bool placed = true;
    try {
        ParamLocker locker;
        if (const LayerProperties *own = layer())
            placed = own->movedLeaf()->value();
    } catch (...) {
        return;
    }
    // An unplaced annotation gets the default box within the view's ranges. An unplaced plain box
    // goes to the beam area, as does one that has ended up wholly left of the view; a placed box
    // still in sight is not touched.
    if (!placed && isAnnotation())
        placeDefault();
    else if (!placed || isLeftOfView())
        placeAt(0, 0);
}

// The wheel changes nothing here; the call is only logged.
void RectangleBoxCursor::wheelStep(bool, int, int)
{
    logError(QStringLiteral("Rectangle box %1 of file %2 does not move by the wheel").arg(id(), view()->fileKey()));
}
