/*
 * Shows one position along the scan axis as a dashed line and keeps its pixel and hit band in step
 * with the layer's point. The layer holds the position; prepare() turns it into a pixel and a
 * band, and draw() runs prepare() first, then paints from the stored pixel. Label, line direction
 * and stepping all depend on frameSide(), which answers 1, 2 or 0 for none. Axis and display
 * changes move the point to its default place only while the layer is not marked as moved. The
 * parameter lock comes before the cursor's mutex, so code holding the mutex must not ask for
 * parameters.
 */
#include "views/cursors/kinds/frameextractorcursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

using hmi::param::ParamLocker;

namespace {

// A missing axis counts as no frame axis, so callers may pass either side of a pair unchecked.
bool isFrameAxis(const LayerAxis *axis)
{
    return axis && axis->kind() == SecondYAxisKind;
}

// The rectangle from one corner to the other, both included.
QPolygon frameExtractorArea(int left, int top, int right, int bottom)
{
    return QPolygon({QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)});
}

} // namespace

FrameExtractorCursor::FrameExtractorCursor(int layerId, HView *view, const AxisPair &axes)
    : HViewCursor(layerId, view, axes, frameExtractorKind, 1, false, LayerClass::plain, true)
{
    setSingleLine(true);
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            throw HException(QStringLiteral("the layer %1 is gone").arg(id()), HException::MissingObject);
        // The write needs the parameter lock taken above. A failure ends in the catch below,
        // because an exception leaving the constructor would leave the view without its cursor.
        own->snapToData()->setValue(true);
    } catch (const std::exception &error) {
        logWarningPrintf("[%s] Frame extractor %s of view %s does not snap to the data: %s", currentThreadLogName(),
                         qPrintable(id()), qPrintable(view->viewKey()), qPrintable(cursorFailureText(error)));
    }
}

FrameExtractorCursor::~FrameExtractorCursor() = default;

void FrameExtractorCursor::registerKind()
{
    HViewCursorManager::registerKind(frameExtractorKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new FrameExtractorCursor(layerId, view, axes);
    });
}

void FrameExtractorCursor::attach(HViewCursorManager &manager)
{
    HViewCursor::attach(manager);
    removeDerivedNodes();
    createValueLabels();
}

// The old label goes first, so a view without a frame axis, or a failure below, ends with no label
// instead of one bound to the former axes. draw() tests the pointer for that reason.
void FrameExtractorCursor::createValueLabels()
{
    m_label.reset();
    const int side = frameSide();
    if (side == 0)
        return;
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        CursorMeasurements *point = own ? own->point(0) : nullptr;
        if (!point)
            throw HException(QStringLiteral("its layer has no point"), HException::MissingObject);
        m_label.reset(new CursorPositionLabel(this, id(), point,
                                              side == 1 ? CursorPositionLabel::alongHorizontalAxis
                                                        : CursorPositionLabel::alongVerticalAxis,
                                              SecondYAxisKind, false));
    } catch (const std::exception &error) {
        logError(QStringLiteral("Frame extractor %1 of view %2 has no label: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

// The first axis wins if both sides were frame axes. The answer is worked out from the current
// axes at each call, so nothing has to be refreshed when they change.
int FrameExtractorCursor::frameSide() const
{
    const AxisPair axes = cursorAxes();
    if (isFrameAxis(axes.first()))
        return 1;
    return isFrameAxis(axes.second()) ? 2 : 0;
}

void FrameExtractorCursor::prepare()
{
    // Declared outside the try block so that the repaint is requested after the locks in it are
    // released.
    bool changed = false;
    try {
        const CursorPrepareLock locks(this);
        LayerProperties *own = layer();
        // An unplaced cursor keeps its stored pixel and areas untouched; there is no position to
        // convert yet.
        if (!own || !own->movedLeaf()->value())
            return;
        CursorMeasurements *point = own->point(0);
        if (!point)
            throw HException(QStringLiteral("its layer has no point"), HException::MissingObject);
        // Only reported: the line is still placed at the pixel of the point.
        if (!point->onData()->value())
            logError(QStringLiteral("Frame extractor %1 of view %2 of file %3 stands on no frame: its point is off "
                                    "the data")
                         .arg(id(), view()->viewKey(), view()->fileKey()));
        // The conversion fills local variables, so if it throws, the stored pixel and areas have
        // not been overwritten here and the cursor keeps its last geometry.
        int x = 0;
        int y = 0;
        pointPixel(point, x, y);
        const QList<CursorHitArea> before = m_hitAreas;
        const QPoint pixelBefore = m_pixelPos[0];
        m_pixelPos[0] = QPoint(x, y);
        m_hitAreas.clear();
        const int g = m_targetPixelSize;
        const QSize size = view()->pixelSize();
        if (isFrameAxis(own->axes().first())) {
            // The band is g + 2 pixels wide, both edges included. With g = 6 and x = 100, left is
            // int(100 - 8 * 0.5) = 96 and the right edge is 96 + 7 = 103. It spans the full
            // height, so the line can be grabbed anywhere along it.
            const int left = int(x - (g + bandMargin) * centreFraction);
            m_hitAreas.append(
                CursorHitArea{columnBandPriority, frameExtractorArea(left, 0, left + g + 1, size.height() - 1), 0});
        } else if (isFrameAxis(own->axes().second())) {
            // The same band turned by 90 degrees: g + 2 rows around y over the full width.
            const int top = int(y - (g + bandMargin) * centreFraction);
            m_hitAreas.append(
                CursorHitArea{rowBandPriority, frameExtractorArea(0, top, size.width() - 1, top + g + 1), 0});
        }
        // The order of the tests matters: first() is reached only when both lists have the same
        // size and the old one is not empty, so both hold an area.
        changed = pixelBefore != m_pixelPos[0] || before.size() != m_hitAreas.size()
            || (!before.isEmpty() && before.first().polygon != m_hitAreas.first().polygon);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Frame extractor %1 of view %2 has no pixel: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // Drawing runs prepare: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

void FrameExtractorCursor::draw(QPainter *painter)
{
    Q_ASSERT_X(view(), "FrameExtractorCursor::draw", "a cursor without its view");
    // Runs before the cursor's mutex is taken below, since it takes the parameter lock and the
    // mutex itself. It also makes the line follow a point that changed since the last paint.
    prepare();
    const int side = frameSide();
    if (side == 0)
        return;
    const ViewAppearance &appearance = viewAppearance();
    painter->save();
    {
        // Held only while the stored pixel and colour are read; the block ends before the label is
        // drawn.
        const QMutexLocker guard = lockCursor(this);
        painter->setPen(
            QPen(QColor::fromRgb(m_color), appearance.cursorLineWidth * (isSelected() ? 2 : 1), Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        const QPoint &point = m_pixelPos[0];
        const QSize size = view()->pixelSize();
        if (side == 1)
            painter->drawLine(point.x(), 0, point.x(), size.height());
        else
            painter->drawLine(0, point.y(), size.width(), point.y());
    }
    // The label reads the layer under the parameter lock: outside the
    // cursor's lock, which a rebuild takes after it.
    if (m_label && isSelected() && appearance.autoShowPosition)
        m_label->draw(painter);
    painter->restore();
}

void FrameExtractorCursor::deselect()
{
    setSelected(false);
}

void FrameExtractorCursor::onViewEvent(const QList<SampleBlock> &, int, int)
{
}

void FrameExtractorCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(axes);
}

// Only the direction counts, not the delta or the orientation. The side comes from frameSide(), so
// the base's step can be called directly; side 0 ends the call.
void FrameExtractorCursor::wheelStep(bool forward, int, int)
{
    if (const int side = frameSide())
        HViewCursor::step(forward ? 1 : -1, side);
}

// The test against 0 is needed: without a frame axis frameSide() is 0 as well, and a call with
// side 0 would otherwise match and reach the base.
void FrameExtractorCursor::step(int steps, int side)
{
    if (side != 0 && side == frameSide())
        HViewCursor::step(steps, side);
}

void FrameExtractorCursor::beginDrag(int x, int y, int part)
{
    HViewLock viewLock(view());
    HViewCursor::beginDrag(x, y, part);
}

// The label is made anew because its edge is fixed when it is constructed, from the side that
// shows the frame axis at that moment.
void FrameExtractorCursor::onAxesChanged()
{
    // The labels show the values along the new axes.
    createValueLabels();
    placeAtDefault();
}

void FrameExtractorCursor::onDisplayChanged()
{
    placeAtDefault();
}

void FrameExtractorCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // A layer marked as moved is left alone, so changing the axes or the display does not
        // throw away a chosen frame.
        if (!own || own->movedLeaf()->value())
            return;
        CursorMeasurements *point = own->point(0);
        if (!point)
            throw HException(QStringLiteral("its layer has no point"), HException::MissingObject);
        const EncoderAxisConfig *scanAxis = view()->fileNode()->configRoot()->encoders()->scanAxis();
        const double start = scanAxis->startValue();
        const double stop = scanAxis->stopValue();
        // Only the scan position changes; the index position is written back as it was. A scan
        // from 100 to 300 gives 100 + 200 * 0.5 = 200, and one running from 300 down to 100 gives
        // 200 too.
        point->setPosition(point->record().indexPosition, start + (stop - start) * centreFraction);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Frame extractor %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}
