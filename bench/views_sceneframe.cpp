// One frame of the sectorial view, 128 beams of 1024 samples: its pixel-copy
// step into the data image beside a plain loop that writes each sample's
// colour of the table into a 1024 x 128 image; then the scene of the fan
// painted into a 1000 x 1000 viewport beside one scaled drawImage of that
// image (views_beamfan.cpp paints the fan item alone).
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "bench/views_benchapplication.h"

#include "views/framework/colourindex.h"
#include "views/framework/viewpalettestate.h"
#include "views/scene/beamfanitem.h"
#include "views/scene/beamfanpainter.h"
#include "views/scene/sceneimagefill.h"
#include "views/scene/zoomablegraphicsview.h"

#include <benchmark/benchmark.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <vector>

namespace {

const int kSceneBeams = bench_size::pick(128, 8);
const int kSceneSamples = bench_size::pick(1024, 64);
const int kScenePixels = bench_size::pick(1000, 100);
constexpr double kSceneHalfAngle = 40.0;
// Colour levels and codes of a view's colour table.
constexpr int kTableSize = 8193;

std::vector<qint16> frameSamples()
{
    std::vector<qint16> samples(std::size_t(kSceneBeams) * kSceneSamples);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(int((i * 2654435761u) >> 16) % 32000 - 16000);
    return samples;
}

ViewPaletteState spreadPalette()
{
    ViewPaletteState palette;
    for (int i = 0; i < kTableSize; ++i)
        palette.colorTable.append(qRgb(i % 256, (i / 32) % 256, 255 - i % 256));
    return palette;
}

void BM_ScenePixelCopyBesidePlainLoop(benchmark::State &state)
{
    const std::vector<qint16> samples = frameSamples();
    const ViewPaletteState palette = spreadPalette();
    QImage image(kSceneSamples, kSceneBeams, QImage::Format_ARGB32_Premultiplied);
    QImage plain(kSceneSamples, kSceneBeams, QImage::Format_ARGB32_Premultiplied);
    const auto path = [&] {
        fillSceneImage(samples.data(), qint64(samples.size()), palette, image);
        benchmark::ClobberMemory();
    };
    const QRgb *table = palette.colorTable.constData();
    const auto baseline = [&] {
        auto *pixels = reinterpret_cast<QRgb *>(plain.bits());
        for (std::size_t i = 0; i < samples.size(); ++i)
            pixels[i] = table[levelIndex(samples[i])];
        benchmark::ClobberMemory();
    };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(50, 1));
    if (image != plain)
        state.SkipWithError("the step and the plain loop drew different images");
}
BENCHMARK(BM_ScenePixelCopyBesidePlainLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

// Beam b from the apex at its angle, from a tenth to the whole of the fan's
// depth, in scene units (the viewport fits them).
QVector<BeamQuad> fanQuads()
{
    QVector<BeamQuad> quads;
    const double step = 2.0 * kSceneHalfAngle / kSceneBeams;
    for (int b = 0; b < kSceneBeams; ++b) {
        const double a0 = qDegreesToRadians(-kSceneHalfAngle + b * step);
        const double a1 = qDegreesToRadians(-kSceneHalfAngle + (b + 1) * step);
        const auto at = [](double angle, double length) {
            return QPointF(length * std::sin(angle), length * std::cos(angle));
        };
        quads.append({at(a0, 5.0), at(a0, 50.0), at(a1, 50.0), at(a1, 5.0)});
    }
    return quads;
}

void BM_ScenePaintBesideScaledDrawImage(benchmark::State &state)
{
    views_bench::ensureWidgetApplication();
    const std::vector<qint16> samples = frameSamples();
    const ViewPaletteState palette = spreadPalette();
    QImage image(kSceneSamples, kSceneBeams, QImage::Format_ARGB32_Premultiplied);
    fillSceneImage(samples.data(), qint64(samples.size()), palette, image);
    QGraphicsScene scene;
    auto *item = new BeamFanItem;
    item->setGeometry(image.size(), fanQuads());
    item->setImage(image);
    scene.addItem(item);
    ZoomableGraphicsView view(nullptr, &scene);
    view.resize(kScenePixels, kScenePixels);
    view.setSceneRect(item->boundingRect());
    view.fitToScene();
    QImage target(kScenePixels, kScenePixels, QImage::Format_ARGB32_Premultiplied);
    const auto path = [&] {
        QPainter painter(&target);
        view.render(&painter);
    };
    const auto baseline = [&] {
        QPainter painter(&target);
        painter.drawImage(QRectF(0, 0, kScenePixels, kScenePixels), image);
    };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(20, 1));
}
BENCHMARK(BM_ScenePaintBesideScaledDrawImage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
