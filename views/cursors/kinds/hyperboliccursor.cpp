/*
 * Draws a cursor whose point is the apex of a hyperbola, together with a line across the view and
 * a square target. onDisplayChanged places a new cursor, prepare derives the pixel and the hit
 * areas from the layer, and appendCurve samples the curve around that pixel. draw ties them
 * together: it reads the apex value, sets the target size, runs prepare and then paints under the
 * cursor lock. The view's layout mode decides throughout whether the index direction runs
 * horizontally (0 and 1) or vertically (2 and 3).
 */
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/views/valuetransform.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>
#include <QVector>

#include <climits>
#include <cmath>

using hmi::param::ParamLocker;

namespace {

// The rectangle from one corner to the other, both included.
QPolygon hyperbolaArea(int left, int top, int right, int bottom)
{
    return QPolygon({QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)});
}

} // namespace

HyperbolicCursor::HyperbolicCursor(int layerId, HView *view, const AxisPair &axes)
    : HViewCursor(layerId, view, axes, kind, 1, false, LayerClass::plain, true)
{
}

void HyperbolicCursor::registerKind()
{
    HViewCursorManager::registerKind(
        kind, [](HView *view, int layerId, const AxisPair &axes) { return new HyperbolicCursor(layerId, view, axes); });
}

void HyperbolicCursor::onDisplayChanged()
{
    HViewCursor::onDisplayChanged();
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // Placement is for layers not yet moved; a position already set survives a change of the
        // display.
        if (!own || own->movedLeaf()->value())
            return;
        // The hyperbolas of the view before this one, in the order of the
        // file's cursors.
        int before = 0;
        for (hmi::param::Param *child : view()->fileNode()->liveDataSource()->cursors()->children()) {
            if (child == own)
                break;
            const auto *other = dynamic_cast<const LayerProperties *>(child);
            // Cursors of other kinds or of other views do not count, so each view spreads its own
            // hyperbolas.
            if (other && other->kindValue() == kind && other->source()->value() == view()->viewKey())
                ++before;
        }
        // The first hyperbola stands at 1/2 of both ranges, the second at 2/3, the third at 3/4.
        // The share grows with every cursor and stays below 1, so new ones neither coincide at the
        // start nor reach the end of the range.
        const double fraction = double(before + 1) / double(before + 2);
        placeFirstPointAtShares(own, fraction, fraction, false);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Hyperbola %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void HyperbolicCursor::prepare()
{
    bool changed = false;
    try {
        const CursorPrepareLock locks(this);
        QPoint pixel;
        if (!placedFirstPointPixel(layer(), &pixel))
            return;
        const int x = pixel.x();
        const int y = pixel.y();
        // The old geometry is kept because the members are overwritten below, and the decision to
        // repaint needs both states.
        const QList<CursorHitArea> before = m_hitAreas;
        const QPoint pixelBefore = m_pixelPos[0];
        m_pixelPos[0] = pixel;
        const int s = m_targetPixelSize;
        const QSize size = view()->pixelSize();
        // The square around the point is there in every layout mode; modes 0 to 3 add a band that
        // spans the view along the drawn line.
        m_hitAreas = {CursorHitArea{targetPriority, hyperbolaArea(x - s, y - s, x + s, y + s), 0}};
        const int mode = view()->layoutMode();
        if (mode == 0 || mode == 1) {
            const int left = int(x - (s + 2) * bandFactor);
            m_hitAreas.append(
                CursorHitArea{columnBandPriority, hyperbolaArea(left, 0, left + s + 1, size.height() - 1), 0});
        } else if (mode == 2 || mode == 3) {
            const int top = int(y - (s + 2) * bandFactor);
            m_hitAreas.append(CursorHitArea{rowBandPriority, hyperbolaArea(0, top, size.width() - 1, top + s + 1), 0});
        }
        // The sizes are compared before std::equal runs, because its three-iterator form would
        // read past the end of a shorter second list.
        changed = pixelBefore != m_pixelPos[0] || before.size() != m_hitAreas.size()
            || !std::equal(before.cbegin(), before.cend(), m_hitAreas.cbegin(),
                           [](const CursorHitArea &a, const CursorHitArea &b) { return a.polygon == b.polygon; });
    } catch (const std::exception &error) {
        logError(QStringLiteral("Hyperbola %1 of view %2 has no pixel: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // Drawing runs prepare: only a new geometry asks for a repaint.
    if (changed)
        view()->notifyRepaint();
}

// Appends short segments that follow value = sqrt(apex² + step²), where step is the distance from
// the point along the index direction. An apex of 30 and a step of 40 give 50; at the point itself
// the result is the size of the apex. Other layout modes add nothing.
void HyperbolicCursor::appendCurve(const QPoint &point, double apex, QVector<QLine> &segments)
{
    const int mode = view()->layoutMode();
    if (mode < 0 || mode > 3)
        return;
    const bool columns = mode < 2;
    const QSize size = view()->pixelSize();
    // Pixels along the index direction and along the value direction.
    const int across = columns ? size.width() : size.height();
    const int along = columns ? size.height() : size.width();
    // An empty view has no curve, and the division by across further down needs a value above
    // zero.
    if (across <= 0 || along <= 0)
        return;
    float low = 0.0f;
    float high = 0.0f;
    if (columns)
        horizontalRange(low, high);
    else
        verticalRange(low, high);
    // Index units per pixel: a range from 0 to 100 over 400 pixels gives 0.25, so the sample 8
    // pixels away has a step of 2.
    const float t = (high - low) / float(across);
    ValueTransform transform;
    view()->setupAxisTransform(transform, 2);
    const int at = columns ? point.x() : point.y();
    // The samples around the point; a sample outside the view or without
    // a finite pixel is left out.
    QVector<int> samples(2 * halfWidth + 1, 0);
    QVector<bool> found(2 * halfWidth + 1, false);
    for (int i = -halfWidth; i <= halfWidth; ++i) {
        const int k = at + i;
        if (k < 0 || k >= across)
            continue;
        const double step = double(i) * double(t);
        // The inverse transform yields a share of the value axis, which the view's length turns
        // into a pixel: 0.25 of 800 is 200.
        const double pixel = transform.inverse(std::sqrt(apex * apex + step * step)) * along;
        // Converting a double outside the range of int is undefined, so such values are dropped
        // before the cast, as are NaN and infinity.
        if (std::isfinite(pixel) && std::abs(pixel) < double(INT_MAX)) {
            samples[halfWidth + i] = int(pixel);
            found[halfWidth + i] = true;
        }
    }
    // Joins two neighbouring samples by a stroke that stays in column or row k. The strokes form a
    // staircase, which leaves no gaps where the curve is steep; if either sample is missing, the
    // stroke is left out.
    const auto segment = [&](int k, int from, int to) {
        if (!found[from] || !found[to])
            return;
        if (columns)
            segments.append(QLine(k, samples[from], k, samples[to]));
        else
            segments.append(QLine(samples[from], k, samples[to], k));
    };
    // The half after the point: pixel at + j is joined to the sample that follows, which must
    // still lie inside the view. With a halfWidth of 2 this gives strokes at at and at + 1, the
    // outermost sample serving just as an end.
    for (int j = 0; j < halfWidth; ++j) {
        const int k = at + j;
        if (k >= 0 && k + 1 < across)
            segment(k, halfWidth + j, halfWidth + j + 1);
    }
    // The mirror image, walking backwards from the point, so the pixel of the point itself gets a
    // stroke from both halves.
    for (int j = 0; j > -halfWidth; --j) {
        const int k = at + j;
        if (k - 1 >= 0 && k < across)
            segment(k, halfWidth + j, halfWidth + j - 1);
    }
}

void HyperbolicCursor::draw(QPainter *painter)
{
    painter->save();
    // If the apex cannot be read it stays 0 and drawing goes on; the curve then follows the plain
    // distance from the point.
    double apex = 0.0;
    try {
        // The parameter lock ends with this block, before prepare and the cursor lock are reached.
        ParamLocker locker;
        const LayerProperties *own = layer();
        CursorMeasurements *point = own ? own->point(0) : nullptr;
        if (point)
            apex = pointValues(point).second;
    } catch (const std::exception &error) {
        logError(QStringLiteral("Hyperbola %1 of view %2 reads no apex: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    const ViewAppearance &appearance = viewAppearance();
    // Must be set before prepare, which sizes the hit areas from it; in the other order they would
    // follow the size of the previous drawing.
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    {
        const QMutexLocker guard = lockCursor(this);
        // An unplaced cursor has no geometry to draw.
        if (!m_hitAreas.isEmpty()) {
            painter->setPen(QPen(QColor::fromRgb(color()), appearance.cursorLineWidth, Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            const QPoint &point = m_pixelPos[0];
            const QSize size = view()->pixelSize();
            const int mode = view()->layoutMode();
            QVector<QLine> lines;
            // The line runs in the same direction as the band that prepare adds to the hit areas.
            if (mode == 0 || mode == 1)
                lines.append(QLine(point.x(), 0, point.x(), size.height()));
            else if (mode == 2 || mode == 3)
                lines.append(QLine(0, point.y(), size.width(), point.y()));
            // A one-pixel outline covers its rectangle's width plus one: the
            // square runs from x - s to x + s - 1 inclusive.
            const int s = m_targetPixelSize;
            painter->drawRect(point.x() - s, point.y() - s, 2 * s - 1, 2 * s - 1);
            try {
                appendCurve(point, apex, lines);
            } catch (const std::exception &error) {
                // A side whose transform has no direction has no curve.
                logError(QStringLiteral("Hyperbola %1 of view %2 draws no curve: %3")
                             .arg(id(), view()->viewKey(), cursorFailureText(error)));
            }
            // Drawn after the catch, so a curve that fails still leaves the line through the
            // point.
            painter->drawLines(lines);
            // The labels need both a selected cursor and the appearance setting.
            if (isSelected() && appearance.autoShowPosition)
                drawPositionLabels(painter);
        }
    }
    painter->restore();
}
