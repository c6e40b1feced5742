/*
 * Composes, places and draws the text a gate shows beside its line or along an axis. draw takes
 * the wording from text(), then hands the cursor's three pixels and the view's size to anchor,
 * which picks a rule by the label's side and, on the axis sides, by the cursor's kind. anchor
 * works from its arguments alone, while text() reads the layer under the parameter lock. A
 * standard exception from either step is logged by draw and leaves the label out of that painting.
 */
#include "views/cursors/kinds/gatereadinglabel.h"

#include "views/cursors/hviewcursor.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/axis.h"
#include "views/framework/hview.h"

#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/gatetrigger.h"

#include "param/enums/layerkind.h"
#include "support/logging.h"

#include <QPainter>

#include <algorithm>
#include <typeinfo>

using hmi::param::ParamLocker;

namespace {

// How much room a label takes right of its anchor, and how far it stands
// from the line.
constexpr int labelRoom = 125;
// leftShift and leftRoom add up to labelRoom, so the test left + 53 < width is the same as left -
// 72 < width - 125. Change one of the three and the right-hand limit of the label no longer holds.
constexpr int leftShift = 72;
constexpr int leftRoom = 53;
constexpr int marginX = 7;
constexpr int marginY = 12;

// With a width of 400, a p2 at x 300 puts the text at 307; at x 350 the 60 pixels of room are gone
// and it moves to 297.
QPoint angularAnchor(const QPoint &p2, int width)
{
    const int x = p2.x() < width / 2 || p2.x() + 60 >= width ? p2.x() - 53 : p2.x() + 7;
    return QPoint(x, p2.y() + 30);
}

QPoint lineAnchor(const QPoint &p1, const QPoint &p2, int width, int height)
{
    int x = 0;
    int y = 0;
    // Two equal points also take this branch and count as a horizontal line of no length.
    if (p1.y() == p2.y()) {
        const int right = std::max(p1.x(), p2.x());
        const int left = std::min(p1.x(), p2.x());
        if (right + labelRoom < width) {
            x = right;
            // marginY is added at the end, so -7 becomes a baseline 5 pixels below the line's
            // height, level with its end. In a view 500 wide, a line at y 100 from x 50 to 200
            // gets its label at (207, 105).
            y = p1.y() - 7 < 0 ? p1.y() + 2 : p1.y() - 7;
        } else {
            // In the same view a line from x 300 to 450 has no room on its right (575 against
            // 500), so the label starts at 300 - 72 + 7 = 235. Its baseline lies 13 pixels above
            // the line, or 23 below it when the line is within 25 pixels of the top.
            x = left + leftRoom < width ? left - leftShift : width - labelRoom;
            y = p1.y() - 25 < 0 ? p1.y() + 11 : p1.y() - 25;
        }
    } else if (p1.x() == p2.x()) {
        const int lower = std::max(p1.y(), p2.y());
        // With a height of 300, a lower end at 200 gives the baseline 215; one at 285 would run
        // out of the view and gives 277.
        y = lower + 21 >= height ? lower - 20 : lower + 3;
        x = p1.x() + labelRoom < width ? p1.x() : width - labelRoom;
    } else {
        return QPoint(marginX, marginY);
    }
    // The clamp comes before the margin, which is what keeps the label from starting left of 7: a
    // left end at 30 gives -42, then 0, then 7.
    return QPoint(std::max(x, 0) + marginX, y + marginY);
}

} // namespace

const char *const GateReadingLabel::peakFormat = "%1 (%2)";
const char *const GateReadingLabel::crossingFormat = "%1 at %2";

GateReadingLabel::GateReadingLabel(HViewCursor *cursor, const QString &id, hmi::param::Param *point, int side)
    : CursorPositionLabel(cursor, id, point, side, AmplitudeAxisKind, true)
{
}

GateReadingLabel::~GateReadingLabel() = default;

QPoint GateReadingLabel::anchor(int side, int kind, const QPoint &p0, const QPoint &p1, const QPoint &p2, int width,
                                int height)
{
    switch (side) {
    case besidePoint:
        return lineAnchor(p1, p2, width, height);
    case alongHorizontalAxis:
        if (kind == AngularLayerKind)
            return angularAnchor(p2, width);
        return QPoint((p0.x() - 60 < 0 ? p0.x() + 5 : p0.x() - 60) + marginX, height + 11);
    case alongVerticalAxis:
        if (kind == AngularLayerKind)
            return angularAnchor(p2, width);
        return QPoint(8, p0.y() + 28 <= height ? p0.y() + 40 : p0.y() - 6);
    default:
        logError(QStringLiteral("A gate label on side %1, which is none, stands in the corner").arg(side));
        return QPoint(marginX, marginY);
    }
}

QString GateReadingLabel::text() const
{
    ParamLocker locker;
    HViewCursor *owner = cursor();
    // The reference cast throws for another kind of layer, and draw turns that into a log line.
    auto &layer = dynamic_cast<TwoPointCursorProperties &>(*owner->layer());
    auto *point = dynamic_cast<CursorMeasurements *>(node());
    if (!point)
        return QString();
    QString text = hmi::param::Param::valueTextWithUnit(*point->amplitude());
    const int mode = layer.triggeredByValue();
    const bool second = layer.secondChoice()->integerValue() != 0;
    CursorMeasurements *peak = layer.heldPeak();
    if (second && mode == PeakTrigger) {
        // Both values go into a single arg call, which fills the places in one pass, so a percent
        // sign in the amplitude's text cannot be mistaken for a place.
        text = QString::fromLatin1(peakFormat).arg(text, peak->ultrasoundPosition()->valueText());
    } else if (second && mode == CrossingTrigger) {
        // The reading along the view's axis that is not the amplitude's.
        const AxisPair &axes = owner->view()->cursorManager().cursorsAxes();
        // Takes the second axis when the first one shows the amplitude, otherwise the first. A
        // missing axis, or a value node that is not a leaf, leaves the part after "at" empty.
        const LayerAxis *along =
            axes.first() && axes.first()->kind() == AmplitudeAxisKind ? axes.second() : axes.first();
        const auto *shown = dynamic_cast<const Axis *>(along);
        const auto *reading = dynamic_cast<const hmi::param::Leaf *>(shown ? shown->valueNode(*peak) : nullptr);
        text = QString::fromLatin1(crossingFormat).arg(text, reading ? reading->valueText() : QString());
    }
    // Added last, so the name precedes whichever format was used.
    if (withLayerName())
        text = layer.shortText()->valueText() + QLatin1String(nameSeparator) + text;
    return text;
}

void GateReadingLabel::draw(QPainter *painter)
{
    if (!node()) {
        logError(QStringLiteral("The gate label of cursor %1 lost the point it shows").arg(cursorId()));
        return;
    }
    try {
        const QString shown = text();
        HViewCursor *owner = cursor();
        const QSize size = owner->view()->pixelSize();
        const QPoint at = anchor(side(), owner->kind(), owner->pixelPos(0), owner->pixelPos(1), owner->pixelPos(2),
                                 size.width(), size.height());
        drawCursorLabelText(painter, at.x(), at.y(), shown);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The gate label of cursor %1 cannot be drawn: %2")
                     .arg(cursorId(), QString::fromLocal8Bit(error.what())));
    }
}
