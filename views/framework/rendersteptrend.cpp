/*
 * Draws four trend curves as line segments, either live or from a list of records. The live step
 * adds one segment per enabled curve from the pixels kept in the record to the new ones, then
 * keeps the new ones, so it must run once per frame in order. The record path redraws whole curves
 * and leaves its record unchanged; its two entry points share one routine and differ in whether
 * segment boxes are collected. Both paths compute with positions as x and values as y, and swap
 * the two for layouts that do not run along the width.
 */
#include "views/framework/rendersteptrend.h"

#include "views/framework/curveconstants.h"
#include "views/framework/curvesteprecord.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewgeometry.h"

#include <QLine>
#include <QSize>

#include <algorithm>
#include <cmath>

using namespace curveconstants;

namespace rendersteptrend {

constexpr int curveCount = 4;

// Curve k shows value valueOfCurve[k]: V4, V1, V2, V3.
constexpr int valueOfCurve[curveCount] = {3, 0, 1, 2};

// Colour 0 counts as on; only negative entries switch a curve off.
bool anyCurveOn(const ViewGeometry &geometry)
{
    return std::any_of(geometry.trendColors.begin(), geometry.trendColors.end(), [](qint32 c) { return c >= 0; });
}

// The pixel of a value, truncated; 0 when it has no int pixel.
int valuePixel(double value, double scale)
{
    // The range test comes before the cast because converting a NaN or an out-of-range double to
    // int is undefined. Truncation goes toward zero, so 2.9 gives 2 and 0.8 gives 0.
    const double pixel = std::trunc(value * scale);
    return std::isfinite(pixel) && std::abs(pixel) < 2147483647.0 ? int(pixel) : 0;
}

struct Extents
{
    // Across the curves (the values) and along the positions.
    int values;
    int positions;
};

Extents extentsOf(const ViewGeometry &geometry, const QSize &size)
{
    return framesAlongWidth(geometry.layoutMode) ? Extents{size.height(), size.width()}
                                                 : Extents{size.width(), size.height()};
}

} // namespace rendersteptrend

using namespace rendersteptrend;

void drawLineOriented(DrawingCanvas *canvas, int x1, int y1, int x2, int y2, bool swap)
{
    if (swap)
        canvas->drawLine(y1, x1, y2, x2);
    else
        canvas->drawLine(x1, y1, x2, y2);
}

void trendCurvesStep(const DataMapping &mapping, ViewGeometry *geometry, const TrendValues &values,
                     CurveStepRecord *record)
{
    DrawingCanvas *canvas = geometry->canvas;
    const QSize size = canvasImageSize(canvas);
    if (size.isEmpty() || !anyCurveOn(*geometry))
        return;
    const Extents extents = extentsOf(*geometry, size);
    double fullScale = record->fullScale;
    int position = 0;
    int newStored = 0;
    double positions = 0.0;
    // With a single scan position the count of frames serves as the position. The positions equal
    // the pixels along the picture, so each count advances one pixel, and the full scale makes the
    // value scale 1 / fraction: for 400 pixels and a fraction of 0.5 it is 200, which gives 2
    // pixels per unit.
    if (mapping.extent(DataMapping::ScanAxis) == 1) {
        position = record->positionCount == 0 ? 1 : record->positionCount;
        fullScale = record->fraction * extents.values;
        positions = extents.positions;
        // Once the count reaches the image width, the position kept for the next segment's start
        // is the width less the offset, no longer the count itself.
        newStored = size.width() < record->positionCount + 1 ? size.width() - record->positionOffset : position;
    } else {
        position = cellIndexOf(mapping.scanAxisPosition, mapping.scanAxisStart, mapping.scanAxisStep);
        newStored = position;
        positions = mapping.extent(DataMapping::ScanAxis);
    }
    // Both are divisors below. Returning here leaves the stored position and pixels as they were,
    // so the next drawn segment starts from the last frame that was kept.
    if (fullScale == 0.0 || positions == 0.0)
        return;
    const double valueScale = extents.values / fullScale;
    const double positionScale = extents.positions / positions;
    std::array<int, curveCount> pixels{};
    for (int k = 0; k < curveCount; ++k)
        pixels[k] = valuePixel(values[valueOfCurve[k]], valueScale);

    // The first cell has no predecessor: its pixels are only stored, so that no line runs back to
    // it from the end of an earlier pass.
    if (position != 0) {
        const bool swap = !framesAlongWidth(geometry->layoutMode);
        const int xNew = valuePixel(position + cellCentre, positionScale);
        const int xOld = valuePixel(record->storedPosition + cellCentre, positionScale);
        const auto pass = [&](bool under) {
            for (int k = 0; k < curveCount; ++k) {
                const qint32 colour = geometry->trendColors[k];
                if (colour < 0)
                    continue;
                canvas->setPen(under ? trendUnderColour : QRgb(colour), under ? trendUnderWidth : trendWidth, false);
                drawLineOriented(canvas, xNew, pixels[k], xOld, record->storedPixels[k], swap);
            }
        };
        // All under-strokes go down before any colour; with both strokes drawn curve by curve, the
        // under-stroke of a later curve would cover the colours of an earlier one.
        pass(true);
        pass(false);
    }
    record->storedPosition = newStored;
    // Pixels are kept for switched-off curves too, so a curve that is switched on later starts
    // from its real last value.
    record->storedPixels = pixels;
}

namespace rendersteptrend {

// The curves onto the canvas; each segment's widened box into boxes unless
// it is null.
void drawRecords(DrawingCanvas *canvas, int layoutMode, const std::array<qint32, 4> &colours,
                 const QVector<std::optional<TrendValues>> &records, const CurveStepRecord &record,
                 QVector<QRect> *boxes)
{
    const QSize size = canvasImageSize(canvas);
    const bool anyRecord = std::any_of(records.begin(), records.end(), [](const auto &r) { return r.has_value(); });
    const bool anyOn = std::any_of(colours.begin(), colours.end(), [](qint32 c) { return c >= 0; });
    if (size.isEmpty() || !anyRecord || !anyOn || record.fullScale == 0.0)
        return;
    const bool alongWidth = framesAlongWidth(layoutMode);
    const Extents extents = alongWidth ? Extents{size.height(), size.width()} : Extents{size.width(), size.height()};
    const double valueScale = extents.values / record.fullScale;
    // The check for at least one present record above also rules out an empty list, so this
    // division has a nonzero divisor. With 800 pixels and 200 records each record gets 4 pixels.
    const double pitch = double(extents.positions) / records.size();
    const bool swap = !alongWidth;
    QVector<QLine> segments;
    segments.reserve(records.size());
    const auto pass = [&](bool under) {
        const int width = under ? trendUnderWidth : trendWidth;
        for (int k = 0; k < curveCount; ++k) {
            const qint32 colour = colours[k];
            if (colour < 0)
                continue;
            canvas->setPen(under ? trendUnderColour : QRgb(colour), quint8(width), false);
            // A curve's segments go to the canvas in one call: a painter per
            // segment would cost more than the segments.
            segments.clear();
            int previousX = 0;
            int previousY = 0;
            for (int r = 0; r < records.size(); ++r) {
                const double value = records.at(r) ? double(records.at(r)->at(valueOfCurve[k])) : 0.0;
                const int y = valuePixel(value, valueScale);
                // Pixel 0 doubles as the mark for no value, both here and in previousY. With a
                // full scale of 1000 over 200 pixels, a value of 4 gives 0.8, hence 0, and is
                // skipped, while 5 gives 1 and is drawn. The next drawn point joins the one before
                // the gap, so a missing record is bridged by a straight line.
                if (y == 0)
                    continue;
                const int x = valuePixel(r + cellCentre, pitch);
                if (previousY != 0)
                    segments.append(swap ? QLine(previousY, previousX, y, x) : QLine(previousX, previousY, x, y));
                previousX = x;
                previousY = y;
            }
            canvas->drawLines(segments);
            // Boxes are added in both passes, so each segment appears twice, widened by that
            // pass's own pen width. Normalizing is needed because a segment's second point can lie
            // above or left of its first.
            if (boxes)
                for (const QLine &line : segments)
                    boxes->append(QRect(line.p1(), line.p2()).normalized().adjusted(-width, -width, width, width));
        }
    };
    pass(true);
    pass(false);
}

} // namespace rendersteptrend

void trendRecordsStep(const DataMapping &, ViewGeometry *geometry, const QVector<std::optional<TrendValues>> &records,
                      const CurveStepRecord &record)
{
    drawRecords(geometry->canvas, geometry->layoutMode, geometry->trendColors, records, record, nullptr);
}

// The list comes back empty when nothing could be drawn.
QVector<QRect> drawTrendRecords(DrawingCanvas *canvas, int layoutMode, const std::array<qint32, 4> &colours,
                                const QVector<std::optional<TrendValues>> &records, const CurveStepRecord &record)
{
    QVector<QRect> boxes;
    drawRecords(canvas, layoutMode, colours, records, record, &boxes);
    return boxes;
}
