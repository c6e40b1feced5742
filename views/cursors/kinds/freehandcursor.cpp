/*
 * Draws a segment between the two points of a layer, lets it be grabbed by its ends or along its
 * length, and publishes that length as a reading of the file. prepare() converts both points to
 * pixels and rebuilds the hit areas; draw() runs it first and then paints line and markers from
 * the stored pixels. The reading lives in the file node's excluded list, outside the cursor, so
 * attaching creates it and the destructor takes it out again. Parameters are locked before the
 * cursor's mutex wherever both are needed.
 */
#include "views/cursors/kinds/freehandcursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/views/valuetransform.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/derivedleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>
#include <QVector>

#include <cmath>

using hmi::param::ParamLocker;

namespace {

// 45 degrees in radians. The band angles built from it are plus and minus 45 and 135 degrees, the
// diagonals that lead from an end of the segment to the corners of its band.
constexpr double kQuarterTurn = 0.78539816339744830962; // pi / 4

// The square of half-size t around the pixel, as an open polygon of its
// corners.
QPolygon freehandSquare(const QPoint &centre, int t)
{
    // The corners run clockwise on the screen from the upper left. Around (10, 10) with t = 4 they
    // are (6, 6), (14, 6), (14, 14) and (6, 14).
    return QPolygon({QPoint(centre.x() - t, centre.y() - t), QPoint(centre.x() + t, centre.y() - t),
                     QPoint(centre.x() + t, centre.y() + t), QPoint(centre.x() - t, centre.y() + t)});
}

} // namespace

// Behind the second end, beyond it, beyond the first end and behind it: the
// corners (x2 + 4, y2 + 4), (x2 + 4, y2 - 4), (x1 - 4, y1 - 4) and
// (x1 - 4, y1 + 4) of a segment drawn to the right.
const double FreehandCursor::bandAngles[4] = {-3 * kQuarterTurn, -kQuarterTurn, kQuarterTurn, 3 * kQuarterTurn};
// Both suffixes follow the layer's short text: a layer S1 publishes the leaf S1_lngth with the
// label "S1 length".
const char *const FreehandCursor::lengthNameSuffix = "_lngth";
const char *const FreehandCursor::lengthLabelSuffix = " length";

FreehandCursor::FreehandCursor(int layerId, HView *view, const AxisPair &axes, int kind)
    : HViewCursor(layerId, view, axes, kind, 2, false, LayerClass::twoPoint, true)
{
    // draw() refreshes this size at each paint; the value set here serves a prepare() that runs
    // before the first paint.
    m_targetPixelSize = viewAppearance().targetPixelSize;
}

// The list in the file node would keep the reading after the cursor is gone, so it is removed
// here. While readings remain, the view and its file node must therefore outlive the cursor.
FreehandCursor::~FreehandCursor()
{
    removeLinkedReadings();
}

void FreehandCursor::registerKind()
{
    HViewCursorManager::registerKind(freehandKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new FreehandCursor(layerId, view, axes);
    });
}

// May run again for the same cursor: the label is replaced, and the old reading is removed before
// a new one is published.
void FreehandCursor::attach(HViewCursorManager &manager)
{
    HViewCursor::attach(manager);
    createValueLabels();
    createLinkedReadings();
}

// Two points on the same pixel also take the branch for equal y and give a square reaching r to
// each side, so the angle below is never computed from two zero differences.
QPolygon FreehandCursor::bandPolygon(const QPoint &first, const QPoint &second)
{
    const int x1 = first.x();
    const int y1 = first.y();
    const int x2 = second.x();
    const int y2 = second.y();
    const int r = bandReach;
    if (y1 == y2)
        return QPolygon(
            {QPoint(x1 - r, y1 + r), QPoint(x1 - r, y1 - r), QPoint(x2 + r, y2 - r), QPoint(x2 + r, y2 + r)});
    // The direction of the segment whichever way it points, so that the
    // band reaches beyond both ends in every direction.
    const double theta = std::atan2(double(x2 - x1), double(y2 - y1));
    // The angle is measured from the downward y axis, which is why x goes with the cosine and y
    // with the negative sine. For a segment straight down theta is 0: the offset of 135 degrees
    // leads up and left from the first end, and -45 degrees leads down and right from the second.
    // int() cuts towards zero, so a corner can lie up to a pixel closer to its end.
    const auto corner = [theta](const QPoint &end, double offset) {
        return QPoint(end.x() + int(std::cos(theta + offset) * bandRadius),
                      end.y() - int(std::sin(theta + offset) * bandRadius));
    };
    return QPolygon({corner(first, bandAngles[3]), corner(first, bandAngles[2]), corner(second, bandAngles[1]),
                     corner(second, bandAngles[0])});
}

// Slots 1 and 2 of the stored pixels are the two ends; slot 0 is a spot just beside the second
// end. Until the layer is marked as moved, nothing is rebuilt.
void FreehandCursor::prepare()
{
    bool changed = false;
    try {
        ParamLocker locker;
        // Taken after the parameter lock; draw() relies on the same order.
        const QMutexLocker guard = lockCursor(this);
        const LayerProperties *own = layer();
        if (!own || !own->movedLeaf()->value())
            return;
        const QPoint before[2] = {m_pixelPos[1], m_pixelPos[2]};
        // A failed conversion stays inside this inner block and is not logged, so the areas are
        // still rebuilt from the stored pixels. Both points are converted before either slot is
        // written, so the ends never come from two different states.
        try {
            CursorMeasurements *first = own->point(0);
            CursorMeasurements *second = own->point(1);
            if (!first || !second)
                throw HException(QStringLiteral("its layer has not two points"), HException::MissingObject);
            int x1 = 0;
            int y1 = 0;
            int x2 = 0;
            int y2 = 0;
            pointPixel(first, x1, y1);
            pointPixel(second, x2, y2);
            m_pixelPos[1] = QPoint(x1, y1);
            m_pixelPos[2] = QPoint(x2, y2);
            m_pixelPos[0] = QPoint(x2 - 2, y2 + 4);
        } catch (const std::exception &) {
            // The areas follow the last pixels the points had.
        }
        const int g = m_targetPixelSize;
        // Rebuilt even when no end moved, because the target size may have changed. The band
        // carries the same last value, 0, as the first end's square; only the second end's square
        // carries 1.
        m_hitAreas = {CursorHitArea{bandPriority, bandPolygon(m_pixelPos[1], m_pixelPos[2]), 0},
                      CursorHitArea{endPriority, freehandSquare(m_pixelPos[1], g), 0},
                      CursorHitArea{endPriority, freehandSquare(m_pixelPos[2], g), 1}};
        // Only the ends are compared. A new target size alone asks for no repaint, as draw() sets
        // it while painting already.
        changed = before[0] != m_pixelPos[1] || before[1] != m_pixelPos[2];
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment %1 of view %2 has no pixels: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // Drawing runs prepare: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

// Circles are painted at once, while ticks are added to the segments so that the caller draws them
// together with the line. The caller must already have set pen and brush and hold the cursor's
// mutex. A style not listed here gets no markers.
void FreehandCursor::appendMarkers(QPainter *painter, QVector<QLine> &segments)
{
    const QPoint &first = m_pixelPos[1];
    const QPoint &second = m_pixelPos[2];
    const int g = m_targetPixelSize;
    switch (m_markerStyle) {
    case circleMarker:
    case roundMarker:
        painter->drawEllipse(first.x() - g, first.y() - g, 2 * g, 2 * g);
        painter->drawEllipse(second.x() - g, second.y() - g, 2 * g, 2 * g);
        return;
    case tickMarker: {
        // Modes 0 and 1 draw vertical ticks, 2 and 3 horizontal ones; another mode is treated as 0
        // and logged once per cursor, not at each paint. With g = 5 and an end at (100, 50), mode
        // 0 gives a line from (100, 45) to (100, 55) and mode 2 one from (95, 50) to (105, 50).
        int mode = view()->layoutMode();
        if (mode < 0 || mode > 3) {
            // Layouts restore modes that have no ticks of their own: they
            // take those of the horizontal sample axis.
            if (!m_layoutModeReported)
                logError(QStringLiteral("Segment %1 of view %2 draws the ticks of layout mode 0 in layout mode %3")
                             .arg(id(), view()->viewKey())
                             .arg(mode));
            m_layoutModeReported = true;
            mode = 0;
        }
        const auto tick = [mode, g](const QPoint &end) {
            return mode <= 1 ? QLine(end.x(), end.y() - g, end.x(), end.y() + g)
                             : QLine(end.x() - g, end.y(), end.x() + g, end.y());
        };
        segments.append(tick(first));
        // In the tick style an active last point shows as an open square of side 2 * g in place of
        // its tick, so it can be told from the first end.
        if (isLastPointActive())
            painter->drawRect(second.x() - g, second.y() - g, 2 * g, 2 * g);
        else
            segments.append(tick(second));
        return;
    }
    default:
        return;
    }
}

void FreehandCursor::draw(QPainter *painter)
{
    painter->save();
    const ViewAppearance &appearance = viewAppearance();
    // Must come before prepare(), which sizes the hit areas with it; otherwise they would lag one
    // paint behind a change of the appearance settings.
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    {
        // prepare() has released its locks by now, so the pixels and the colour are read under a
        // fresh hold of the mutex.
        const QMutexLocker guard = lockCursor(this);
        const int width = appearance.cursorLineWidth * (isSelected() ? 2 : 1);
        painter->setPen(QPen(QColor::fromRgb(color()), width, Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        QVector<QLine> segments{QLine(m_pixelPos[1], m_pixelPos[2])};
        appendMarkers(painter, segments);
        painter->drawLines(segments);
    }
    // Drawn after the mutex is released: a label that asks for the parameter lock while it is held
    // would reverse the order used by prepare().
    if (m_label)
        m_label->draw(painter);
    painter->restore();
}

void FreehandCursor::deselect()
{
    setSelected(false);
}

void FreehandCursor::onViewEvent(const QList<SampleBlock> &, int, int)
{
}

void FreehandCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(axes);
}

void FreehandCursor::wheelStep(bool forward, int, int)
{
    stepAlongValueAxis(forward);
}

void FreehandCursor::onAxesChanged()
{
    placeAtDefault();
}

void FreehandCursor::onDisplayChanged()
{
    placeAtDefault();
}

void FreehandCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // Runs at each change of axes or display, so a segment marked as moved must be left out
        // here or it would jump back to its default place.
        if (!own || own->movedLeaf()->value())
            return;
        CursorMeasurements *first = own->point(0);
        CursorMeasurements *second = own->point(1);
        const LayerAxis *axis1 = own->axes().first();
        const LayerAxis *axis2 = own->axes().second();
        if (!first || !second || !axis1 || !axis2)
            throw HException(QStringLiteral("its layer has not two points on two axes"), HException::MissingObject);
        ValueTransform side1;
        ValueTransform side2;
        view()->setupAxisTransform(side1, 1);
        view()->setupAxisTransform(side2, 2);
        const double nearAt = nearFraction * HView::axisTransformSpan;
        const double farAt = farFraction * HView::axisTransformSpan;
        // The first point takes the near fraction on side 1 and the far one on side 2, the second
        // point the reverse. The ends thus lie at opposite corners of a rectangle and the default
        // segment runs diagonally across the view.
        double a0 = side1.forward(nearAt);
        double b0 = side2.forward(farAt);
        double a1 = side1.forward(farAt);
        double b1 = side2.forward(nearAt);
        applyViewValueOffsets(first, a0, b0);
        applyViewValueOffsets(first, a1, b1);
        axis1->setValue(*first, a0);
        axis2->setValue(*first, b0);
        axis1->setValue(*second, a1);
        axis2->setValue(*second, b1);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

// Resetting first means a failure leaves no label, which draw() accepts. The label belongs to the
// first point.
void FreehandCursor::createValueLabels()
{
    m_label.reset();
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        CursorMeasurements *first = own ? own->point(0) : nullptr;
        if (!first)
            throw HException(QStringLiteral("its layer has no first point"), HException::MissingObject);
        m_label.reset(
            new CursorPositionLabel(this, id(), first, CursorPositionLabel::besidePoint, SampleIndexAxisKind, true));
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment %1 of view %2 has no label: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

// Returns early when nothing was published, so neither the lock nor the file node is touched.
void FreehandCursor::removeLinkedReadings()
{
    if (m_readings.isEmpty())
        return;
    try {
        ParamLocker locker;
        hmi::param::ParamList *list = view()->fileNode()->excludedList();
        list->takeSnapshot();
        while (!m_readings.isEmpty()) {
            hmi::param::Param *node = m_readings.takeFirst();
            // An entry that is gone or now has another parent is only forgotten; removing it from
            // this list would be wrong. Each entry leaves m_readings before its node is handled,
            // so the loop ends in any case.
            if (node && node->parentParam() == list)
                list->remove(node);
        }
        list->commitStructure();
    } catch (const std::exception &error) {
        // After a failure the remaining entries are dropped, so a later call does not try the same
        // nodes again.
        m_readings.clear();
        logError(QStringLiteral("Segment %1 of file %2 cannot remove its length reading: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
}

// Clearing the earlier reading first keeps the list from holding two leaves for one segment.
void FreehandCursor::createLinkedReadings()
{
    removeLinkedReadings();
    try {
        ParamLocker locker;
        hmi::param::ParamList *list = view()->fileNode()->excludedList();
        list->takeSnapshot();
        try {
            const LayerProperties *own = layer();
            if (!own)
                throw HException(QStringLiteral("the layer %1 is gone").arg(id()), HException::MissingObject);
            const QString name = own->shortText()->valueText();
            // The leaf is built on the layer's own length leaf and placed in the list; m_readings
            // keeps it only so that it can be found again for removal.
            m_readings.append(new hmi::param::DerivedDoubleLeaf(list, name + QLatin1String(lengthNameSuffix),
                                                                own->length(), name + QLatin1String(lengthLabelSuffix),
                                                                true, true));
        } catch (const std::exception &) {
            // The change begun by takeSnapshot() has to be closed on this path too, before the
            // exception goes on to the outer handler, which only logs it.
            list->commitStructure();
            throw;
        }
        list->commitStructure();
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment %1 of file %2 cannot publish its length: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
}
