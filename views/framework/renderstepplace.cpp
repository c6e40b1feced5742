/*
 * Copies colours from the line buffer onto the canvas image at the cell of the current position.
 * startPicture clears the canvas when the index-axis cell changes, placeOf turns an axis cell into
 * a first pixel and a span, and stripColour reads the buffer through the sample table. The strip
 * steps and the spread step paint into the existing image, while the scroll step builds a shifted
 * copy and replaces the image with it. The record carries the last index-axis cell and scan index
 * from call to call, so it has to outlive a single call.
 */
#include "views/framework/renderstepplace.h"

#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagefill.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/linebuffer.h"
#include "views/framework/stepoutput.h"
#include "views/framework/tableentry.h"
#include "views/framework/viewgeometry.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

using namespace imageconstants;

namespace {

int cellOn(const DataMapping &mapping, int axis)
{
    return cellIndexOf(mapping.axisPosition(axis), mapping.axisStart(axis), mapping.axisStep(axis));
}

int extentOf(const DataMapping &mapping, int axis)
{
    // The extent is unsigned; it is capped first, as a plain cast of a value above the int range
    // could turn negative.
    return int(std::min<quint32>(mapping.extent(axis), quint32(std::numeric_limits<int>::max())));
}

// Where the cell of the current position lies: its first pixel from the
// level table and its span.
struct CellPlace
{
    int index = -1;
    // True when index lies inside the level table; pixel means nothing otherwise, so callers test
    // this before drawing.
    bool placed = false;
    int pixel = 0;
    int span = 1;
};

CellPlace placeOf(const DataMapping &mapping, const ViewGeometry &geometry, int axis, int imageExtent)
{
    CellPlace place;
    place.index = cellOn(mapping, axis);
    place.placed = place.index >= 0 && place.index < geometry.levelTable.size();
    if (place.placed)
        place.pixel = geometry.levelTable.at(place.index);
    place.span = cellSpan(extentOf(mapping, axis), imageExtent, geometry.levelTable, place.index);
    return place;
}

// Not a plain query, as it passes lineFlags by pointer for clearing; the callers ask once and keep
// the answer.
bool lineIsFree(ViewGeometry *geometry, int index)
{
    return clearLineFlag(index, geometry->levelTable, &geometry->lineFlags);
}

// The colour at offset + sample table[i] of the line buffer.
QRgb stripColour(const ViewGeometry &geometry, qint64 offset, qint64 i)
{
    if (i < 0 || i >= geometry.sampleTable.size())
        return QRgb(geometry.palette.fillValue);
    return bufferRead(geometry.palette, offset + geometry.sampleTable.at(int(i)));
}

// Fills the rectangle, clipped to the image.
void fillClipped(QImage *image, qint64 x, qint64 y, qint64 w, qint64 h, QRgb colour)
{
    const qint64 x0 = std::max<qint64>(x, 0);
    const qint64 y0 = std::max<qint64>(y, 0);
    const qint64 x1 = std::min<qint64>(x + w, image->width());
    const qint64 y1 = std::min<qint64>(y + h, image->height());
    for (qint64 row = y0; row < y1; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(int(row)));
        // For x = 120, w = 10 and a width of 100, x1 is 100 and lies left of x0; the inner max
        // makes that an empty range instead of a reversed one.
        std::fill(line + x0, line + std::max(x0, x1), colour);
    }
}

// Handles a new index-axis cell and an invalid position: false when the step
// ends here.
bool startPicture(const DataMapping &mapping, ViewGeometry *geometry, ImageStepRecord *record, const void **output,
                  int *outputCount)
{
    const int p = cellOn(mapping, DataMapping::IndexAxis);
    // Cleared once per change of cell, and before the validity test, so an invalid position in a
    // new cell still empties the picture.
    if (p != record->lastPosition) {
        geometry->canvas->clear();
        record->lastPosition = p;
    }
    if (record->positionValid == -1) {
        *output = nullptr;
        *outputCount = 0;
        return false;
    }
    return true;
}

// Rows (alongRows) or columns of the cell's span take, pixel i across, the
// line colour at i.
void placeStrip(const DataMapping &mapping, ViewGeometry *geometry, const ImageStepRecord &record, int axis,
                bool alongRows)
{
    std::lock_guard<DrawingCanvas> locker(*geometry->canvas);
    QImage *image = geometry->canvas->image();
    const CellPlace cell = placeOf(mapping, *geometry, axis, alongRows ? image->height() : image->width());
    // Asked before the placed test, so the flag is handled for an unplaced cell too. A placed line
    // that is not free is still painted, in the no-data colour.
    const bool valid = lineIsFree(geometry, cell.index);
    if (!cell.placed)
        return;
    const QRgb noDataRgb = tableColour(geometry->palette, noDataColour);
    if (!alongRows) {
        for (int i = 0; i < image->height(); ++i)
            fillClipped(image, cell.pixel, i, cell.span, 1,
                        valid ? stripColour(*geometry, record.lineOffset, i) : noDataRgb);
        return;
    }
    // The first row of the strip is coloured, the others are copies of it.
    const int first = std::max(cell.pixel, 0);
    const int end = int(std::min<qint64>(qint64(cell.pixel) + cell.span, image->height()));
    if (first >= end)
        return;
    auto *row = reinterpret_cast<QRgb *>(image->scanLine(first));
    for (int i = 0; i < image->width(); ++i)
        row[i] = valid ? stripColour(*geometry, record.lineOffset, i) : noDataRgb;
    for (int y = first + 1; y < end; ++y)
        std::memcpy(image->scanLine(y), row, size_t(image->width()) * sizeof(QRgb));
}

int truncatedCount(double value)
{
    const qint32 count = truncatedEntry(value);
    return count == noData ? 0 : count;
}

} // namespace

void positionedStripStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                         const void **output, int *outputCount, ImageStepRecord *record, int axis)
{
    if (!geometry->canvas || !startPicture(mapping, geometry, record, output, outputCount))
        return;
    placeStrip(mapping, geometry, *record, axis, true);
    passThrough(input, count, output, outputCount);
}

void positionedStripColumnStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                               const void **output, int *outputCount, ImageStepRecord *record, int axis)
{
    if (!geometry->canvas || !startPicture(mapping, geometry, record, output, outputCount))
        return;
    placeStrip(mapping, geometry, *record, axis, false);
    passThrough(input, count, output, outputCount);
}

void spreadStripStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                     const void **output, int *outputCount, ImageStepRecord *record, int spreadMode)
{
    const int p1 = cellOn(mapping, DataMapping::IndexAxis);
    // The added 1 counts both ends: an axis from 0 to 100 in steps of 5 has 21 cells.
    const int cells = truncatedCount((mapping.indexAxisEnd - mapping.indexAxisStart) / mapping.indexAxisStep + 1.0);
    if (record->positionValid == -1) {
        *output = nullptr;
        *outputCount = 0;
        return;
    }
    if (!geometry->canvas)
        return;
    std::lock_guard<DrawingCanvas> locker(*geometry->canvas);
    QImage *image = geometry->canvas->image();
    const bool along = framesAlongWidth(geometry->layoutMode);
    const CellPlace cell = placeOf(mapping, *geometry, DataMapping::ScanAxis, along ? image->width() : image->height());
    const bool valid = lineIsFree(geometry, cell.index);
    const qint64 e = along ? image->height() : image->width();
    // Without a whole index-axis cell there is no share of the image to
    // place the band at.
    if (cell.placed && cells > 0) {
        // The image side is shared out evenly: cell 3 of 20 on 400 pixels starts at pixel 60. The
        // product is formed in 64 bits before the division.
        const qint64 offset = qint64(p1) * e / cells;
        const auto band = [&](qint64 at, qint64 thickness, QRgb colour) {
            if (along)
                fillClipped(image, cell.pixel, at, cell.span, thickness, colour);
            else
                fillClipped(image, at, cell.pixel, thickness, cell.span, colour);
        };
        if (spreadMode == 1) {
            // With more cells than pixels, such as 400 on 300, the quotient is 0, and the lower
            // bound keeps the band visible.
            const qint64 thickness = std::max<qint64>(e / cells, 1);
            band(offset, thickness,
                 valid ? stripColour(*geometry, record->lineOffset, 0) : tableColour(geometry->palette, noDataColour));
        } else if (geometry->fanFraction > 0.0f && valid) {
            const float fan = std::max(geometry->fanFraction, fanLineSpacing);
            for (qint64 step = 0; float(step) * fanLineSpacing < fan && step < e; ++step) {
                const float s = float(step) * fanLineSpacing;
                // s is the pixel distance from the band's start and s / fan the share of the strip
                // it shows: with e = 400, an s of a quarter of fan reads sample table entry 100.
                band(offset + qint64(s), 1,
                     stripColour(*geometry, record->lineOffset, truncatedEntry(double(e) * s / fan)));
            }
        }
    }
    passThrough(input, count, output, outputCount);
}

void positionedScrollStep(const DataMapping &mapping, ViewGeometry *geometry, const void *input, int count,
                          const void **output, int *outputCount, ImageStepRecord *record)
{
    if (!geometry->canvas || !startPicture(mapping, geometry, record, output, outputCount))
        return;
    const int idx = cellOn(mapping, DataMapping::ScanAxis);
    const qint64 total = extentOf(mapping, DataMapping::ScanAxis);
    const qint64 pitch = truncatedCount(record->pixelsPerStep);
    const qint64 visible = record->visibleCount;
    const qint64 previous = record->scanIndex;
    record->scanIndex = idx;
    std::lock_guard<DrawingCanvas> locker(*geometry->canvas);
    // lineIsFree is asked just for a pitch of 0, as && stops early; with another pitch lineFlags
    // stays untouched.
    if (pitch == 0 && !lineIsFree(geometry, idx))
        return;

    qint64 first = 0;
    qint64 shift = 0;
    // If the scan fits the window, first and shift stay 0. Otherwise, with 500 lines, 100 visible
    // and a trail of 80, last is 480: idx 50 shows lines from 0, idx 200 from 120, and idx 490
    // from 400.
    if (visible < total) {
        const qint64 trail = qint64(std::ceil(double(visible) * windowTrailShare));
        first = total - visible;
        const qint64 last = total + trail - visible;
        if (last >= idx) {
            if (idx < trail) {
                first = 0;
            } else {
                first = idx - trail;
                shift = previous - idx;
                // Stepping forward onto idx = trail keeps first at 0, and stepping back onto last
                // keeps it at total - visible, so in neither case may the picture move.
                if (!((shift < 0 && trail < idx) || (shift > 0 && idx < last)))
                    shift = 0;
            }
        }
    }

    DrawingCanvas *canvas = geometry->canvas;
    const QImage *current = canvas->image();
    const bool along = framesAlongWidth(geometry->layoutMode);
    // Built beside the old image, so the copy below cannot overwrite pixels it has yet to read.
    QImage picture(current->size(), QImage::Format_RGB32);
    // What the moved picture uncovers and no line covers shows the ground.
    picture.fill(opaqueAlpha | canvas->colorRef());
    // Negative when the window advances: a shift of -1 at a pitch of 3 makes pixel x show the old
    // pixel x + 3.
    const qint64 move = shift * pitch;
    for (int y = 0; y < current->height(); ++y) {
        auto *to = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (along) {
            const auto *from = reinterpret_cast<const QRgb *>(current->constScanLine(y));
            const qint64 width = current->width();
            const qint64 n = width - std::min<qint64>(std::abs(move), width);
            if (n > 0)
                std::memcpy(to + std::max<qint64>(move, 0), from + std::max<qint64>(-move, 0),
                            size_t(n) * sizeof(QRgb));
        } else {
            const qint64 source = y - move;
            if (source >= 0 && source < current->height())
                std::memcpy(to, current->constScanLine(int(source)), size_t(current->width()) * sizeof(QRgb));
        }
    }

    const int across = along ? picture.height() : picture.width();
    const qint64 extent = along ? picture.width() : picture.height();
    const auto drawLine = [&](qint64 line, qint64 thickness) {
        const qint64 at = (line - first) * pitch;
        for (int i = 0; i < across; ++i) {
            const QRgb colour = stripColour(*geometry, line * geometry->lineCount, i);
            if (along)
                fillClipped(&picture, at, i, thickness, 1, colour);
            else
                fillClipped(&picture, i, at, 1, thickness, colour);
        }
    };
    // Lines beyond the image's extent are not drawn.
    const qint64 drawn = std::min<qint64>(std::abs(shift), extent / std::max<qint64>(pitch, 1) + 1);
    for (qint64 k = 0; k < drawn; ++k)
        drawLine(shift > 0 ? first + k : first + visible - 1 - k, pitch);
    const qint64 at = (idx - first) * pitch;
    // The current line is drawn last, and even without a shift; the scan's final line is stretched
    // to the edge of the picture, as no later line will cover the rest.
    drawLine(idx, idx == total - 1 ? std::max<qint64>(extent - at, 0) : pitch);

    // Swapped in while the canvas lock is still held, so the moved picture and its new lines
    // appear together.
    canvas->setImage(picture);
    passThrough(input, count, output, outputCount);
}
