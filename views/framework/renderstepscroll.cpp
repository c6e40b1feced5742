/*
 * Adds the line buffer's colours to the canvas' back image, one line per call, and shows the
 * result. The scrolling steps write at the record's current row and move the picture back once it
 * is full, so they need the same record from one frame to the next. The shifting steps rebuild the
 * picture with the new line at 0 and leave the record alone. Both paths hold the canvas lock from
 * fetching the back image until it is shown.
 */
#include "views/framework/renderstepscroll.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagefill.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewgeometry.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// Moves the picture toward row (column) 0 by s lines and fills the lines
// after the one that is written next with the ground.
void scrollBack(QImage *back, bool rows, int s, QRgb ground)
{
    const int w = back->width();
    const int h = back->height();
    if (rows) {
        const qsizetype bytes = back->bytesPerLine();
        uchar *bits = back->bits();
        // Source and target overlap when s is less than half the height, which memmove allows and
        // memcpy does not.
        std::memmove(bits, bits + qsizetype(s) * bytes, size_t(qsizetype(h - s) * bytes));
        for (int y = h - s + 1; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(back->scanLine(y));
            std::fill(line, line + w, ground);
        }
        return;
    }
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(back->scanLine(y));
        std::memmove(line, line + s, size_t(w - s) * sizeof(QRgb));
        std::fill(line + std::min(w, w - s + 1), line + w, ground);
    }
}

void scrollPicture(ViewGeometry *geometry, ImageStepRecord *record, bool rows)
{
    DrawingCanvas *canvas = geometry->canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QImage *back = canvas->backImage();
    const int extent = rows ? back->height() : back->width();
    if (extent <= 0)
        return;
    int line = record->currentRow;
    if (line > 0 && geometry->overwriteLastLine)
        --line;
    // A step of 0 would write beyond the last line, one above the extent
    // before the first.
    const int s = std::clamp(record->scrollStep, 1, extent);
    if (line >= extent) {
        // RGB32 words carry an opaque alpha byte, whatever the fill colour's.
        scrollBack(back, rows, s, imageconstants::opaqueAlpha | canvas->colorRef());
        line = extent - s;
    }
    if (rows)
        fillImageRowAt(*geometry, back, line, record->lineOffset);
    else
        fillImageColumnAt(*geometry, back, line, record->lineOffset);
    canvas->setImage(*back);
    record->currentRow = line + 1;
}

// Moves the picture one line away from line 0 (none when the latest line is
// replaced) and writes the line buffer into line 0; the back image and the
// shown picture both become the current one.
void shiftPicture(ViewGeometry *geometry, const ImageStepRecord &record, bool columns)
{
    DrawingCanvas *canvas = geometry->canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QImage *back = canvas->backImage();
    QImage picture(back->size(), QImage::Format_RGB32);
    const int by = geometry->overwriteLastLine ? 0 : 1;
    const int w = back->width();
    const int h = back->height();
    for (int y = 0; y < h; ++y) {
        auto *to = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (columns) {
            const auto *from = reinterpret_cast<const QRgb *>(back->constScanLine(y));
            if (w > by)
                std::memcpy(to + by, from, size_t(w - by) * sizeof(QRgb));
        } else if (y >= by) {
            std::memcpy(to, back->constScanLine(y - by), size_t(w) * sizeof(QRgb));
        }
    }
    if (columns)
        fillImageColumnAt(*geometry, &picture, 0, record.lineOffset);
    else
        fillImageRowAt(*geometry, &picture, 0, record.lineOffset);
    *back = picture;
    canvas->setImage(*back);
}

} // namespace

void scrollRowsStep(const DataMapping &, ViewGeometry *geometry, const void *input, int count, const void **output,
                    int *outputCount, ImageStepRecord *record)
{
    if (geometry->canvas)
        scrollPicture(geometry, record, true);
    passThrough(input, count, output, outputCount);
}

void scrollColumnsStep(const DataMapping &, ViewGeometry *geometry, const void *input, int count, const void **output,
                       int *outputCount, ImageStepRecord *record)
{
    if (geometry->canvas)
        scrollPicture(geometry, record, false);
    passThrough(input, count, output, outputCount);
}

void shiftColumnsStep(const DataMapping &, ViewGeometry *geometry, const void *input, int count, const void **output,
                      int *outputCount, const ImageStepRecord &record)
{
    if (geometry->canvas)
        shiftPicture(geometry, record, true);
    passThrough(input, count, output, outputCount);
}

void shiftRowsStep(const DataMapping &, ViewGeometry *geometry, const void *input, int count, const void **output,
                   int *outputCount, const ImageStepRecord &record)
{
    if (geometry->canvas)
        shiftPicture(geometry, record, false);
    passThrough(input, count, output, outputCount);
}
