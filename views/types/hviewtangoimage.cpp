/*
 * Paints the depth picture pixel by pixel, finding each pixel's line and row through the
 * geometry's sample table and holding the canvas lock throughout.
 */
#include "views/types/hviewtangoimage.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/framework/viewgeometry.h"

#include "document/frames/sampleblock.h"

#include <QImage>

#include <algorithm>
#include <mutex>

void colourTableDepths(ViewGeometry &geometry, const QList<SampleBlock> &table, int rows, int samplesPerBeam)
{
    if (!geometry.canvas || rows <= 0 || samplesPerBeam <= 0)
        return;
    DrawingCanvas *canvas = geometry.canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    const QImage *image = canvas->image();
    // The smaller of the two sizes, so neither the canvas nor the sample table is overrun when
    // they differ.
    const qint64 pixelCount = std::min<qint64>(qint64(image->width()) * image->height(), geometry.sampleTable.size());
    quint32 *pixels = canvas->pixels();
    const ViewPaletteState &palette = geometry.palette;
    for (qint64 p = 0; p < pixelCount; ++p) {
        const qint64 offset = geometry.sampleTable.at(int(p));
        const qint64 line = offset / rows;
        const qint64 row = offset % rows;
        const bool present = offset >= 0 && line < table.size() && row < table.at(int(line)).count();
        // A missing sample becomes a code, which the range check below paints as no data. Of 100
        // samples, index 49 gives the share 0.495.
        const int v = present ? table.at(int(line)).sample(quint32(row)) : imageconstants::firstCode;
        pixels[p] = v < 0 || v > imageconstants::levelMaximum
            ? tableColour(palette, imageconstants::noDataColour)
            : tableColour(palette, fractionIndex((v + 0.5) / samplesPerBeam));
    }
}
