/*
 * Works in two passes over the same beam windows. The first finds each beam's largest sample
 * without touching the canvas; the second, under the canvas lock, maps every pixel back to a beam
 * and a sample and colours it. Both read through one bounds-checked lookup.
 */
#include "views/types/windowimage.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace windowimage {

int beamAt(int pixel, double pixelsPerLine, int beams)
{
    // The negated comparison also rejects a NaN scale.
    if (pixel < 0 || beams <= 0 || !(pixelsPerLine > 0.0))
        return -1;
    // The clamp is applied while the value is still a double, so a tiny scale cannot overflow the
    // int. At 2.5 pixels per line, pixel 7 gives beam 2, or beam 1 if there are only two.
    return int(std::min(double(beams - 1), std::floor(pixel / pixelsPerLine)));
}

int sampleAt(int pixel, int extent, int first, int last)
{
    if (extent <= 0)
        return first;
    // Both ends count, and 64 bits keep the product from overflowing. A window 10 to 19 over 4
    // pixels shows samples 10, 12, 15 and 17.
    const qint64 span = qint64(last) - first + 1;
    return int(first + qint64(pixel) * span / extent);
}

void draw(ViewGeometry &geometry, const qint16 *samples, int count, int samplesPerBeam, const QVector<int> &starts,
          const QVector<int> &ends, QVector<qint16> &values, QVector<qint32> &positions)
{
    const int mode = geometry.layoutMode;
    if (!geometry.canvas || mode < 0 || mode > 3)
        return;
    const int beams = std::min(starts.size(), ends.size());
    values.fill(0, beams);
    positions.fill(0, beams);
    auto sampleOf = [&](int beam, int sample) -> const qint16 * {
        // The sample check keeps a long window from running into the next beam; the count check
        // covers a block shorter than its beams need.
        const qint64 offset = qint64(beam) * samplesPerBeam + sample;
        if (!samples || sample < 0 || sample >= samplesPerBeam || offset < 0 || offset >= count)
            return nullptr;
        return samples + offset;
    };
    for (int beam = 0; beam < beams; ++beam) {
        const int first = starts.at(beam);
        const int last = ends.at(beam);
        if (first < 0 || last < 0)
            continue;
        for (int s = first; s <= last; ++s) {
            const qint16 *sample = sampleOf(beam, s);
            // Taking the first sample unconditionally lets an all-negative window report its own
            // maximum instead of the initial 0. Equal samples keep the earliest position.
            if (sample && (s == first || *sample > values[beam])) {
                values[beam] = *sample;
                positions[beam] = qint32(qint64(beam) * samplesPerBeam + s);
            }
        }
    }

    DrawingCanvas *canvas = geometry.canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    QImage *image = canvas->image();
    const int width = image->width();
    const int height = image->height();
    quint32 *pixels = canvas->pixels();
    const ViewPaletteState &palette = geometry.palette;
    const QRgb noDataRgb = tableColour(palette, imageconstants::noDataColour);
    const bool beamsAcross = mode < 2;
    const int lineExtent = beamsAcross ? width : height;
    const int sampleExtent = beamsAcross ? height : width;
    // Without a scale record this is 0, so beamAt answers -1 and the whole canvas gets the no-data
    // colour, while the values found above stay valid.
    const double pixelsPerLine = geometry.scale ? geometry.scale->lineScale.pixelsPerLine : 0.0;
    for (int u = 0; u < lineExtent; ++u) {
        const int beam = beamAt(u, pixelsPerLine, beams);
        const int first = beam < 0 ? -1 : starts.at(beam);
        const int last = beam < 0 ? -1 : ends.at(beam);
        for (int v = 0; v < sampleExtent; ++v) {
            QRgb colour = noDataRgb;
            if (first >= 0 && last >= 0) {
                if (const qint16 *sample = sampleOf(beam, sampleAt(v, sampleExtent, first, last)))
                    colour = tableColour(palette, levelIndex(*sample));
            }
            const int x = beamsAcross ? u : v;
            const int y = beamsAcross ? v : u;
            pixels[qint64(y) * width + x] = colour;
        }
    }
}

} // namespace windowimage
