// One replay step of a replay bar: the timer's tick moves the slider, the
// slider writes the leaf in a transaction of its own, and the leaf's queued
// change refreshes both widgets. Beside the same leaf's own setter called
// directly in a transaction of its own, stepping the same way, until the
// change it announces has reached its subscribers ("setter"): what any
// other writer of that leaf pays, so that the ratio is what the bar adds to
// a write. Beside it for comparison: a leaf that nothing observes set alone
// ("unobserved"), and a plain slider and spin box with the same range whose
// slider move reaches the spin box through a queued connection ("widgets").
#include "bench/app_benchapplication.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "app/panels/analysisbarparam.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/cursorleaf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QTimerEvent>

namespace replay_step_bench {

constexpr int kFrames = 1000;

// A frame index over the recorded frames, as the catalogue narrows the
// cursor leaf.
class FrameLeaf : public CursorLeaf
{
public:
    using CursorLeaf::CursorLeaf;
    int minimum() const override { return 0; }
    int maximum() const override { return kFrames - 1; }
};

void BM_ReplayStepBesideLeafSetter(benchmark::State &state)
{
    if (!app_bench::ensureWidgetApplication()) {
        state.SkipWithError("widgets need a QApplication, and another benchmark made a plain application");
        return;
    }
    hmi::param::ParamSys::createRoot();
    FrameLeaf *replayed = nullptr;
    FrameLeaf *unobserved = nullptr;
    {
        hmi::param::ParamLocker locker;
        auto *values = new hmi::param::Param(hmi::param::ParamSys::rootNode(), QStringLiteral("values"));
        replayed = new FrameLeaf(values, QStringLiteral("replayed"), 0);
        unobserved = new FrameLeaf(values, QStringLiteral("unobserved"), 0);
    }
    {
        QWidget holder;
        AnalysisBarParam bar(QStringLiteral("values/replayed"), &holder, QStringLiteral("analbar_2"), true);
        bar.slotStartStopTimer();
        int next = 0;
        QSlider plainSlider(Qt::Horizontal, &holder);
        QDoubleSpinBox plainSpinBox(&holder);
        plainSlider.setRange(0, kFrames - 1);
        plainSpinBox.setRange(0, kFrames - 1);
        plainSpinBox.setDecimals(0);
        QObject::connect(
            &plainSlider, &QSlider::valueChanged, &plainSpinBox,
            [&plainSpinBox](int value) { plainSpinBox.setValue(value); }, Qt::QueuedConnection);
        support_bench::timeAgainstBaselines(
            state,
            [&] {
                QTimerEvent tick(bar.replayTimerId());
                QCoreApplication::sendEvent(&bar, &tick);
                QCoreApplication::processEvents();
            },
            {{"setter",
              [&] {
                  {
                      hmi::param::ParamLocker locker;
                      const int value = replayed->value() + 1;
                      replayed->setValue(value < kFrames ? value : 0);
                  }
                  QCoreApplication::processEvents();
              }},
             {"unobserved",
              [&] {
                  next = next + 1 < kFrames ? next + 1 : 0;
                  hmi::param::ParamLocker locker;
                  unobserved->setValue(next);
              }},
             {"widgets",
              [&] {
                  const int value = plainSlider.value() + 1;
                  plainSlider.setValue(value < kFrames ? value : 0);
                  QCoreApplication::processEvents();
              }}},
            bench_size::pick(20000, 1));
        bar.slotStartStopTimer();
    }
    hmi::param::ParamSys::destroyRoot();
}
BENCHMARK(BM_ReplayStepBesideLeafSetter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace replay_step_bench
