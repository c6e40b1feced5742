/*
 * Turns 16-bit samples into colours, along two paths. The image steps go pixel by pixel, look up
 * in the geometry's sample table which sample a pixel shows, and write the canvas pixels while
 * holding the canvas lock. The line steps go sample by sample and write the line buffer held in
 * the geometry's palette state, which persists between calls, so a step that colours a part of it
 * leaves the rest as it was. Both paths share the colour table, whose special entries stand for
 * missing samples and for samples below the amplitude threshold.
 */
#include "views/framework/renderstepcolour.h"

#include "views/framework/colourindex.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/linebuffer.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewgeometry.h"

#include "document/frames/sampleblock.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <mutex>

using namespace imageconstants;

namespace {

// The sign of the threshold is ignored and the comparison is strict: with a threshold of 10 or
// -10, samples -9 to 9 are below and 10 is not. A threshold of 0 puts no sample below.
bool belowThreshold(int v, const ViewGeometry &geometry)
{
    return std::abs(v) < std::abs(int(geometry.amplitudeThreshold));
}

// The colour of sample g of the input, the no-data colour outside it.
QRgb sampleColour(const ViewGeometry &geometry, const qint16 *input, qint64 count, qint64 g, bool threshold)
{
    const ViewPaletteState &palette = geometry.palette;
    // The range test must come before the read; g is 64-bit so that callers can pass an offset sum
    // without cutting it first.
    if (g < 0 || g >= count)
        return tableColour(palette, noDataColour);
    const int v = input[g];
    if (threshold && belowThreshold(v, geometry))
        return tableColour(palette, belowThresholdColour);
    return tableColour(palette, levelIndex(v));
}

// Together with anyRangeValueUnset this tells three cases apart: all values -1, none -1, and a
// mixture, for which colourRangeToLineStep colours nothing.
bool allRangeValuesUnset(const ImageStepRecord &record)
{
    return std::all_of(record.rangeValues.begin(), record.rangeValues.end(), [](int v) { return v == -1; });
}

bool anyRangeValueUnset(const ImageStepRecord &record)
{
    return std::any_of(record.rangeValues.begin(), record.rangeValues.end(), [](int v) { return v == -1; });
}

} // namespace

void clearCanvasStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
                     int *outputCount)
{
    // The canvas is cleared even when the input is null.
    if (geometry->canvas)
        geometry->canvas->clear();
    if (input)
        passThrough(input, count, output, outputCount);
}

void colourSamplesToImageStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count,
                              const void **output, int *outputCount)
{
    // Without a canvas the step returns with the outputs of a non-null input untouched.
    if (passNull(input, output, outputCount) || !geometry->canvas)
        return;
    DrawingCanvas *canvas = geometry->canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    const QImage *image = canvas->image();
    const int width = image->width();
    const int height = image->height();
    const qint64 tableSize = geometry->sampleTable.size();
    quint32 *pixels = canvas->pixels();
    const qint32 *table = geometry->sampleTable.constData();
    const ViewPaletteState &palette = geometry->palette;
    // A colour table of full size is indexed directly in the loop; a shorter one goes through
    // tableColour for each pixel instead.
    const QRgb *colours = palette.colorTable.size() >= colourTableSize ? palette.colorTable.constData() : nullptr;
    const QRgb noDataRgb = tableColour(palette, noDataColour);
    // The pixels of a column usually show neighbouring samples of one line,
    // and the lines of neighbouring columns lie far apart: walking bands of
    // rows column by column reads each line's samples in runs instead of
    // one sample per line and row.
    for (int top = 0; top < height; top += imageBandRows) {
        // The last band is cut at the image height: were a band 64 rows, 150 rows would split into
        // 0 to 63, 64 to 127 and 128 to 149.
        const int bottom = std::min(height, top + imageBandRows);
        for (int x = 0; x < width; ++x) {
            for (int y = top; y < bottom; ++y) {
                // Pixels are numbered row by row, without padding between rows: at width 100,
                // column 5 of row 2 is pixel 205. The widening comes before the product so that it
                // cannot overflow an int.
                const qint64 p = qint64(y) * width + x;
                if (p >= tableSize)
                    continue;
                const qint32 s = table[p];
                // The no-data mark has to be tested before the range check below: a marked pixel
                // keeps what the image already shows, while any other index outside the input is
                // painted in the no-data colour.
                if (s == noData)
                    continue;
                if (s < 0 || s >= count)
                    pixels[p] = noDataRgb;
                else
                    pixels[p] = colours ? colours[levelIndex(input[s])] : tableColour(palette, levelIndex(input[s]));
            }
        }
    }
    *output = pixels;
}

void colourSamplesToLineStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count,
                             const void **output, int *outputCount)
{
    if (passNull(input, output, outputCount))
        return;
    ViewPaletteState &palette = geometry->palette;
    // Only the samples that the buffer holds are coloured.
    QRgb *line = writableBuffer(&palette);
    // The size is read after writableBuffer has run, so that it belongs to the buffer that line
    // points into.
    const int n = std::min(count, palette.buffer.size());
    const int threshold = std::abs(int(geometry->amplitudeThreshold));
    const QRgb *colours = palette.colorTable.size() >= colourTableSize ? palette.colorTable.constData() : nullptr;
    for (int i = 0; i < n; ++i) {
        const int v = input[i];
        // The same strict comparison as in belowThreshold, with the threshold's magnitude taken
        // once before the loop.
        const int index = std::abs(v) < threshold ? belowThresholdColour : levelIndex(v);
        line[i] = colours ? colours[index] : tableColour(palette, index);
    }
    // The full count is handed on, even when the buffer held fewer samples.
    passThrough(input, count, output, outputCount);
}

void colourRangeToLineStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                           const void **output, int *outputCount, const ImageStepRecord &record)
{
    if (passNull(input, output, outputCount))
        return;
    const int cell = cellIndexOf(mapping.indexAxisPosition, mapping.indexAxisStart, mapping.indexAxisStep);
    // The record is const here, so this step compares the last position but does not advance it.
    if (cell != record.lastPosition) {
        geometry->palette.fillValue = 0;
        geometry->palette.buffer = QVector<QRgb>();
    }
    if (allRangeValuesUnset(record)) {
        for (int i = 0; i < count; ++i)
            bufferWrite(&geometry->palette, i, sampleColour(*geometry, input, count, i, false));
    } else if (!anyRangeValueUnset(record)) {
        const qint16 *samples = record.samples.constData();
        // j serves both as index into the record's samples and as position in the line buffer:
        // lineOffset 200 with 100 lines colours entries 200 to 299. Entries past the end of the
        // record's samples get the no-data colour.
        for (int i = 0; i < geometry->lineCount; ++i) {
            const qint64 j = record.lineOffset + i;
            bufferWrite(&geometry->palette, j, sampleColour(*geometry, samples, record.samples.size(), j, false));
        }
    }
    passThrough(input, count, output, outputCount);
}

void colourRangeToLineThresholdStep(const DataMapping &mapping, ViewGeometry *geometry, const qint16 *input, int count,
                                    const void **output, int *outputCount, const ImageStepRecord &record)
{
    // This comes before the null check because the step called here does its own.
    if (anyRangeValueUnset(record)) {
        colourSamplesToLineStep(mapping, geometry, input, count, output, outputCount);
        return;
    }
    if (passNull(input, output, outputCount))
        return;
    const qint64 block = qint64(record.rangeValues[0]) * geometry->lineCount;
    // Only lines inside the line buffer can be written.
    const ViewPaletteState &palette = geometry->palette;
    const qint64 bufferSize = palette.buffer.isEmpty() ? palette.bufferCount : palette.buffer.size();
    // Both limits are relative to the block, so the buffer's bounds are shifted by -block. With R0
    // = 2 and 100 lines the block starts at 200; R2 = 10 and R3 = 20 then colour entries 210 to
    // 220, or 210 to 214 if the buffer holds 215. If first ends up above last, nothing is written.
    const qint64 first = std::max<qint64>(record.rangeValues[2], -block);
    const qint64 last = std::min<qint64>(record.rangeValues[3], bufferSize - 1 - block);
    for (qint64 i = first; i <= last; ++i)
        bufferWrite(&geometry->palette, i + block, sampleColour(*geometry, input, count, i + block, true));
    *output = input;
}

void fillLineStep(const DataMapping &, ViewGeometry *geometry, const qint16 *input, int count, const void **output,
                  int *outputCount)
{
    const QRgb colour = tableColour(geometry->palette, belowThresholdColour);
    // The samples are not read, so the buffer is filled for a null input too.
    for (int i = 0; i < count; ++i)
        bufferWrite(&geometry->palette, i, colour);
    if (!passNull(input, output, outputCount))
        passThrough(input, count, output, outputCount);
}

void blocksToImageStep(const DataMapping &, ViewGeometry *geometry, const QList<SampleBlock> *input, int,
                       const void **output, int *outputCount, const ImageStepRecord &record)
{
    if (passNull(input, output, outputCount) || !geometry->canvas)
        return;
    const qint64 perBeam = record.samplesPerBeam;
    // Guards the division and the remainder below.
    if (perBeam <= 0)
        return;
    DrawingCanvas *canvas = geometry->canvas;
    std::lock_guard<DrawingCanvas> locker(*canvas);
    const QImage *image = canvas->image();
    const qint64 pixelCount = std::min<qint64>(qint64(image->width()) * image->height(), geometry->sampleTable.size());
    quint32 *pixels = canvas->pixels();
    const ViewPaletteState &palette = geometry->palette;
    const int threshold = std::abs(int(geometry->amplitudeThreshold));
    for (qint64 p = 0; p < pixelCount; ++p) {
        const qint64 offset = geometry->sampleTable.at(int(p));
        // With 500 samples per beam, offset 1203 is sample 203 of beam 2.
        const qint64 beam = offset / perBeam;
        const qint64 sample = offset % perBeam;
        // The order of the tests matters: a negative offset must fail first, since division
        // truncates towards zero and -1 would give beam 0, and the beam must be known to exist
        // before its block is asked for its count.
        const bool present = offset >= 0 && beam < input->size() && sample < input->at(int(beam)).count();
        if (!present) {
            // Unlike colourSamplesToImageStep, a pixel with a negative table entry is painted here
            // and does not keep its old content.
            pixels[p] = tableColour(palette, noDataColour);
            continue;
        }
        const int v = input->at(int(beam)).sample(quint32(sample));
        pixels[p] = tableColour(palette, std::abs(v) < threshold ? belowThresholdColour : levelIndex(v));
    }
    *output = pixels;
}
