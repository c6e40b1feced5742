/*
 * Colours a 32-bit image from samples through the palette's table, in one run over the pixel
 * memory, and reports how many pixels it wrote.
 */
#include "views/scene/sceneimagefill.h"

#include "views/framework/colourindex.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/framework/viewpalettestate.h"

#include <QImage>

#include <algorithm>

qint64 fillSceneImage(const qint16 *samples, qint64 count, const ViewPaletteState &palette, QImage &image)
{
    if (!samples || image.isNull() || image.depth() != 32)
        return 0;
    const qint64 written = std::min<qint64>(count, qint64(image.width()) * image.height());
    // The samples can be copied as one run because 32-bit rows fill QImage's four-byte alignment
    // without padding. Calling bits() first detaches an image that shares its data.
    auto *pixels = reinterpret_cast<QRgb *>(image.bits());
    // A full table is read without a check per sample: every level index
    // lies within it.
    if (palette.colorTable.size() >= imageconstants::colourTableSize) {
        const QRgb *table = palette.colorTable.constData();
        for (qint64 i = 0; i < written; ++i)
            pixels[i] = table[levelIndex(samples[i])];
    } else {
        for (qint64 i = 0; i < written; ++i)
            pixels[i] = tableColour(palette, levelIndex(samples[i]));
    }
    return written;
}
