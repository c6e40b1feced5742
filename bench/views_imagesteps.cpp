// The image render steps beside plain loops that produce the same pixels: a
// B-scan image from half a million A-scans through the per-pixel table, a
// C-scan image from a grid of cell values, and one line per frame coloured
// into the line buffer and placed as a strip; and the build of the per-pixel
// table itself.
#include "views/framework/colourindex.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/renderstepplace.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "benchsize.h"
#include "support_interleaved.h"

#include <QImage>
#include <QObject>

#include <memory>
#include <mutex>
#include <random>

namespace {

using support_bench::timeAgainstBaseline;

// A view's picture of the given size over a colour table whose entry i is
// colour i.
struct Picture
{
    Picture(int width, int height)
        : canvas(&owner, width, height)
    {
        // The geometry holds bare pointers to the record and canvas of this same object, so a
        // Picture must stay where it was built; a copy would still refer to the members of its
        // source.
        geometry.scale = &record;
        geometry.canvas = &canvas;
        geometry.width = width;
        geometry.height = height;
        mapping.resetToDefaults(QStringLiteral("file"), QStringLiteral("scan"), QStringLiteral("view"));
        // Steps of 2047 keep neighbouring entries apart: entry 1 is 0xFF0007FF and entry 2 is
        // 0xFF000FFE. A sample whose colour index is off by one therefore shows up in the pixel
        // comparison.
        for (int i = 0; i < imageconstants::colourTableSize; ++i)
            geometry.palette.colorTable.append(0xFF000000u | QRgb(i * 2047));
        canvas.clear();
    }

    QImage image()
    {
        // The lock is held while the pixels are copied. The copy is deep, so the caller can
        // compare it after the lock is gone.
        std::lock_guard<DrawingCanvas> locker(canvas);
        return canvas.image()->copy();
    }

    // Declared before the canvas, which takes its address on construction. Members are destroyed
    // in reverse order, so the canvas goes before its owner.
    QObject owner;
    DrawingCanvas canvas;
    ScaleRecord record;
    ViewGeometry geometry;
    DataMapping mapping;
};

// The fixed seed gives the same samples on each run with the same standard library. The count must
// fit an int, because it is narrowed for the vector's size.
QVector<qint16> randomSamples(qint64 count)
{
    QVector<qint16> samples(static_cast<int>(count));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(-32768, 32767);
    for (qint16 &s : samples)
        s = qint16(level(random));
    return samples;
}

// Lines of samplesPerLine values, lines along image columns (B-scan) or rows
// (C-scan), beside a loop that walks the image the plain way.
void imageBesideBaseline(benchmark::State &state, bool linesAlongColumns, int lines, int samplesPerLine, int side)
{
    Picture picture(side, side);
    const QVector<qint16> samples = randomSamples(qint64(lines) * samplesPerLine);
    // The table build learns the shape of the data only through these two extents, so they must be
    // set before it.
    picture.record.pixelScale.sampleExtent = samplesPerLine;
    picture.record.pixelScale.lineExtent = lines;
    linesAlongColumns ? ImageBuffer::buildColumnTable(picture.mapping, &picture.geometry)
                      : ImageBuffer::buildRowTable(picture.mapping, &picture.geometry);
    // Left unfilled, since the baseline writes each of the side x side pixels before the
    // comparison.
    QImage plain(side, side, QImage::Format_RGB32);
    const QRgb *colours = picture.geometry.palette.colorTable.constData();
    const qint16 *data = samples.constData();
    const auto baseline = [&] {
        if (linesAlongColumns) {
            for (int j = 0; j < side; ++j) {
                const qint16 *line = data + qint64(j) * lines / side * samplesPerLine;
                for (int r = 0; r < side; ++r)
                    reinterpret_cast<QRgb *>(plain.scanLine(r))[j] =
                        colours[levelIndex(line[r * samplesPerLine / side])];
            }
            return;
        }
        for (int r = 0; r < side; ++r) {
            const qint16 *line = data + qint64(r) * lines / side * samplesPerLine;
            auto *row = reinterpret_cast<QRgb *>(plain.scanLine(r));
            for (int j = 0; j < side; ++j)
                row[j] = colours[levelIndex(line[j * samplesPerLine / side])];
        }
    };
    const void *output = nullptr;
    int outputCount = 0;
    const auto path = [&] {
        colourSamplesToImageStep(picture.mapping, &picture.geometry, data, samples.size(), &output, &outputCount);
    };
    // One run of both before the timing, so that a difference in pixels ends the benchmark with an
    // error rather than with times for unequal work.
    path();
    baseline();
    if (picture.image() != plain) {
        state.SkipWithError("the step and the baseline give different pixels");
        return;
    }
    timeAgainstBaseline(state, path, baseline, 3);
}

void BM_BScanImageBesideColumnLoop(benchmark::State &state)
{
    imageBesideBaseline(state, true, bench_size::pick(524288, 4096), bench_size::pick(1024, 64),
                        bench_size::pick(1000, 50));
}
// A fixed count keeps the library from calling the function again to find one, which would repeat
// the set-up; the larger size fills 1 GiB with random samples.
BENCHMARK(BM_BScanImageBesideColumnLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CScanImageBesideRowLoop(benchmark::State &state)
{
    imageBesideBaseline(state, false, bench_size::pick(512, 32), bench_size::pick(1024, 64),
                        bench_size::pick(1000, 50));
}
BENCHMARK(BM_CScanImageBesideRowLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// One line of samples per frame, coloured and placed at the frame's scan
// cell, one row per cell.
void BM_LinePerFrameBesideScanLineWrites(benchmark::State &state)
{
    const int side = bench_size::pick(1000, 50);
    const int count = bench_size::pick(1024, 64);
    Picture picture(side, side);
    const QVector<qint16> samples = randomSamples(count);
    picture.mapping.frameCount = quint32(side);
    for (int i = 0; i < side; ++i) {
        // Cell i maps to row i, and column i to sample i * count / side: with 1024 samples on 1000
        // columns, column 500 shows sample 512 and the last column sample 1022.
        picture.geometry.levelTable.append(i);
        picture.geometry.sampleTable.append(qint32(qint64(i) * count / side));
    }
    picture.geometry.lineFlags = QVector<quint8>(side, 1);
    picture.geometry.palette.bufferCount = count;
    ImageStepRecord record;
    record.lastPosition = 0;
    const void *output = nullptr;
    int outputCount = 0;
    int frame = 0;
    const auto path = [&] {
        // The counter wraps, so calls beyond the last cell start again at cell 0. The baseline has
        // a counter of its own, and the pictures match only if both have been called equally
        // often.
        picture.mapping.scanAxisPosition = frame++ % side;
        colourSamplesToLineStep(picture.mapping, &picture.geometry, samples.constData(), count, &output, &outputCount);
        // The strip step takes the coloured line that the colour step left in output, so the order
        // matters. The old pointer is passed by value, which lets the same variable receive the
        // new result.
        positionedStripStep(picture.mapping, &picture.geometry, output, outputCount, &output, &outputCount, &record,
                            DataMapping::ScanAxis);
    };
    QImage plain(side, side, QImage::Format_RGB32);
    plain.fill(0xFF000000u);
    QVector<QRgb> line(count);
    // Pointers into the palette and the sample table, taken once both are complete; a later append
    // could move their storage.
    const QRgb *colours = picture.geometry.palette.colorTable.constData();
    const qint32 *columns = picture.geometry.sampleTable.constData();
    int plainFrame = 0;
    const auto baseline = [&] {
        // The whole line is coloured before columns are picked from it, as in the two steps: 1024
        // lookups for 1000 pixels.
        for (int i = 0; i < count; ++i)
            line[i] = colours[levelIndex(samples[i])];
        auto *row = reinterpret_cast<QRgb *>(plain.scanLine(plainFrame++ % side));
        for (int j = 0; j < side; ++j)
            row[j] = line[columns[j]];
    };
    // Exactly side calls, so each row is drawn once before the comparison, and both counters then
    // stand at a multiple of side.
    for (int i = 0; i < side; ++i) {
        path();
        baseline();
    }
    if (picture.image() != plain) {
        state.SkipWithError("the step and the baseline give different pixels");
        return;
    }
    timeAgainstBaseline(state, path, baseline, side);
}
BENCHMARK(BM_LinePerFrameBesideScanLineWrites)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_PerPixelTableBuild(benchmark::State &state)
{
    const int side = bench_size::pick(1000, 50);
    Picture picture(side, side);
    // The extents of the larger B-scan, whichever picture size is picked. The build takes no
    // samples, so none are made.
    picture.record.pixelScale.sampleExtent = 1024;
    picture.record.pixelScale.lineExtent = 524288;
    for (auto _ : state) {
        ImageBuffer::buildColumnTable(picture.mapping, &picture.geometry);
        benchmark::DoNotOptimize(picture.geometry.sampleTable.constData());
    }
}
BENCHMARK(BM_PerPixelTableBuild)->Unit(benchmark::kMillisecond);

} // namespace
