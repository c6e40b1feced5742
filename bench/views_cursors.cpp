// The cursors of one beam cross-section view of a data file, at the view's
// limit of 61:
// - the hover hit test: the mouse moving over a grid of positions across 61
//   rectangle boxes (549 hit areas), beside a plain loop of
//   QPolygon::containsPoint over the same polygons with a vector of lock
//   flags;
// - the readout of one rendering: 61 hyperbolas read their samples and write
//   their live and committed points, beside as many leaf writes (14 a
//   cursor) in one transaction, and beside the writes of the two amplitudes
//   a cursor, the only values that change;
// - one paint of 61 crosshairs with their target squares and their three
//   position labels into a 1000 x 1000 image, beside a plain QPainter loop
//   of the same lines, rectangles and label texts;
// - with no baseline, registering 61 point cursors of which each publishes
//   its readings and its distances to the others.
#include "bench/views_cursorbench.h"
#include "bench/views_rectangleboxes.h"

#include "bench/benchsize.h"
#include "bench/param_benchleaf.h"
#include "bench/support_interleaved.h"

#include "views/cursors/cursorlabel.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/framework/viewappearance.h"

#include "document/frames/sampleblock.h"

#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <vector>

namespace {

using hmi::param::ParamLocker;
using namespace views_cursorbench;

constexpr int kCursors = HViewCursorManager::maxCursors;
// The boxes stand on a grid of 8 by 8 cells over the view's ranges.
constexpr int kBoxGrid = 8;

int gridPositions()
{
    return bench_size::pick(32, 4);
}

// The 61 boxes, each in a cell of its own, their geometry computed.
void addBoxes(HView &view)
{
    float low1 = 0.0f;
    float high1 = 0.0f;
    float low2 = 0.0f;
    float high2 = 0.0f;
    view.rangeOfSide1(low1, high1);
    view.rangeOfSide2(low2, high2);
    const double cell1 = (double(high1) - low1) / kBoxGrid;
    const double cell2 = (double(high2) - low2) / kBoxGrid;
    for (int i = 0; i < kCursors; ++i) {
        const double a = low1 + cell1 * (i % kBoxGrid);
        const double b = low2 + cell2 * (i / kBoxGrid);
        addRectangleBox(view, a + cell1 * 0.2, b + cell2 * 0.2, a + cell1 * 0.8, b + cell2 * 0.8);
    }
    HViewCursorManager &cursors = view.cursorManager();
    for (int i = 0; i < cursors.count(); ++i)
        cursors.cursorAt(i)->prepare();
}

void BM_HoverHitTestOf61BoxesBesideContainsLoop(benchmark::State &state)
{
    CursorBench bench;
    addBoxes(*bench.view);
    HViewCursorManager &cursors = bench.view->cursorManager();
    QWidget widget;
    widget.resize(kCursorBenchCanvas, kCursorBenchCanvas);
    const int n = gridPositions();
    std::vector<QPoint> positions;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            positions.emplace_back((2 * i + 1) * kCursorBenchCanvas / (2 * n),
                                   (2 * j + 1) * kCursorBenchCanvas / (2 * n));
    const auto path = [&] {
        for (const QPoint &at : positions) {
            QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            cursors.mouseMove(&widget, &move);
        }
    };

    std::vector<QPolygon> polygons;
    std::vector<int> priorities;
    std::vector<char> locked;
    for (int i = 0; i < cursors.count(); ++i) {
        HViewCursor *cursor = cursors.cursorAt(i);
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        for (const CursorHitArea &area : cursor->hitAreas()) {
            polygons.push_back(area.polygon);
            priorities.push_back(area.priority);
        }
        locked.push_back(0);
    }
    const std::size_t areasPerBox = polygons.size() / locked.size();
    const auto baseline = [&] {
        for (const QPoint &at : positions) {
            int best = 0;
            for (std::size_t i = 0; i < polygons.size(); ++i) {
                if (!locked[i / areasPerBox] && priorities[i] > best && polygons[i].containsPoint(at, Qt::OddEvenFill))
                    best = priorities[i];
            }
            benchmark::DoNotOptimize(best);
        }
    };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(20, 1));
    state.counters["areas"] = double(polygons.size());
    state.counters["moves"] = double(positions.size());
}
BENCHMARK(BM_HoverHitTestOf61BoxesBesideContainsLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadoutOf61CursorsPerRenderingBesideLeafWrites(benchmark::State &state)
{
    CursorBench bench;
    HViewCursorManager &cursors = bench.view->cursorManager();
    for (int i = 0; i < kCursors; ++i) {
        cursors.registerCursor(new HyperbolicCursor(-1, bench.view.get(), cursors.cursorsAxes()));
        ParamLocker locker;
        cursors.cursorAt(i)->layer()->point(0)->setIndexes(3 * i % kCursorBenchSamples, i % kCursorBenchBeams);
    }
    // Two renderings of other samples, so that every reading changes.
    const int count = kCursorBenchBeams * kCursorBenchSamples;
    QList<SampleBlock> renderings[2];
    for (int r = 0; r < 2; ++r) {
        SampleBlock block = SampleBlock::owning(quint32(count), 0, 0, 0);
        qint16 *samples = block.mutableSamples();
        for (int i = 0; i < count; ++i)
            samples[i] = qint16(100 + (7 * i + 1000 * r) % 20000);
        renderings[r].append(block);
    }
    int rendering = 0;
    const auto path = [&] {
        rendering ^= 1;
        cursors.dispatchToCursors(renderings[rendering], 1, 2);
    };

    // Each cursor writes its live point's found flag, three coordinates, two
    // positions on the encoder axes and amplitude, and as many of its
    // committed point: the held found flag, coordinates, positions and
    // amplitude.
    constexpr int writesPerCursor = 14;
    hmi::param::Param holder(nullptr, QStringLiteral("readouts"));
    std::vector<BenchLeaf *> leaves;
    for (int i = 0; i < kCursors * writesPerCursor; ++i)
        leaves.push_back(new BenchLeaf(&holder, QStringLiteral("leaf%1").arg(i), 0));
    const auto baseline = [&] {
        ParamLocker locker;
        for (BenchLeaf *leaf : leaves)
            leaf->setValue(leaf->value() ^ 1);
    };
    // Three floors under the path, with the cursors standing still:
    // - the amplitudes, the only values that change: the live and the held
    //   amplitude of each cursor written through their readings, with every
    //   reading and watcher that follows them;
    // - the same, finding each cursor's layer by its id first, as a report
    //   does;
    // - the point operations a report makes with what it found, called with
    //   the place each point holds: the found flags, the live point's
    //   positions and coordinates, the held point taking the live one's
    //   place, and the amplitudes; all that is left out is reading the data.
    enum class Floor {
        Amplitudes,
        LayersAndAmplitudes,
        PointOperations
    };
    std::vector<LayerProperties *> layers;
    {
        ParamLocker locker;
        for (int i = 0; i < kCursors; ++i)
            layers.push_back(cursors.cursorAt(i)->layer());
    }
    int written = 0;
    const auto floorWrites = [&](Floor floor) {
        return [&, floor] {
            ParamLocker locker;
            written ^= 1;
            for (int i = 0; i < kCursors; ++i) {
                LayerProperties *layer =
                    floor == Floor::Amplitudes ? layers[std::size_t(i)] : cursors.cursorAt(i)->layer();
                BoundedCursorParams *live = layer->currentPeak();
                BoundedCursorParams *held = layer->heldPeak();
                const double amplitude = 10 + 10 * written + i;
                if (floor == Floor::PointOperations) {
                    const CursorPointRecord &place = live->record();
                    layer->peakFound()->setValue(true);
                    live->setCoordinates(place.x, place.y, place.z);
                    live->setPosition(place.indexPosition, place.scanPosition);
                }
                live->amplitude()->setValue(amplitude);
                if (floor == Floor::PointOperations) {
                    layer->detectionHeld()->setValue(true);
                    held->takePlaceOf(*live);
                }
                held->amplitude()->setValue(amplitude);
            }
        };
    };
    support_bench::timeAgainstBaselines(state, path,
                                        {{"baseline", baseline},
                                         {"amplitude_writes", floorWrites(Floor::Amplitudes)},
                                         {"layers_and_amplitude_writes", floorWrites(Floor::LayersAndAmplitudes)},
                                         {"point_operations", floorWrites(Floor::PointOperations)}},
                                        bench_size::pick(20, 1));
    state.counters["cursors"] = cursors.count();
}
BENCHMARK(BM_ReadoutOf61CursorsPerRenderingBesideLeafWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PaintOf61CrosshairsWithLabelsBesidePlainPainter(benchmark::State &state)
{
    CursorBench bench;
    HViewCursorManager &cursors = bench.view->cursorManager();
    CartesianCursor::registerCreator();
    ViewAppearance &appearance = viewAppearance();
    const ViewAppearance saved = appearance;
    appearance.targetPixelSize = 5;
    appearance.autoShowPosition = true;
    for (int i = 0; i < kCursors; ++i) {
        cursors.addCursor(CartesianCursor::kind, -1);
        HViewCursor *cursor = cursors.cursorAt(i);
        {
            ParamLocker locker;
            cursor->layer()->point(0)->setIndexes(4 * i % kCursorBenchSamples, i % kCursorBenchBeams);
        }
        cursor->createPositionLabels();
    }
    // Every crosshair shows its labels and its wide pen, as the selected one
    // does: set once all are in, since each one added is selected in turn
    // and the one before loses it.
    for (int i = 0; i < cursors.count(); ++i)
        cursors.cursorAt(i)->setSelected(true);
    QImage image(kCursorBenchCanvas, kCursorBenchCanvas, QImage::Format_RGB32);
    const auto path = [&] {
        image.fill(Qt::black);
        QPainter painter(&image);
        cursors.drawCursors(&painter);
    };

    struct Crosshair
    {
        QPoint at;
        QRgb pen;
    };
    std::vector<Crosshair> crosshairs;
    for (int i = 0; i < cursors.count(); ++i) {
        HViewCursor *cursor = cursors.cursorAt(i);
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        crosshairs.push_back({cursor->pixelPos(0), cursor->color()});
    }
    QFont font;
    font.setPointSize(CursorLabel::pointSize);
    const QString texts[] = {QStringLiteral("12.50 mm"), QStringLiteral("31.00 mm"), QStringLiteral("C12: 45.3 %")};
    const int t = appearance.targetPixelSize;
    const auto baseline = [&] {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(font);
        for (const Crosshair &c : crosshairs) {
            painter.setPen(QPen(QColor::fromRgb(c.pen), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(c.at.x(), 0, c.at.x(), kCursorBenchCanvas);
            painter.drawLine(0, c.at.y(), kCursorBenchCanvas, c.at.y());
            painter.drawRect(c.at.x() - t, c.at.y() - t, 2 * t - 1, 2 * t - 1);
            const QPoint places[] = {
                {c.at.x() - 53, kCursorBenchCanvas - 6}, {8, c.at.y() + 23}, c.at + QPoint(12, -10)};
            for (int k = 0; k < 3; ++k) {
                const QRect box =
                    painter.fontMetrics().boundingRect(texts[k]).translated(places[k]).adjusted(-1, 0, 1, 0);
                painter.setOpacity(CursorLabel::boxOpacity);
                painter.fillRect(box, Qt::white);
                painter.setOpacity(CursorLabel::textOpacity);
                painter.setPen(Qt::black);
                painter.drawText(places[k], texts[k]);
            }
        }
    };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(10, 1));
    state.counters["crosshairs"] = cursors.count();
    cursors.deleteAllCursors();
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
    appearance = saved;
}
BENCHMARK(BM_PaintOf61CrosshairsWithLabelsBesidePlainPainter)->Iterations(1)->Unit(benchmark::kMillisecond);

// No baseline: the figure is the time, which grows with the square of the
// count as every cursor measures against those before it.
void BM_RegisteringPointCursorsThatPublishTheirDistances(benchmark::State &state)
{
    CursorBench bench;
    HViewCursorManager &cursors = bench.view->cursorManager();
    CartesianCursor::registerCreator();
    const int count = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            cursors.addCursor(CartesianCursor::kind, -1);
        state.PauseTiming();
        cursors.deleteAllCursors();
        state.ResumeTiming();
    }
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
    state.counters["cursors"] = count;
}
BENCHMARK(BM_RegisteringPointCursorsThatPublishTheirDistances)
    ->Arg(bench_size::pick(16, 2))
    ->Arg(bench_size::pick(61, 2))
    ->Unit(benchmark::kMillisecond);

} // namespace
