/*
 * Keeps the pixels, the hit square and the labels of a segment in step with its layer's points and
 * paints them. prepare() is the one step that turns points into pixels; draw() runs it first and
 * then paints from the stored pixels under the cursor's lock, so a paint shows the points as they
 * stand. A change of axes or display leads to placeAtDefault(), which leaves a layer marked as
 * moved where it is. Reading, placing and labelling run under the parameter lock, and their
 * exceptions end as error lines instead of reaching the caller.
 */
#include "views/cursors/kinds/segmentcursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>
#include <QVector>

using hmi::param::ParamLocker;

namespace {

// A label whose value kind is none of the axes shows the layer's name
// alone.
constexpr int segmentNameOnly = -1;

// A new segment stands in the middle of both sides.
constexpr double segmentCentreShare = 0.5;

} // namespace

const char *const SegmentCursor::noSelectedPointText = "a segment cursor has no selected point to remove";

SegmentCursor::SegmentCursor(int layerId, HView *view, const AxisPair &axes)
    : HViewCursor(layerId, view, axes, segmentKind, 1, false, LayerClass::plain, true)
{
    // Taken here as well as in draw(), so that a prepare() that runs before the first paint
    // already builds its hit square at the configured size.
    m_targetPixelSize = viewAppearance().targetPixelSize;
}

SegmentCursor::~SegmentCursor() = default;

void SegmentCursor::registerKind()
{
    // The creator receives the view before the layer id, while the constructor takes them the
    // other way round.
    HViewCursorManager::registerKind(segmentKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new SegmentCursor(layerId, view, axes);
    });
}

void SegmentCursor::attach(HViewCursorManager &manager)
{
    HViewCursor::attach(manager);
    createValueLabels();
}

void SegmentCursor::createValueLabels()
{
    // Dropped before anything can throw: a layer without a first point or without both axes then
    // leaves three empty entries, which draw() skips, instead of labels that still refer to an
    // earlier point or axis.
    for (auto &label : m_labels)
        label.reset();
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        CursorMeasurements *first = own ? own->point(0) : nullptr;
        // A missing layer gives a null first point, so the test stops there and the axes are not
        // asked of a null layer.
        if (!first || !own->axes().first() || !own->axes().second())
            throw HException(QStringLiteral("its layer has no first point on two axes"), HException::MissingObject);
        m_labels[0].reset(new CursorPositionLabel(this, id(), first, CursorPositionLabel::alongHorizontalAxis,
                                                  own->axes().first()->kind(), false));
        m_labels[1].reset(new CursorPositionLabel(this, id(), first, CursorPositionLabel::alongVerticalAxis,
                                                  own->axes().second()->kind(), false));
        m_labels[2].reset(
            new CursorPositionLabel(this, id(), first, CursorPositionLabel::besidePoint, segmentNameOnly, true));
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment cursor %1 of view %2 has no labels: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void SegmentCursor::draw(QPainter *painter)
{
    Q_ASSERT_X(view(), "SegmentCursor::draw", "a cursor without its view");
    const ViewAppearance &appearance = viewAppearance();
    // Set before prepare(), which builds the hit square from it, so that a changed setting moves
    // the painted square and the clickable one together.
    m_targetPixelSize = appearance.targetPixelSize;
    // As every cursor here, the segment draws the geometry of its points as
    // they stand now.
    prepare();
    painter->save();
    {
        const QMutexLocker guard = lockCursor(this);
        painter->setPen(QPen(QColor::fromRgb(m_color), appearance.cursorLineWidth * (isSelected() ? 2 : 1),
                             isSingleLine() ? Qt::DashLine : Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        const QPoint &origin = m_pixelPos[0];
        QVector<QLine> lines{QLine(m_pixelPos[1], m_pixelPos[2])};
        if (!isSingleLine()) {
            const QSize size = view()->pixelSize();
            if (view()->isHorizontalLayout())
                lines.append(QLine(0, origin.y(), size.width(), origin.y()));
            else
                lines.append(QLine(origin.x(), 0, origin.x(), size.height()));
        }
        painter->drawLines(lines);
        // A one-pixel outline covers its rectangle's width plus one.
        const int g = m_targetPixelSize;
        // With g 5 and the origin at x 100 the rectangle starts at 95 with width 9, and a
        // one-pixel pen covers the columns 95 to 104, ten in all, which is 2 * g. A g of 0 would
        // give a width of -1, so no square is drawn then.
        if (g > 0)
            painter->drawRect(origin.x() - g, origin.y() - g, 2 * g - 1, 2 * g - 1);
    }
    // The labels read the layer under the parameter lock: outside the
    // cursor's lock, which a rebuild takes after it.
    if (isSelected() && appearance.autoShowPosition) {
        for (const auto &label : m_labels) {
            if (label)
                label->draw(painter);
        }
    }
    painter->restore();
}

void SegmentCursor::deselect()
{
    setSelected(false);
}

void SegmentCursor::prepare()
{
    // Declared outside the try block because the repaint is asked for after the locks taken inside
    // it are gone.
    bool changed = false;
    try {
        const CursorPrepareLock locks(this);
        const LayerProperties *own = layer();
        QPoint first;
        if (!placedFirstPointPixel(own, &first))
            return;
        // A layer with a single point keeps this value, and the segment shrinks to the first
        // point's pixel. With three points the last one, index 2, is read and the middle one plays
        // no part.
        QPoint last = first;
        const int count = own->points()->childCount();
        if (count > 1) {
            int x = 0;
            int y = 0;
            pointPixel(own->point(count - 1), x, y);
            last = QPoint(x, y);
        }
        // The pixels are replaced from here on, after the read of the last point, which may throw;
        // a failure there leaves the stored pixels as they were.
        const QPoint before[3] = {m_pixelPos[0], m_pixelPos[1], m_pixelPos[2]};
        m_pixelPos[0] = first;
        m_pixelPos[1] = first;
        m_pixelPos[2] = last;
        const int g = m_targetPixelSize;
        const QPolygon square({QPoint(first.x() - g, first.y() - g), QPoint(first.x() + g, first.y() - g),
                               QPoint(first.x() + g, first.y() + g), QPoint(first.x() - g, first.y() + g)});
        // draw() calls this method on each paint, so a repaint may be asked for only on a real
        // difference, or painting would keep triggering itself. Entry 1 repeats entry 0 and needs
        // no test of its own; the size test catches the first placement, when no hit area is
        // stored yet.
        changed =
            before[0] != first || before[2] != last || m_hitAreas.size() != 1 || m_hitAreas.first().polygon != square;
        m_hitAreas = {CursorHitArea{targetPriority, square, 0}};
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment cursor %1 of view %2 has no pixel: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    if (changed)
        view()->notifyRepaint();
}

// Incoming samples change nothing here, since the geometry comes from the layer's points alone.
void SegmentCursor::onViewEvent(const QList<SampleBlock> &, int, int)
{
}

void SegmentCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(axes);
}

void SegmentCursor::wheelStep(bool forward, int, int)
{
    // Only the direction is passed on, so a larger delta does not move the segment further.
    stepAlongValueAxis(forward);
}

void SegmentCursor::removeSelectedPoint()
{
    logErrorPrintf("[%s] Segment cursor %s of view %s: %s", currentThreadLogName(), qPrintable(id()),
                   qPrintable(view()->viewKey()), noSelectedPointText);
}

void SegmentCursor::onAxesChanged()
{
    // The labels show the values along the new axes.
    createValueLabels();
    // Returns early for a segment already marked as moved, so a change of axes renews its labels
    // without shifting it.
    placeAtDefault();
}

void SegmentCursor::onDisplayChanged()
{
    placeAtDefault();
}

void SegmentCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // The flag is read under the same lock as the placement below, so it cannot change between
        // the two.
        if (!own || own->movedLeaf()->value())
            return;
        placeFirstPointAtShares(own, segmentCentreShare, segmentCentreShare, true);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Segment cursor %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}
