/*
 * Reduces each focal law's band of samples to one peak and draws the peaks as a curve, with level
 * lines across it. bandValues fills two parallel vectors, value and position, and lawCurve reads
 * them back, taking a negative position as a gap. Rows for both curve and lines come from
 * rowOfLevel, so they share one scale.
 */
#include "views/types/lawgraphsteps.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "document/frames/framesamplelist.h"
#include "document/frames/gatesearch.h"
#include "document/frames/sampleblock.h"
#include "document/frames/samplepeak.h"

#include <QImage>
#include <QPen>

#include <algorithm>
#include <mutex>

namespace lawgraphsteps {

void bandValues(const SampleBlock &block, const QList<FrameSampleList> &bands, QVector<qint16> &values,
                QVector<qint32> &positions)
{
    values.fill(0, bands.size());
    // Each law starts as a gap, so the early exits below need no clean-up.
    positions.fill(-1, bands.size());
    const GateSearch::Samples samples{block.samples(), block.count()};
    for (int law = 0; law < bands.size(); ++law) {
        const auto &entries = bands.at(law).positions();
        if (entries.isEmpty())
            continue;
        const qint32 first = entries.first().first;
        const qint32 last = entries.last().first;
        qint32 found = -1;
        // True for a run without holes: samples 100 to 149 with 50 entries give 149 - 100 + 1 =
        // 50. The sum is done in 64 bits so that extreme positions cannot overflow.
        if (first >= 0 && qint64(last) - first + 1 == entries.size()) {
            // A run of consecutive samples, as the bands are: searched in
            // place, codes passed over.
            if (quint32(last) < block.count())
                found = GateSearch::absPeakIndex(samples, quint32(first), quint32(last), 0, 0);
        } else {
            const SamplePeak peak = bands.at(law).peak(block);
            if (peak.value != 0)
                found = peak.index;
        }
        const qint16 magnitude = found >= 0 ? GateSearch::magnitude(samples.data[found]) : 0;
        // A magnitude outside 0 to kLargestSample is no echo height, so the law keeps 0 at -1.
        if (found < 0 || magnitude < 0 || magnitude > GateSearch::kLargestSample)
            continue;
        values[law] = magnitude;
        positions[law] = found;
    }
}

int rowOfLevel(const ViewGeometry &geometry, int level)
{
    const QVector<qint32> &table = geometry.levelTable;
    if (table.isEmpty())
        return 0;
    // The table starts at valueLow: with a low level of 100, level 90 gives index -10 and is held
    // at entry 0.
    const qint64 index = qint64(level) - geometry.valueLow;
    return table.at(int(std::clamp<qint64>(index, 0, table.size() - 1)));
}

int rowOfMagnitude(const ViewGeometry &geometry, int magnitude)
{
    // Neighbouring magnitudes share a level: 1000 and 1001 both give 500.
    return rowOfLevel(geometry, magnitude >> levelShift);
}

void lawCurve(ViewGeometry &geometry, const QVector<qint16> &values, const QVector<qint32> &positions)
{
    DrawingCanvas *canvas = geometry.canvas;
    if (!canvas || !geometry.scale)
        return;
    const LineLevelScale &scale = geometry.scale->lineLevelScale;
    if (scale.pixelsPerLine == 0.0f || scale.pixelsPerLevel == 0.0f)
        return;
    // The shortest of the three bounds the loop, so a table built for another number of laws is
    // not read past its end.
    const int laws = std::min({values.size(), positions.size(), geometry.sampleTable.size()});
    const QRgb colour = canvas->pen().color().rgb();
    const int thickness = std::max(1, int(canvas->penWidth()));
    // Taken before the image and its pixels are fetched and held until the last write, so the
    // buffer stays the same throughout.
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QImage *image = canvas->image();
    const int width = image->width();
    const int height = image->height();
    quint32 *pixels = canvas->pixels();
    // The rows from one to the other in the pen's width of columns from x:
    // a column of the curve, joined to the one before it.
    const auto span = [&](int x, int from, int to) {
        // Clipping to the image can leave top below bottom or left beyond right; the loops then
        // draw nothing.
        const int top = std::max(0, std::min(from, to));
        const int bottom = std::min(height - 1, std::max(from, to));
        const int left = std::max(0, x);
        const int right = std::min(width - 1, x + thickness - 1);
        for (int y = top; y <= bottom; ++y)
            for (int column = left; column <= right; ++column)
                pixels[qint64(y) * width + column] = colour;
    };
    // Drawn column by column, as the one-pixel pen would draw the lines from
    // law to law, without a painter's cost for each of them.
    bool open = false;
    int previousX = 0;
    int previousY = 0;
    for (int law = 0; law < laws; ++law) {
        if (positions.at(law) < 0) {
            // The next law with a value starts a new piece instead of being joined across the gap.
            open = false;
            continue;
        }
        const int x = geometry.sampleTable.at(law);
        const int y = rowOfMagnitude(geometry, values.at(law));
        // The first point of a piece is one row high. Laws that share a column are joined by an
        // upright stroke there, which also keeps the division below from a zero width.
        if (!open || x <= previousX) {
            span(x, y, open ? previousY : y);
        } else {
            int lastY = previousY;
            for (int column = previousX + 1; column <= x; ++column) {
                const qint64 run = qint64(y - previousY) * (column - previousX);
                // Rounds to the nearest row, halves away from zero. From (10, 20) to (14, 26),
                // column 11 has run 6 and (12 + 4) / 8 = 2, so row 22; falling to 14 instead gives
                // -2 and row 18.
                const int row =
                    previousY + int((2 * run + (run < 0 ? -(x - previousX) : x - previousX)) / (2 * (x - previousX)));
                // Starts at the row of the column before, so steep stretches have no holes.
                span(column, lastY, row);
                lastY = row;
            }
        }
        previousX = x;
        previousY = y;
        open = true;
    }
}

void levelLine(ViewGeometry &geometry, int level)
{
    if (!geometry.canvas)
        return;
    // A level outside the table lands on its first or last row, so the line is drawn at the edge
    // and not left out.
    const int row = rowOfLevel(geometry, level);
    geometry.canvas->drawLine(0, row, geometry.width - 1, row);
}

} // namespace lawgraphsteps
