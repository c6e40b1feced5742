/*
 * Gathers frames of 16-bit samples in one flat image and paints the canvas from it through a table
 * that gives each pixel the index of a sample. Storing and table building have to use the same
 * perFrame, since the table's entries count samples in runs of that length. Colouring only reads
 * the image and the table, so new frames can be shown without a new table while the canvas size
 * and layout stay the same.
 */
#include "views/types/sampleimage.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewgeometry.h"

#include "document/frames/sampleblock.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace sampleimage {

void storeFrames(const QList<SampleBlock> &frames, int perFrame, QVector<qint16> *image)
{
    if (perFrame <= 0)
        return;
    const qint64 size = image->size();
    qint16 *out = nullptr;
    for (int i = 0; i < frames.size(); ++i) {
        const SampleBlock &frame = frames.at(i);
        const qint64 offset = qint64(i) * perFrame;
        // The run has to fit whole: with perFrame 100 and an image of 250 samples, frames 0 and 1
        // are copied, while frame 2 would end at 300 and is skipped.
        if (frame.isNull() || offset + perFrame > size)
            continue;
        // data() detaches a shared vector, which copies it, so it is called only once there is a
        // frame to store.
        if (!out)
            out = image->data();
        // A frame shorter than its run fills the start of it; the rest keeps its earlier samples.
        const qint64 n = std::min<qint64>(perFrame, frame.count());
        std::copy(frame.samples(), frame.samples() + n, out + offset);
    }
}

void colourPicture(ViewGeometry *geometry, const QVector<qint16> &image)
{
    DrawingCanvas *canvas = geometry->canvas;
    if (!canvas)
        return;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    const QImage *picture = canvas->image();
    // The smaller of the two counts bounds the loop, so a table made for another canvas size is
    // not read past its end.
    const qint64 pixelCount =
        std::min<qint64>(qint64(picture->width()) * picture->height(), geometry->sampleTable.size());
    quint32 *pixels = canvas->pixels();
    const qint32 *table = geometry->sampleTable.constData();
    const ViewPaletteState &palette = geometry->palette;
    const int threshold = std::abs(int(geometry->amplitudeThreshold));
    const qint64 size = image.size();
    for (qint64 p = 0; p < pixelCount; ++p) {
        const qint32 entry = table[p];
        // A marked pixel keeps what the canvas already holds, whereas an entry outside the image
        // is painted below.
        if (entry == imageconstants::noData)
            continue;
        if (entry < 0 || entry >= size) {
            pixels[p] = tableColour(palette, imageconstants::noDataColour);
            continue;
        }
        // Widened to int so that the magnitude of -32768 is 32768, which 16 bits cannot hold.
        const int v = image.at(entry);
        pixels[p] =
            tableColour(palette, std::abs(v) < threshold ? imageconstants::belowThresholdColour : levelIndex(v));
    }
}

void buildWholePixelTable(ViewGeometry *geometry, int perFrame, int pixelsPerFrame, int frames)
{
    QSize size(0, 0);
    if (geometry->canvas) {
        std::lock_guard<DrawingCanvas> locker(*geometry->canvas);
        size = geometry->canvas->image()->size();
    }
    const int width = size.width();
    const int height = size.height();
    QVector<qint32> &table = geometry->sampleTable;
    // Filling first resizes the table and marks the pixels beyond the last frame, which the loops
    // below do not visit.
    table.fill(imageconstants::noData, width * height);
    if (pixelsPerFrame < 1 || perFrame <= 0)
        return;
    const bool along = framesAlongWidth(geometry->layoutMode);
    const int alongPixels = along ? width : height;
    const int acrossPixels = along ? height : width;
    const int shownPixels = int(std::min<qint64>(alongPixels, qint64(std::max(frames, 0)) * pixelsPerFrame));
    for (int a = 0; a < shownPixels; ++a) {
        const qint64 base = qint64(a / pixelsPerFrame) * perFrame;
        for (int c = 0; c < acrossPixels; ++c) {
            // With perFrame 100 and 4 pixels across, frame 2 gets the entries 200, 225, 250 and
            // 275. The product is 64-bit and is taken before the division, so no fraction is lost
            // early.
            const qint64 entry = base + qint64(c) * perFrame / acrossPixels;
            const int p = along ? c * width + a : a * width + c;
            // An entry that reaches the mark's value becomes the mark, which also keeps the
            // narrowing to 32 bits in range.
            table[p] = entry < imageconstants::noData ? qint32(entry) : imageconstants::noData;
        }
    }
}

} // namespace sampleimage
