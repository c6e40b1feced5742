// One beam's A-scan per frame through a chain (reader, extraction, gain,
// rectification, hold-latest) over 10 000 frames of a store in /tmp, beside
// the store's reads of the same frames alone.
#include "bench/benchframes.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/holdlateststage.h"
#include "document/stages/rectifystage.h"
#include "document/stages/softwaregainstage.h"
#include "document/store/framestore.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>

namespace {

// At 16 beams of 1024 samples a frame holds 32 768 bytes of samples, so 10 000 frames come to
// about 330 MB.
const int kChainFrames = bench_size::pick(10000, 50);
constexpr quint32 kChainBeams = 16;
constexpr quint32 kChainSamples = 1024;

void BM_BeamAScanThroughAChainOfTenThousandFrames(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("chain.utdata"));
    QVector<quint32> keys;
    {
        // The writer is flushed and destroyed at the end of this block, before the same file is
        // opened for reading.
        FrameStore writer(fileName, FrameStore::OpenTruncated);
        for (int k = 0; k < kChainFrames; ++k) {
            writer.writeFrame(k, benchBeamFrame(k, kChainBeams, kChainSamples));
            keys.append(quint32(k));
        }
        writer.flush();
    }
    // Declared before the set, so it is destroyed after it: the head's frame selection holds a
    // pointer to this store.
    FrameStore store(fileName, FrameStore::OpenReadOnly);

    FrameReaderSet set;
    // The order of appending fixes the places used below: stage(1) is the extraction and stage(2)
    // the gain. The readers are chained once all five are in.
    set.append(new FrameReader);
    set.append(new AScanExtractStage);
    set.append(new SoftwareGainStage);
    set.append(new RectifyStage);
    set.append(new HoldLatestStage);
    set.chainReaders();
    std::int64_t delivered = 0;
    QObject::connect(set.last(), &SampleStage::signalBlockReady,
                     [&delivered](const SampleBlock &block) { delivered += block.sample(7); });
    set.head()->setSettings(FrameSelection(&store, keys, 3));
    FrameDecoder decoder;
    decoder.beamIndex = 5;
    set.stage(1)->setSettings(decoder);
    AScanSettings gain;
    gain.value = 6.0;
    gain.minSample = -32000;
    gain.maxSample = 32000;
    set.stage(2)->setSettings(gain);

    const auto path = [&] {
        // The last stage is started before the head, so that it has been started when the first
        // block reaches it.
        set.last()->start();
        set.head()->start();
    };
    const auto baseline = [&] {
        // Touching one byte uses the result of the read; frames must be longer than 300 bytes.
        for (const quint32 key : keys)
            benchmark::DoNotOptimize(store.readFrame(key).constData()[300]);
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    benchmark::DoNotOptimize(delivered);
    // Needs the timing above, which sets path_us. One call covers all frames: 500 000 us for 10
    // 000 frames would give 20 000 frames per second.
    state.counters["frames_per_s"] = kChainFrames / (state.counters["path_us"] * 1e-6);
    state.counters["reads_per_s"] = kChainFrames / (state.counters["baseline_us"] * 1e-6);
}
BENCHMARK(BM_BeamAScanThroughAChainOfTenThousandFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
