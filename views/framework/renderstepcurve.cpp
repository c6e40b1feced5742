/*
 * Draws sample curves, the held-peak curve and the region markers onto the canvas image. For an
 * A-scan, a pen step first sets the canvas pen, which the drawing functions later read back;
 * aScanStep then draws the markers and passes on to aScanCurveStep, which picks one of three
 * drawing functions. The column-based ones share an overlay adapter, chosen by layout, that turns
 * level indexes and sample indexes into image positions, so they need not know which way the
 * sample axis runs. The curve functions take the canvas lock themselves, and the image size is
 * read beforehand under a lock of its own.
 */
#include "views/framework/renderstepcurve.h"

#include "views/framework/alongxoverlayadapter.h"
#include "views/framework/alongyoverlayadapter.h"
#include "views/framework/curveconstants.h"
#include "views/framework/curvesteprecord.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/levellookups.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewgeometry.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

using namespace curveconstants;

namespace renderstepcurve {

// A sample of larger magnitude than largestAmplitude is a code and not an amplitude, so the A-scan
// curves must not let it enter a minimum or maximum.
bool isCode(int v)
{
    return std::abs(v) > largestAmplitude;
}

// The pixel of level v across the sample axis, off the image above the
// full scale or outside the level table.
int levelRow(const ViewGeometry &geometry, int v)
{
    // The scaling is done in floating point, so the product cannot overflow and a level just above
    // the ceiling is not rounded down onto it.
    if (double(v) * sampleScaleNumerator / sampleScaleDenominator > sampleScaleCeiling)
        return offImage;
    const int index = levelTableIndex(v);
    return index < geometry.levelTable.size() ? geometry.levelTable.at(index) : offImage;
}

// The mapper is given the addresses of the geometry's tables and of the layout, so callers declare
// the layout before the mapper and keep both for the whole drawing.
std::unique_ptr<OverlayAdapter> curveMapper(const ViewGeometry &geometry, const OverlayLayout *layout)
{
    if (framesAlongWidth(geometry.layoutMode))
        return std::make_unique<AlongXOverlayAdapter>(&geometry.sampleTable, &geometry.levelTable, layout);
    return std::make_unique<AlongYOverlayAdapter>(&geometry.sampleTable, &geometry.levelTable, layout);
}

// The last sample the curve reads: the geometry's last index inside the
// input and the sample table.
int lastSampleOf(const ViewGeometry &geometry, int count)
{
    // An empty input or table gives -1, so that the callers' loops do not run. With lastIndex 999,
    // 800 samples and 900 table entries the result is 799.
    return std::min({geometry.lastIndex, count - 1, geometry.sampleTable.size() - 1});
}

// Collects one point per pixel column and paints them as one polyline. Samples 10, 30 and 20 at
// pixels 5, 5 and 6 give two points: level 30 with sample index 1, and level 20 with sample index
// 2.
void drawColumnCurve(const ViewGeometry &geometry, const OverlayAdapter &mapper, const qint16 *input, int count)
{
    QVector<QPoint> points;
    const int last = lastSampleOf(geometry, count);
    int column = -1; // sample index of the column's last sample
    int maximum = 0;
    for (int i = std::max(0, geometry.firstIndex); i <= last; ++i) {
        const int v = input[i];
        // A code leaves column and maximum alone, so the polyline runs straight across the gap.
        if (isCode(v))
            continue;
        // column holds a sample index; two samples share a column when their table entries are
        // equal.
        if (column >= 0 && geometry.sampleTable.at(i) == geometry.sampleTable.at(column)) {
            maximum = std::max(maximum, v);
        } else {
            if (column >= 0)
                mapper.addPoint(&points, levelTableIndex(maximum), column);
            maximum = v;
        }
        column = i;
    }
    // The loop adds a column's point only when the next column starts, so the last one is still
    // due here.
    if (column >= 0)
        mapper.addPoint(&points, levelTableIndex(maximum), column);
    DrawingCanvas *canvas = geometry.canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QPainter painter(canvas->image());
    painter.setPen(canvas->pen());
    painter.drawPolyline(points.constData(), points.size());
}

// A solid pen without antialiasing strokes a line along an image axis as
// the rectangle between its ends grown by half the pen's width on each
// side, the odd pixel of an even width on the lower side; widths 0 and 1
// cover the rectangle itself. Its square caps make a line of no length a
// square as well.
bool coversWholePixels(const QPen &pen)
{
    return pen.style() == Qt::SolidLine && (pen.width() <= 1 || pen.capStyle() == Qt::SquareCap);
}

// The rows and columns a line along an image axis covers under a pen of
// whole pixels, before the image's bounds cut them.
struct WholePixels
{
    // All four edges are inclusive: a single pixel has left equal to right and top equal to
    // bottom.
    int left, top, right, bottom;
};

WholePixels wholePixelsOf(const QLine &segment, int penWidth)
{
    // Width 4 gives 2 below and 1 above, width 3 gives 1 and 1, widths 0 and 1 give 0 and 0. A
    // line from (5, 2) to (5, 8) under width 4 thus covers columns 3 to 6 and rows 0 to 9.
    const int below = penWidth / 2;
    const int above = std::max(penWidth - 1, 0) / 2;
    return {std::min(segment.x1(), segment.x2()) - below, std::min(segment.y1(), segment.y2()) - below,
            std::max(segment.x1(), segment.x2()) + above, std::max(segment.y1(), segment.y2()) + above};
}

// Opaque pixels on a 32-bit image are written as words: the same pixels as
// the painter's rectangle fill, without its cost per rectangle, which
// outweighed the few pixels of a curve's short spans.
bool takesWords(const QImage &image, const QColor &colour)
{
    const QImage::Format format = image.format();
    // Only full opacity allows plain overwriting, as nothing has to be blended; it also makes the
    // premultiplied word equal to the plain one.
    return colour.alpha() == 255
        && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied);
}

// The words of a 32-bit image, written under one pen of whole pixels.
struct PixelWords
{
    // The call of bits() detaches an image that shares its data, so the pointer is taken once here
    // and not per segment. The object must not outlive the image or the canvas lock under which it
    // was made.
    PixelWords(QImage *image, int penWidth, QRgb word)
        : bits(image->bits())
        , stride(image->bytesPerLine())
        , lastColumn(image->width() - 1)
        , lastRow(image->height() - 1)
        , penWidth(penWidth)
        , word(word)
    {
    }

    // Clips the rectangle to the image before writing, as nothing else stops a write outside the
    // pixel memory.
    void fill(const QLine &segment) const
    {
        const WholePixels pixels = wholePixelsOf(segment, penWidth);
        const int left = std::max(pixels.left, 0);
        const int right = std::min(pixels.right, lastColumn);
        const int bottom = std::min(pixels.bottom, lastRow);
        // The test of left against right keeps a segment that lies wholly beside the image from
        // reaching std::fill with a reversed range.
        for (int y = std::max(pixels.top, 0); y <= bottom && left <= right; ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(bits + y * stride);
            std::fill(row + left, row + right + 1, word);
        }
    }

    uchar *bits;
    // Counted in bytes, so it is applied to bits before the cast to QRgb.
    qsizetype stride;
    int lastColumn;
    int lastRow;
    int penWidth;
    QRgb word;
};

// Each pixel column's span of the samples from the geometry's first to its
// last index, widened to meet the previous column's span, as (lowest level
// index, highest level index, the column's last sample index).
template <typename Span>
void forEachColumnSpan(const ViewGeometry &geometry, const qint16 *input, int count, const Span &span)
{
    const int last = lastSampleOf(geometry, count);
    const qint32 *columns = geometry.sampleTable.constData();
    int column = -1;
    int minimum = 0;
    int maximum = 0;
    for (int i = std::max(0, geometry.firstIndex); i <= last; ++i) {
        const int v = input[i];
        if (isCode(v))
            continue;
        // The first valid sample has no previous column to meet, so its span starts as that sample
        // alone.
        if (column < 0) {
            minimum = maximum = v;
        } else if (columns[i] == columns[column]) {
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
        } else {
            // A column is complete once a sample of another column appears; codes in between do
            // not end it.
            span(levelTableIndex(minimum), levelTableIndex(maximum), column);
            // Neighbouring segments overlap, so that the curve has no gaps.
            const int previousMinimum = minimum;
            // After a span of 10 to 30, a first sample of 50 starts the new span at 30 to 50, and
            // a first sample of 5 starts it at 5 to 10; a 20 already lies inside and stays 20 to
            // 20. The old minimum is kept aside because this line overwrites it before the maximum
            // needs it.
            minimum = std::min(v, maximum);
            maximum = std::max(v, previousMinimum);
        }
        column = i;
    }
    if (column >= 0)
        span(levelTableIndex(minimum), levelTableIndex(maximum), column);
}

// Three ways to paint the same spans: direct words for an opaque whole-pixel pen on a 32-bit
// image, filled rectangles for other whole-pixel pens, and stroked lines for the rest.
void drawMinMaxCurve(const ViewGeometry &geometry, const OverlayAdapter &mapper, const qint16 *input, int count)
{
    DrawingCanvas *canvas = geometry.canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QImage *image = canvas->image();
    const QPen pen = canvas->pen();
    const bool wholePixels = coversWholePixels(pen);
    const int penWidth = pen.width();
    QLine segment;
    // Each segment runs along one image axis: its rectangle is filled row
    // by row where the painter would stroke the line pixel by pixel.
    if (wholePixels && takesWords(*image, pen.color())) {
        const PixelWords words(image, penWidth, pen.color().rgba());
        forEachColumnSpan(geometry, input, count, [&](int low, int high, int column) {
            // A span for which the mapper returns false is left out; segment is then not used.
            if (mapper.spanOf(low, high, column, &segment))
                words.fill(segment);
        });
        return;
    }
    QVector<QLine> segments;
    forEachColumnSpan(geometry, input, count, [&](int low, int high, int column) {
        if (mapper.spanOf(low, high, column, &segment))
            segments.append(segment);
    });
    QPainter painter(image);
    if (!wholePixels) {
        painter.setPen(pen);
        painter.drawLines(segments);
        return;
    }
    QVector<QRect> rects;
    rects.reserve(segments.size());
    for (const QLine &line : qAsConst(segments)) {
        const WholePixels pixels = wholePixelsOf(line, penWidth);
        // A QRect built from two corner points includes both, which matches the inclusive edges.
        rects.append(QRect(QPoint(pixels.left, pixels.top), QPoint(pixels.right, pixels.bottom)));
    }
    // An outline would enlarge each rectangle, and the pen's width is already part of it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen.color());
    painter.drawRects(rects);
}

// Works in fractional pixels from the value range and pixelsPerSample, without the sample and
// level tables or a mapper.
void drawSmoothCurve(const ViewGeometry &geometry, const qint16 *input, int count, double pixelsPerSample,
                     const QSize &size)
{
    const double levels = double(geometry.valueHigh) - geometry.valueLow;
    // An empty value range would divide by zero below.
    if (levels == 0.0)
        return;
    const bool horizontal = framesAlongWidth(geometry.layoutMode);
    // The near end is where valueLow lies: the bottom row when frames run along the width, since
    // rows count downwards, and the left column otherwise.
    const double nearEnd = horizontal ? size.height() - 1 : 0;
    const double farEnd = horizontal ? 0 : size.width() - 1;
    QVector<QLineF> segments;
    bool joined = false;
    QPointF previous;
    // The sample table is not read here, so its size does not limit the curve as it does in
    // lastSampleOf.
    const int last = std::min(geometry.lastIndex, count - 1);
    for (int i = std::max(0, geometry.firstIndex); i <= last; ++i) {
        const int v = input[i];
        if (isCode(v)) {
            // The next valid sample starts a new piece; a lone sample between two codes therefore
            // leaves no segment.
            joined = false;
            continue;
        }
        // With values from 0 to 200 on a horizontal curve 101 pixels high, level 50 lands at 0.25
        // * (0 - 100) + 100 + 1 = 76.
        const double across = (double(v) - geometry.valueLow) / levels * (farEnd - nearEnd) + nearEnd + 1.0;
        const double along = double(i - geometry.firstIndex) * pixelsPerSample;
        const QPointF point = horizontal ? QPointF(along, across) : QPointF(across, along);
        if (joined)
            segments.append(QLineF(previous, point));
        previous = point;
        joined = true;
    }
    DrawingCanvas *canvas = geometry.canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QPainter painter(canvas->image());
    QPen pen = canvas->pen();
    // This changes the local copy; the canvas keeps its own pen width.
    pen.setWidthF(1.0);
    painter.setPen(pen);
    // Qt 5.15 draws high-quality antialiasing under the plain hint.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLines(segments);
}

// The table entry of fraction f of the table, halves away from zero, kept
// inside the table.
int fractionPosition(const QVector<qint32> &table, double f)
{
    // For a table of 5 entries, 0.5 gives 2.5 and so entry 3, while 1.0 gives 5 and is pulled back
    // to entry 4. The table must not be empty; regionMarkersStep checks that before calling.
    const double index = std::round(f * table.size());
    return table.at(int(qBound(0.0, index, double(table.size() - 1))));
}

QList<QColor> colorsOf(const QList<QRgb> &words)
{
    QList<QColor> colors;
    // fromRgba keeps the alpha of the word, which the QColor constructor taking a QRgb would
    // replace by full opacity.
    for (const QRgb word : words)
        colors.append(QColor::fromRgba(word));
    return colors;
}

} // namespace renderstepcurve

using namespace renderstepcurve;

quint8 aScanPenWidth()
{
    return quint8(viewAppearance().aScanLineWidth);
}

bool darkBackground(DrawingCanvas *canvas)
{
    return canvas->colorRef() == darkFill;
}

QSize canvasImageSize(DrawingCanvas *canvas)
{
    if (!canvas)
        return QSize();
    // The lock ends on return, so the size is a snapshot and callers take the lock again to draw.
    std::lock_guard<DrawingCanvas> locker(*canvas);
    return canvas->image()->size();
}

void aScanPenStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
                  int *outputCount)
{
    // The pen stays on the canvas after this step, which is how the curve steps that follow get
    // it.
    if (geometry->canvas)
        geometry->canvas->setPen(viewAppearance().aScanLineColor, aScanPenWidth(), false);
    passThrough(input, count, output, outputCount);
}

void aScanContrastPenStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count,
                          const void **output, int *outputCount)
{
    if (DrawingCanvas *canvas = geometry->canvas) {
        const ViewAppearance &appearance = viewAppearance();
        canvas->setPen(darkBackground(canvas) ? appearance.aScanLineColor : appearance.aScanLineHighContrastColor,
                       aScanPenWidth(), false);
    }
    passThrough(input, count, output, outputCount);
}

void sampleCurveStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
                     int *outputCount)
{
    if (passNull(input, output, outputCount))
        return;
    // The outputs are set before the checks below, so they are valid even when nothing is drawn.
    passThrough(input, count, output, outputCount);
    DrawingCanvas *canvas = geometry->canvas;
    const int n = std::min(count, geometry->sampleTable.size());
    // A segment needs two samples.
    if (!canvas || n < 2)
        return;
    QVector<QLine> segments;
    segments.reserve(n - 1);
    const qint32 *columns = geometry->sampleTable.constData();
    // Codes are not skipped and columns not merged here, unlike in the A-scan curves: each sample
    // has its own point, and levelRow decides whether it lies off the image.
    for (int i = 1; i < n; ++i)
        segments.append(
            QLine(columns[i - 1], levelRow(*geometry, input[i - 1]), columns[i], levelRow(*geometry, input[i])));
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QPainter painter(canvas->image());
    painter.setPen(canvas->pen());
    painter.drawLines(segments);
}

void peakPositionCurveStep(const DataMapping &mapping, ViewGeometry *geometry, const qint32 *input, int count,
                           const void **output, int *outputCount, const CurveStepRecord &record)
{
    if (passNull(input, output, outputCount))
        return;
    passThrough(input, count, output, outputCount);
    DrawingCanvas *canvas = geometry->canvas;
    if (!canvas || record.peakStarts.isEmpty() || record.peakEnds.isEmpty())
        return;
    const int height = canvasImageSize(canvas).height();
    const int lines = std::min({count, geometry->sampleTable.size(), record.peakStarts.size(), record.peakEnds.size()});
    const double perLine = mapping.sampleCount;
    QVector<QLine> segments;
    bool joined = false;
    int previous = 0;
    for (int j = 0; j < lines; ++j) {
        const double start = record.peakStarts.at(j);
        const double span = double(record.peakEnds.at(j)) - start;
        // Besides marking a line without usable bounds, this keeps the division below from a zero
        // or negative span.
        if (span <= 0.0) {
            joined = false;
            continue;
        }
        const double f = (double(input[j]) - perLine * j - start) / span;
        const int y = qRound(f * height);
        // joined implies that line j - 1 had a point, so j is at least 1 and previous belongs to
        // that line.
        if (joined)
            segments.append(QLine(geometry->sampleTable.at(j - 1), previous, geometry->sampleTable.at(j), y));
        previous = y;
        joined = true;
    }
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QPainter painter(canvas->image());
    painter.setPen(canvas->pen());
    painter.drawLines(segments);
}

void aScanCurveStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
                    int *outputCount, const CurveStepRecord &record)
{
    if (passNull(input, output, outputCount))
        return;
    passThrough(input, count, output, outputCount);
    if (!geometry->canvas)
        return;
    const QSize size = canvasImageSize(geometry->canvas);
    const OverlayLayout layout{size.width(), size.height(), &record.overlay};
    const std::unique_ptr<OverlayAdapter> mapper = curveMapper(*geometry, &layout);
    if (geometry->smoothCurves)
        drawSmoothCurve(*geometry, input, count, record.pixelsPerSample, size);
    else if (mapper->extent() < geometry->lastIndex - geometry->firstIndex)
        drawMinMaxCurve(*geometry, *mapper, input, count);
    else
        drawColumnCurve(*geometry, *mapper, input, count);
}

void aScanStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
               int *outputCount, const CurveStepRecord &record)
{
    // The markers come first so that the curve is painted over them. regionMarkersStep puts the
    // pen back, so the curve still uses the one set by the pen step.
    if (record.markers && input && geometry->canvas)
        regionMarkersStep(mapping, geometry, record);
    aScanCurveStep(mapping, geometry, input, count, output, outputCount, record);
}

void regionMarkersStep(const DataMapping &, ViewGeometry *geometry, const CurveStepRecord &record)
{
    DrawingCanvas *canvas = geometry->canvas;
    const QVector<qint32> &table = geometry->sampleTable;
    // fractionPosition needs at least one table entry.
    if (!canvas || table.isEmpty())
        return;
    const QSize size = canvasImageSize(canvas);
    const OverlayLayout layout{size.width(), size.height(), &record.overlay};
    const std::unique_ptr<OverlayAdapter> mapper = curveMapper(*geometry, &layout);
    // A copy, taken before the first setPen below replaces the canvas pen.
    const QPen kept = canvas->pen();
    const QRgb contrast = darkBackground(canvas) ? contrastDark : contrastLight;
    const quint8 width = aScanPenWidth();

    canvas->setPen(contrast, width, false);
    mapper->drawLine(canvas, fractionPosition(table, record.fractions[0]));
    // Cleared even when the record has no band, so that bands of an earlier call do not remain.
    // The two lists run in parallel: entry k of polygonColors belongs to entry k of polygons, so
    // they must be appended to together.
    geometry->polygons.clear();
    geometry->polygonColors.clear();
    if (record.firstBand) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        mapper->ends(&x1, &x2, &y1, &y2);
        canvas->setPen(contrast, width, true);
        geometry->polygons.append(mapper->rect(x1, x2, y1, y2).toPolygon());
        geometry->polygonColors.append(firstBandColour);
        canvas->fillPolygons(geometry->polygons, colorsOf(geometry->polygonColors));
    }
    if (record.secondBand) {
        geometry->polygons.append(
            mapper->band(fractionPosition(table, record.fractions[1]), fractionPosition(table, record.fractions[2])));
        geometry->polygonColors.append(secondBandColour);
        canvas->fillPolygons(geometry->polygons, colorsOf(geometry->polygonColors));
    }
    // A fraction above 1 means that there is no blue line; exactly 1 still draws it, at the last
    // table entry.
    if (record.fractions[3] <= 1.0) {
        canvas->setPen(blueMarker, width, false);
        mapper->drawLine(canvas, fractionPosition(table, record.fractions[3]));
    }
    canvas->setPen(kept);
}
