// The A-scan step in its min-max form, 1024 samples onto a picture 1000
// pixels wide, beside plain loops that keep each column's minimum and
// maximum and write each column's span straight into the picture's words,
// the floor of what the step does: "joined" widens each column's span to
// meet its neighbour's, as the step does, and gives the step's pixels;
// "columns" writes the bare spans, mostly single dots at one sample per
// column, so it writes far fewer pixels. "drawlines" is "joined" drawn with
// one QPainter::drawLines call, as the step once stroked its spans.
#include "views/framework/curvesteprecord.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"

#include "benchsize.h"
#include "support_interleaved.h"

#include <QImage>
#include <QLine>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

using support_bench::timeAgainstBaselines;

void BM_AScanMinMaxBesideColumnLoop(benchmark::State &state)
{
    const int width = bench_size::pick(1000, 50);
    const int height = 200;
    const int count = bench_size::pick(1024, 64);
    QObject owner;
    DrawingCanvas canvas(&owner, width, height);
    canvas.setPen(0x00FF00, 1, false);
    ScaleRecord record;
    ViewGeometry geometry;
    DataMapping mapping;
    mapping.resetToDefaults(QStringLiteral("file"), QStringLiteral("scan"), QStringLiteral("view"));
    geometry.scale = &record;
    geometry.canvas = &canvas;
    geometry.width = width;
    geometry.height = height;
    geometry.smoothCurves = false;
    geometry.firstIndex = 0;
    geometry.lastIndex = count - 1;
    for (int i = 0; i < count; ++i)
        geometry.sampleTable.append(qint32(qint64(i) * width / count));
    // Levels 0 to 16383 across the height.
    geometry.levelTable.resize(65536);
    for (int v = 0; v < 65536; ++v)
        geometry.levelTable[v] = height - 1 - std::min(v, 16383) * (height - 1) / 16383;
    // A rectified echo train with a little noise, as an A-scan shows it.
    QVector<qint16> samples(count);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> noise(0, 200);
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(std::abs(std::sin(i / 9.0)) * 14000.0 * std::exp(-i / 600.0) + noise(random));

    const CurveStepRecord curves;
    const void *output = nullptr;
    int outputCount = 0;
    const auto path = [&] { aScanStep(mapping, &geometry, samples.constData(), count, &output, &outputCount, curves); };
    QImage plain(width, height, QImage::Format_RGB32);
    QVector<int> low(width);
    QVector<int> high(width);
    QVector<QLine> lines(width);
    const QRgb colour = canvas.pen().color().rgb();
    enum class Drawing {
        Words,
        Painter
    };
    const auto columnLoop = [&](bool joined, Drawing drawing) {
        std::fill(low.begin(), low.end(), 1 << 20);
        std::fill(high.begin(), high.end(), -(1 << 20));
        for (int i = 0; i < count; ++i) {
            const int x = geometry.sampleTable[i];
            low[x] = std::min<int>(low[x], samples[i]);
            high[x] = std::max<int>(high[x], samples[i]);
        }
        lines.clear();
        uchar *const bits = plain.bits();
        const qsizetype stride = plain.bytesPerLine();
        // The previous column's span as drawn.
        bool first = true;
        int previousFrom = 0;
        int previousTo = 0;
        for (int x = 0; x < width; ++x) {
            if (low[x] > high[x])
                continue;
            const int from = joined && !first ? std::min(low[x], previousTo) : low[x];
            const int to = joined && !first ? std::max(high[x], previousFrom) : high[x];
            first = false;
            previousFrom = from;
            previousTo = to;
            const int top = geometry.levelTable[to];
            const int bottom = geometry.levelTable[from];
            if (drawing == Drawing::Painter) {
                lines.append(QLine(x, bottom, x, top));
                continue;
            }
            for (int y = std::min(top, bottom); y <= std::max(top, bottom); ++y)
                reinterpret_cast<QRgb *>(bits + y * stride)[x] = colour;
        }
        if (drawing == Drawing::Painter) {
            QPainter painter(&plain);
            painter.setPen(canvas.pen());
            painter.drawLines(lines);
        }
    };
    // Both forms of the joined loop give the step's pixels.
    const auto sameAsStep = [&](Drawing drawing) {
        canvas.setFillColor(0xFF000000u);
        canvas.clear();
        plain.fill(0xFF000000u);
        path();
        columnLoop(true, drawing);
        canvas.lock();
        const bool same = *canvas.image() == plain;
        canvas.unlock();
        return same;
    };
    if (!sameAsStep(Drawing::Words) || !sameAsStep(Drawing::Painter)) {
        state.SkipWithError("the step and the joined column loop give different pixels");
        return;
    }
    timeAgainstBaselines(state, path,
                         {{"joined", [&] { columnLoop(true, Drawing::Words); }},
                          {"columns", [&] { columnLoop(false, Drawing::Words); }},
                          {"drawlines", [&] { columnLoop(true, Drawing::Painter); }}},
                         200);
}
BENCHMARK(BM_AScanMinMaxBesideColumnLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
