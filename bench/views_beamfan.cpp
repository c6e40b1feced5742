// The beam fan item painting a sectorial fan of 128 beams of 1024 samples
// (beams from -40 to 40 degrees, each row of the data image stretched along
// its beam) into a 1000 x 1000 image, again with the same image and with a
// new image at every paint, beside QPainter::drawImage of the same data
// image into the fan's bounding box.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "bench/views_benchapplication.h"

#include "views/scene/beamfanitem.h"
#include "views/scene/clippedbeamfanpainter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace {

const int kFanBeams = bench_size::pick(128, 8);
const int kFanSamples = bench_size::pick(1024, 64);
const int kFanPixels = bench_size::pick(1000, 100);
constexpr double kFanHalfAngle = 40.0;

// Beam b from the apex at the top centre, at its angle, from a tenth to the
// whole of the image's height.
QVector<BeamQuad> fanQuads()
{
    QVector<BeamQuad> quads;
    const QPointF apex(kFanPixels / 2.0, 0.0);
    const double nearLength = kFanPixels * 0.1;
    const double farLength = kFanPixels * 0.95;
    const double step = 2.0 * kFanHalfAngle / kFanBeams;
    for (int b = 0; b < kFanBeams; ++b) {
        const double a0 = qDegreesToRadians(-kFanHalfAngle + b * step);
        const double a1 = qDegreesToRadians(-kFanHalfAngle + (b + 1) * step);
        const auto at = [&apex](double angle, double length) {
            return apex + QPointF(length * std::sin(angle), length * std::cos(angle));
        };
        quads.append({at(a0, nearLength), at(a0, farLength), at(a1, farLength), at(a1, nearLength)});
    }
    return quads;
}

void BM_BeamFanPaintBesideDrawImage(benchmark::State &state)
{
    views_bench::ensureWidgetApplication();
    QImage data(kFanSamples, kFanBeams, QImage::Format_RGB32);
    for (int b = 0; b < kFanBeams; ++b)
        for (int i = 0; i < kFanSamples; ++i)
            data.setPixel(i, b, qRgb((i * 7) % 256, (b * 31) % 256, (i + b) % 256));
    BeamFanItem item(nullptr, new ClippedBeamFanPainter);
    item.setGeometry(data.size(), fanQuads());
    item.setImage(data);
    if (!item.fanPainter().hasBrushes()) {
        state.SkipWithError("the fan made no brushes");
        return;
    }
    QImage target(kFanPixels, kFanPixels, QImage::Format_RGB32);
    QStyleOptionGraphicsItem option;
    const auto fan = [&] {
        target.fill(Qt::black);
        QPainter painter(&target);
        item.paint(&painter, &option, nullptr);
    };
    const QRectF bounds = item.boundingRect();
    const auto drawImage = [&] {
        target.fill(Qt::black);
        QPainter painter(&target);
        painter.drawImage(bounds, data);
    };
    // The first paint of a geometry finds the texels of its pixels.
    QElapsedTimer first;
    first.start();
    fan();
    const double firstPaint = double(first.nsecsElapsed()) * 1e-3;
    support_bench::timeAgainstBaseline(state, fan, drawImage, bench_size::pick(20, 1));
    state.counters["first_paint_us"] = firstPaint;
    // And again once the process is warm: the paint after a new geometry.
    item.setGeometry(data.size(), fanQuads());
    QElapsedTimer again;
    again.start();
    fan();
    state.counters["new_geometry_paint_us"] = double(again.nsecsElapsed()) * 1e-3;
}
BENCHMARK(BM_BeamFanPaintBesideDrawImage)->Iterations(1)->Unit(benchmark::kMillisecond);

// As a replay paints it: every paint with a new image (two frames in turn),
// beside QPainter::drawImage of that image into the fan's bounding box.
void BM_BeamFanPaintOfEachNewImageBesideDrawImage(benchmark::State &state)
{
    views_bench::ensureWidgetApplication();
    QImage frames[2] = {QImage(kFanSamples, kFanBeams, QImage::Format_RGB32),
                        QImage(kFanSamples, kFanBeams, QImage::Format_RGB32)};
    for (int f = 0; f < 2; ++f)
        for (int b = 0; b < kFanBeams; ++b)
            for (int i = 0; i < kFanSamples; ++i)
                frames[f].setPixel(i, b, qRgb((i * 7 + f * 50) % 256, (b * 31) % 256, (i + b) % 256));
    BeamFanItem item(nullptr, new ClippedBeamFanPainter);
    item.setGeometry(frames[0].size(), fanQuads());
    item.setImage(frames[0]);
    if (!item.fanPainter().hasBrushes()) {
        state.SkipWithError("the fan made no brushes");
        return;
    }
    QImage target(kFanPixels, kFanPixels, QImage::Format_RGB32);
    QStyleOptionGraphicsItem option;
    int next = 0;
    const auto fan = [&] {
        next = 1 - next;
        item.setImage(frames[next]);
        target.fill(Qt::black);
        QPainter painter(&target);
        item.paint(&painter, &option, nullptr);
    };
    const QRectF bounds = item.boundingRect();
    const auto drawImage = [&] {
        next = 1 - next;
        target.fill(Qt::black);
        QPainter painter(&target);
        painter.drawImage(bounds, frames[next]);
    };
    support_bench::timeAgainstBaseline(state, fan, drawImage, bench_size::pick(20, 1));
}
BENCHMARK(BM_BeamFanPaintOfEachNewImageBesideDrawImage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
