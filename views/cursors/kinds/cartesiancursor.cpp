/*
 * Draws a crosshair with one movable point and, on the thickness views, publishes wall readings in
 * the file's excluded list. Attaching creates the reading nodes as not available; measureThickness
 * later fills them from thickness records, and the destructor takes them out again. The nodes,
 * their names and the computed values are matched purely by position, so one order has to hold
 * throughout. Until the layer is marked as moved, the point returns to its default place whenever
 * the axes or the display change, and nothing is measured. Before drawing, prepare turns the point
 * into a pixel and the areas that can be hit.
 */
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/foundpointreport.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/datamapping.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/helddoubleleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QChar>
#include <QLatin1String>

using hmi::param::ParamLocker;

namespace {

// Saved layouts and the panels find the readings by these names: they stay.
constexpr const char *cartesianReadingSuffixes[CartesianCursor::thicknessReadingCount] = {
    "_thickness1", "_thickness2", "_thickness3", "_thicknessPosition", "_thicknessDifference"};
// Same order as the names above and as the values of thicknessValues: three echoes, the position,
// the difference. Reordering one list alone would put values under the wrong label.
constexpr const char *cartesianKeySuffixes[CartesianCursor::thicknessReadingCount] = {
    " thickness 1", " thickness 2", " thickness 3", " measured position", " difference to nominal"};
// The downwards double arrow that marks a thickness key.
constexpr char16_t cartesianKeyMark = 0x21D3;
// The view types of the thickness B-scans.
constexpr int cartesianFirstThicknessView = 3;
// Both bounds belong to the range, so view types 3 and 4 show thickness.
constexpr int cartesianLastThicknessView = 4;

// The rectangle from one corner to the other, both included.
QPolygon cartesianArea(int left, int top, int right, int bottom)
{
    return QPolygon({QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)});
}

// Compares priority and polygon, place by place. The third field of an area is not looked at,
// which is enough here because prepare sets it to 0 in each one.
bool sameAreas(const QList<CursorHitArea> &a, const QList<CursorHitArea> &b)
{
    // The sizes are compared first because this form of std::equal reads as many elements from the
    // second list as the first one holds.
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin(), [](const auto &x, const auto &y) {
               return x.priority == y.priority && x.polygon == y.polygon;
           });
}

} // namespace

CartesianCursor::CartesianCursor(int layerId, HView *view, const AxisPair &axes, int cursorKind)
    : HViewCursor(layerId, view, axes, cursorKind, 1, false, LayerClass::plain, true)
{
}

CartesianCursor::~CartesianCursor()
{
    // Both sets of readings leave the list in one change of it; the base
    // then finds its own gone.
    ParamLocker transaction;
    removeThicknessReadings();
    removeDerivedNodes();
}

// The lambda passes no kind, so the cursors made through it get the constructor's default.
void CartesianCursor::registerCreator()
{
    HViewCursorManager::registerKind(
        kind, [](HView *view, int layerId, const AxisPair &axes) { return new CartesianCursor(layerId, view, axes); });
}

// The index goes into the table unchecked and has to be from 0 to thicknessReadingCount - 1. A
// layer named "Wall" gives "Wall_thickness1" for reading 0.
QString CartesianCursor::thicknessReadingName(const QString &layerName, int reading)
{
    return layerName + QLatin1String(cartesianReadingSuffixes[reading]);
}

QString CartesianCursor::thicknessReadingKey(const QString &layerName, int reading)
{
    return layerName + QLatin1String(cartesianKeySuffixes[reading]) + QChar(cartesianKeyMark);
}

QList<CartesianCursor::ThicknessValue> CartesianCursor::thicknessValues(const ThicknessRecord &record,
                                                                        const ThicknessScale &scale, double reference)
{
    QList<ThicknessValue> values;
    const double offset = scale.withoutOffset ? 0.0 : scale.offset;
    // A divisor of 0 comes from the file: nothing can be read from it.
    const bool divisible = record.divisor != 0.0;
    // Each echo is divided, scaled and shifted: echo 400, divisor 100, scale 2.5 and offset 1 give
    // 400 / 100 * 2.5 + 1 = 11.
    for (double echo : {record.echo1, record.echo2, record.echo3}) {
        ThicknessValue value;
        // An echo of 0 counts as missing only in an invalid record; in a valid one it yields the
        // offset. An echo other than 0 is still read when the record is invalid.
        value.notAvailable = !divisible || (echo == 0.0 && record.invalid);
        if (divisible)
            value.value = echo / record.divisor * scale.scale + offset;
        values.append(value);
    }
    ThicknessValue position;
    ThicknessValue difference;
    // Stricter than for the echoes: an invalid record gives no position, whatever number it holds.
    position.notAvailable = record.invalid || !divisible;
    // The difference is relative to the reference, so a reference of 0 would divide by zero. It is
    // also withheld when the scale works without its offset. A reference of 10 and a position of 9
    // give 0.1 times relativeFactor.
    difference.notAvailable = position.notAvailable || scale.withoutOffset || reference == 0.0;
    if (!position.notAvailable) {
        position.value = offset + scale.scale * record.position / record.divisor;
        if (!difference.notAvailable)
            difference.value = (reference - position.value) / reference * relativeFactor;
    }
    values.append(position);
    values.append(difference);
    return values;
}

void CartesianCursor::draw(QPainter *painter)
{
    // The position labels of a selected cursor come with the base's labels.
    drawCrosshair(painter);
}

void CartesianCursor::deselect()
{
    setSelected(false);
}

void CartesianCursor::prepare()
{
    bool changed = false;
    try {
        ParamLocker locker;
        // The parameter lock is taken before the cursor's lock. Both end with the try block, so
        // the repaint at the end is requested with neither held here.
        const QMutexLocker guard = lockCursor(this);
        QPoint pixel;
        if (!placedFirstPointPixel(layer(), &pixel))
            return;
        const int x = pixel.x();
        const int y = pixel.y();
        // The old areas and the old pixel are kept for the comparison below. Without it every
        // drawing would ask for the next one.
        const QList<CursorHitArea> before = m_hitAreas;
        const QPoint pixelBefore = m_pixelPos[0];
        m_pixelPos[0] = pixel;
        const int g = m_targetPixelSize;
        const QSize size = view()->pixelSize();
        const int left = int(x - (g + bandMargin) * centreFraction);
        const int top = int(y - (g + bandMargin) * centreFraction);
        // A square around the point, a band over the full height and a band over the full width.
        // They can overlap near the point, so each carries a priority of its own.
        m_hitAreas = {
            CursorHitArea{targetPriority, cartesianArea(x - g, y - g, x + g, y + g), 0},
            CursorHitArea{columnBandPriority, cartesianArea(left, 0, left + g + 1, size.height() - 1), 0},
            CursorHitArea{rowBandPriority, cartesianArea(0, top, size.width() - 1, top + g + 1), 0},
        };
        changed = pixelBefore != m_pixelPos[0] || !sameAreas(before, m_hitAreas);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cartesian cursor %1 of view %2 has no pixel: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // Drawing runs prepare: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

void CartesianCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(axes);
}

void CartesianCursor::wheelStep(bool forward, int, int)
{
    stepAlongValueAxis(forward);
}

void CartesianCursor::onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind)
{
    HViewCursor::onViewEvent(blocks, renderMode, lastStageKind);
}

// May run again for the same cursor without doubling its readings, because createThicknessReadings
// first removes those it made before.
void CartesianCursor::attach(HViewCursorManager &manager)
{
    HViewCursor::attach(manager);
    rebuildDerivedNodes();
    createThicknessReadings();
}

void CartesianCursor::onAxesChanged()
{
    placeDefault();
}

void CartesianCursor::onDisplayChanged()
{
    HViewCursor::onDisplayChanged();
    placeDefault();
}

void CartesianCursor::placeDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // Once the layer is marked as moved, its place is kept through changes of axes and
        // display.
        if (!own || own->movedLeaf()->value())
            return;
        placeFirstPointAtShares(own, centreFraction, centreFraction, true);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cartesian cursor %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

bool CartesianCursor::showsThickness() const
{
    const int type = view()->viewTypeId();
    return type >= cartesianFirstThicknessView && type <= cartesianLastThicknessView;
}

void CartesianCursor::removeThicknessReadings()
{
    // A cursor that published nothing leaves here without touching the file or the parameter list,
    // also when it is being destroyed.
    if (m_thicknessReadings.isEmpty())
        return;
    try {
        ParamLocker locker;
        hmi::param::ParamList *list = view()->fileNode()->excludedList();
        list->takeSnapshot();
        for (hmi::param::Param *node : qAsConst(m_thicknessReadings)) {
            // A node that is null or no longer has this list as its parent is skipped, since it is
            // not this list's to remove.
            if (node && node->parentParam() == list)
                list->remove(node);
        }
        list->commitStructure();
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cartesian cursor %1 of file %2 cannot remove its thickness readings: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
    // Cleared even after a failure, so that a later call does not go back to the same nodes.
    m_thicknessReadings.clear();
}

void CartesianCursor::createThicknessReadings()
{
    // Comes before the view type is tested, so readings from an earlier attach also go when the
    // view no longer shows thickness.
    removeThicknessReadings();
    if (!showsThickness())
        return;
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        if (!own)
            throw HException(QStringLiteral("the layer %1 is gone").arg(id()), HException::MissingObject);
        // The names are fixed from the short text as it is at this moment.
        const QString name = own->shortText()->valueText();
        hmi::param::ParamList *list = view()->fileNode()->excludedList();
        list->takeSnapshot();
        // The loop index becomes the node's place in m_thicknessReadings, by which
        // measureThickness pairs it with a value.
        for (int reading = 0; reading < thicknessReadingCount; ++reading) {
            const QString nodeName = thicknessReadingName(name, reading);
            const QString key = thicknessReadingKey(name, reading);
            // Unavailable until a record of the cursor's frame gives them:
            // no frame reader decodes those records yet, and a 0 would read
            // as a measured wall.
            if (reading == relativeDifference) {
                auto *ratio = new HeldPercentLeaf(list, nodeName, key);
                ratio->setNotAvailable(true);
                m_thicknessReadings.append(ratio);
            } else {
                auto *length = new HeldDoubleLeaf(list, nodeName, key);
                length->setNotAvailable(true);
                m_thicknessReadings.append(length);
            }
        }
        list->commitStructure();
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cartesian cursor %1 of file %2 cannot publish its thickness readings: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
}

void CartesianCursor::measureThickness(const QList<ThicknessRecord> &records, int dataKind, const ThicknessScale &scale)
{
    if (records.isEmpty() || !showsThickness())
        return;
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        // A cursor still at its default place is not measured; its readings stay as they are.
        if (!own || !own->movedLeaf()->value())
            return;
        int index = 0;
        // Kinds 1 and 3 hold one record per frame, so the cursor's own frame has to be found. Kind
        // 2 always uses the first record, and other kinds are ignored.
        if (dataKind == 1 || dataKind == 3) {
            CursorMeasurements *point = own->point(0);
            if (!point)
                return;
            // The step counts from the start of the scan, the records from the first frame shown:
            // step 120 with first frame 100 is record 20. Outside the records the point is
            // reported as not found, and the loop that writes the readings is not reached.
            index = point->scanStep()->value() - view()->dataMapping().firstFrameIndex;
            if (index < 0 || index >= records.size()) {
                reportFoundIndexes(false, false, nullptr, -1, -1, 0, 0, 0.0, FoundPointReport::noSecondValue);
                return;
            }
        } else if (dataKind != 2) {
            return;
        }
        const QList<ThicknessValue> values = thicknessValues(records.at(index), scale, view()->cachedThickness());
        // Bounded by both lists, because the nodes may be fewer than the values, or none, when
        // creating them failed.
        for (int reading = 0; reading < m_thicknessReadings.size() && reading < values.size(); ++reading) {
            hmi::param::Param *node = m_thicknessReadings.at(reading);
            const ThicknessValue &value = values.at(reading);
            if (auto *length = dynamic_cast<HeldDoubleLeaf *>(node)) {
                if (value.notAvailable)
                    length->setNotAvailable(true);
                else
                    length->setReading(value.value);
            } else if (auto *ratio = dynamic_cast<HeldPercentLeaf *>(node)) {
                if (value.notAvailable)
                    ratio->setNotAvailable(true);
                else
                    ratio->setReading(value.value);
            }
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cartesian cursor %1 of view %2 reads no thickness: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}
