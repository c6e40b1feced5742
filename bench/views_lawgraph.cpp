// The echo curve of one frame of 128 focal laws of 1024 samples with a band
// of 256 samples a law: from the decoder's sample lists to the drawn
// picture (the law values of the bands, a cleared canvas and the curve
// through the values on a 1000 x 500 canvas), beside a plain loop that takes
// the largest magnitude of each band, codes left out, and writes one column
// a law into an image of the same size.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "bench/views_benchapplication.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewfamilyecho.h"
#include "views/types/lawgraphsteps.h"

#include "document/frames/framesamplelist.h"
#include "document/frames/gatesearch.h"
#include "document/frames/sampleblock.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QObject>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lawgraphbench {

const int kLaws = bench_size::pick(128, 8);
const int kSamples = bench_size::pick(1024, 64);
const int kBand = bench_size::pick(256, 16);
const int kWidth = bench_size::pick(1000, 100);
const int kHeight = bench_size::pick(500, 50);

void BM_EchoCurvePerFrameBesideBandMaximaLoop(benchmark::State &state)
{
    views_bench::ensureWidgetApplication();
    SampleBlock frame = SampleBlock::owning(quint32(kLaws * kSamples), 0, 0, 0);
    qint16 *samples = frame.mutableSamples();
    // Noise, and in each law's band one echo whose amplitude changes slowly
    // from law to law, as the echo of a calibration reflector does.
    for (int i = 0; i < kLaws * kSamples; ++i)
        samples[i] = qint16((i * 7919) % 2000 - 1000);
    // Each law's band starts a little further along its beam.
    QList<FrameSampleList> bands;
    for (int law = 0; law < kLaws; ++law) {
        const int first = (law * 3) % (kSamples - kBand);
        bands.append(FrameSampleList(HViewFamilyEcho::bandPositions(law, first, first + kBand - 1, kSamples)));
        samples[law * kSamples + first + kBand / 2] = qint16(20000 + 4000 * std::sin(law * 0.05));
    }

    QObject owner;
    ScaleRecord record;
    ViewGeometry geometry;
    geometry.width = kWidth;
    geometry.height = kHeight;
    geometry.firstIndex = 0;
    geometry.lastIndex = kLaws - 1;
    geometry.valueLow = 0;
    geometry.valueHigh = ViewGeometry::fullScaleLevel;
    geometry.scale = &record;
    DrawingCanvas canvas(&owner, kWidth, kHeight);
    geometry.canvas = &canvas;
    DataMapping mapping;
    mapping.beamCount = quint32(kLaws);
    ImageBuffer::setLineLevelScale(mapping, &geometry);
    ImageBuffer::buildReversedLineTable(mapping, &geometry);
    QVector<qint16> values;
    QVector<qint32> positions;
    const auto path = [&] {
        const void *output = nullptr;
        int count = 0;
        clearCanvasStep(mapping, &geometry, nullptr, 0, &output, &count);
        lawgraphsteps::bandValues(frame, bands, values, positions);
        aScanPenStep(mapping, &geometry, nullptr, 0, &output, &count);
        lawgraphsteps::lawCurve(geometry, values, positions);
    };

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double perLaw = double(kWidth - 1) / (kLaws - 1);
    const double perLevel = double(kHeight - 1) / ViewGeometry::fullScaleLevel;
    const auto baseline = [&] {
        image.fill(Qt::black);
        auto *pixels = reinterpret_cast<QRgb *>(image.bits());
        for (int law = 0; law < kLaws; ++law) {
            const int first = (law * 3) % (kSamples - kBand);
            const qint16 *band = samples + law * kSamples + first;
            int largest = 0;
            for (int j = 0; j < kBand; ++j) {
                const int magnitude = std::abs(int(band[j]));
                if (magnitude <= GateSearch::kLargestSample)
                    largest = std::max(largest, magnitude);
            }
            const int x = int(law * perLaw);
            const int top = int((ViewGeometry::fullScaleLevel - (largest >> 1)) * perLevel);
            for (int y = std::max(top, 0); y < kHeight; ++y)
                pixels[qint64(y) * kWidth + x] = 0xFFFFFFFF;
        }
    };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(200, 1));
}
BENCHMARK(BM_EchoCurvePerFrameBesideBandMaximaLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace lawgraphbench
