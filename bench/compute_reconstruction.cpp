// The TFM kernels on a full matrix of 64 x 64 elements, 2048 samples and a
// 256 x 256 grid (2.68e8 pixel-pairs a frame), each beside plain code doing
// the same work without any test:
// - real samples interpolated at one-way times (reconstructInterpolated)
//   beside a tiled loop over element-major float tables, 16 columns a tile;
// - the frame reconstruction end to end (reconstructFrame: analytic signals,
//   then the nearest sample at the 16-bit delays) beside FFTW's analytic
//   signals followed by each of two plain nearest-sample sums, one with the
//   pairs shared out over private images, one over tiles of 16 columns.
// Gpair_per_s counts pixel-pairs per second of the product's path; run with
// OMP_NUM_THREADS=8 for the figures of the goals.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/interpolatedreconstruction.h"
#include "compute/tfm/onewaysampletimes.h"
#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/pathlegs.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmelementset.h"
#include "config/tfm/transmitreceivepairs.h"

#include <benchmark/benchmark.h>

#include <fftw3.h>
#include <omp.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kPlainTileColumns = 16;

// A linear array in contact with steel and a box under its whole width, deep
// enough that every delay of every pair falls inside the A-scan, so that the
// plain loops need no test.
struct ReconstructionCase
{
    int elementCount = bench_size::pick(64, 8);
    int sampleCount = bench_size::pick(2048, 256);
    int gridSize = bench_size::pick(256, 32);
    TfmElementSet elements;
    TfmPairGroups pairs;
    int pairCount = 0;
    TfmBox box;
    std::unique_ptr<TfmDelayModel> model;
    ReconstructionTable table;
    OneWaySampleTimes times;
    FrameSamples frame;
    RealFrameSamples realFrame;

    ReconstructionCase()
    {
        const double pitch = bench_size::pick(0.6, 1.2);
        QVector<TfmElement> records;
        for (int i = 0; i < elementCount; ++i) {
            const QPointF position((i - (elementCount - 1) / 2.0) * pitch, 0.0);
            records.append(TfmElement{position, position + QPointF(pitch / 2.0, 0.0), i, i});
        }
        elements = TfmElementSet(records, TfmElementSet::ActiveSet().set());
        pairs = buildTransmitReceivePairs(elements);
        pairCount = int(countTransmitReceivePairs(elements));
        const double width = elementCount * pitch;
        const double step = width / gridSize;
        box = TfmBox(-width / 2.0, width / 2.0, 5.0, 5.0 + gridSize * step, step, step);
        // Longitudinal waves in steel, 50 samples per µs.
        model = makeDelayModel(false, PathLegs({5.9, 5.9}), 0.0, 0.0, 0.0, 50.0 * sampleCount / 2048.0, &elements);
        table = ReconstructionTable(quint32(box.rowCount()), quint32(box.columnCount()),
                                    std::move(*model->computeDelays(box.allPoints(), nullptr, true)));
        times = oneWaySampleTimes(*model, box);
        frame.resize(pairCount, sampleCount);
        std::mt19937 random(47);
        std::uniform_int_distribution<int> sample(-2000, 2000);
        for (Eigen::Index i = 0; i < frame.size(); ++i)
            frame.data()[i] = qint16(sample(random));
        realFrame = frame.cast<float>();
    }

    bool delaysInside() const
    {
        return table.delays().minCoeff() >= 0 && table.delays().maxCoeff() < sampleCount - 1
            && times.transmit().minCoeff() >= 0.0f && times.receive().minCoeff() >= 0.0f
            && (times.transmit().rowwise().maxCoeff() + times.receive().rowwise().maxCoeff()).maxCoeff()
            < float(sampleCount - 1);
    }

    double pixelPairs() const { return double(table.pixelCount()) * double(pairCount); }
};

ReconstructionCase &reconstructionCase()
{
    static ReconstructionCase *made = new ReconstructionCase;
    return *made;
}

// The plain inner loops, on arrays that do not overlap, as a careful hand
// would write them: the compiler may work on several points at once.
void plainInterpolatedPair(const float *__restrict tx, const float *__restrict rx, const float *__restrict s, int count,
                           float *__restrict sums)
{
    for (int j = 0; j < count; ++j) {
        const float t = tx[j] + rx[j];
        const int i = int(t);
        const float f = t - float(i);
        sums[j] += s[i] + f * (s[i + 1] - s[i]);
    }
}

void plainNearestPair(const qint16 *__restrict d, const std::complex<float> *__restrict a, int count,
                      std::complex<float> *__restrict sums)
{
    for (int j = 0; j < count; ++j)
        sums[j] += a[d[j]];
}

// The interpolated sum with element-major one-way tables and tiles of 16
// columns, each thread a tile at a time, with no test of any kind.
void plainTiledInterpolation(const ReconstructionCase &c, float *image)
{
    struct Pair
    {
        int transmitter;
        int receiver;
        int aScan;
    };
    std::vector<Pair> pairs;
    for (const TfmPairGroup &group : c.pairs) {
        for (const TfmPairRecord &pair : group)
            pairs.push_back({pair.transmitter.index, pair.receiver.index, pair.pairIndex});
    }
    const int points = int(c.table.pixelCount());
    const int tilePoints = kPlainTileColumns * int(c.table.rows());
    const int tiles = (points + tilePoints - 1) / tilePoints;
    const float *transmit = c.times.transmit().data();
    const float *receive = c.times.receive().data();
    const float *samples = c.realFrame.data();
#pragma omp parallel for schedule(dynamic, 1)
    for (int tile = 0; tile < tiles; ++tile) {
        const int first = tile * tilePoints;
        const int count = std::min(tilePoints, points - first);
        float *sums = image + first;
        std::fill(sums, sums + count, 0.0f);
        for (const Pair &pair : pairs) {
            const float *tx = transmit + std::size_t(pair.transmitter) * std::size_t(points) + first;
            const float *rx = receive + std::size_t(pair.receiver) * std::size_t(points) + first;
            const float *s = samples + std::size_t(pair.aScan) * std::size_t(c.sampleCount);
            plainInterpolatedPair(tx, rx, s, count, sums);
        }
    }
}

// The analytic signals of every A-scan through FFTW directly: r2c, the
// Hilbert spectrum, c2r, on plans made once.
class PlainAnalyticSignals
{
public:
    explicit PlainAnalyticSignals(int count)
        : m_count(count)
    {
        float *real = fftwf_alloc_real(std::size_t(count));
        float *hilbert = fftwf_alloc_real(std::size_t(count));
        fftwf_complex *spectrum = fftwf_alloc_complex(std::size_t(count / 2 + 1));
        m_forward = fftwf_plan_dft_r2c_1d(count, real, spectrum, FFTW_MEASURE);
        m_backward = fftwf_plan_dft_c2r_1d(count, spectrum, hilbert, FFTW_MEASURE);
        fftwf_free(real);
        fftwf_free(hilbert);
        fftwf_free(spectrum);
    }

    ~PlainAnalyticSignals()
    {
        fftwf_destroy_plan(m_forward);
        fftwf_destroy_plan(m_backward);
    }

    PlainAnalyticSignals(const PlainAnalyticSignals &) = delete;
    PlainAnalyticSignals &operator=(const PlainAnalyticSignals &) = delete;

    void run(const qint16 *frame, int rows, std::complex<float> *analytic) const
    {
        const int n = m_count;
#pragma omp parallel
        {
            float *real = fftwf_alloc_real(std::size_t(n));
            float *hilbert = fftwf_alloc_real(std::size_t(n));
            fftwf_complex *spectrum = fftwf_alloc_complex(std::size_t(n / 2 + 1));
            const float scale = 1.0f / float(n);
#pragma omp for schedule(static)
            for (int row = 0; row < rows; ++row) {
                const qint16 *samples = frame + std::size_t(row) * std::size_t(n);
                for (int k = 0; k < n; ++k)
                    real[k] = float(samples[k]);
                fftwf_execute_dft_r2c(m_forward, real, spectrum);
                spectrum[0][0] = spectrum[0][1] = 0.0f;
                for (int k = 1; k < n / 2; ++k) {
                    const float re = spectrum[k][0];
                    spectrum[k][0] = spectrum[k][1] * scale;
                    spectrum[k][1] = -re * scale;
                }
                spectrum[n / 2][0] = spectrum[n / 2][1] = 0.0f;
                fftwf_execute_dft_c2r(m_backward, spectrum, hilbert);
                std::complex<float> *out = analytic + std::size_t(row) * std::size_t(n);
                for (int k = 0; k < n; ++k)
                    out[k] = std::complex<float>(real[k], hilbert[k]);
            }
            fftwf_free(real);
            fftwf_free(hilbert);
            fftwf_free(spectrum);
        }
    }

private:
    int m_count;
    fftwf_plan m_forward;
    fftwf_plan m_backward;
};

// The nearest-sample sum with the pairs shared out one at a time, each thread
// summing into an image of its own, added up point by point at the end.
void plainSharedPairsSum(const ReconstructionCase &c, const std::complex<float> *analytic, float *image)
{
    const int points = int(c.table.pixelCount());
    const int pairs = c.pairCount;
    const qint16 *delays = c.table.delays().data();
    const int threads = omp_get_max_threads();
    std::vector<std::vector<std::complex<float>>> own(
        static_cast<std::size_t>(threads), std::vector<std::complex<float>>(static_cast<std::size_t>(points)));
#pragma omp parallel
    {
        std::complex<float> *mine = own[std::size_t(omp_get_thread_num())].data();
#pragma omp for schedule(dynamic, 1)
        for (int pair = 0; pair < pairs; ++pair) {
            const qint16 *d = delays + std::size_t(pair) * std::size_t(points);
            const std::complex<float> *a = analytic + std::size_t(pair) * std::size_t(c.sampleCount);
            plainNearestPair(d, a, points, mine);
        }
        const int team = omp_get_num_threads();
#pragma omp for schedule(static)
        for (int j = 0; j < points; ++j) {
            std::complex<float> sum = own[0][std::size_t(j)];
            for (int t = 1; t < team; ++t)
                sum += own[std::size_t(t)][std::size_t(j)];
            image[j] = std::abs(sum);
        }
    }
}

// The nearest-sample sum over tiles of 16 columns, each thread a tile at a
// time with every pair.
void plainTiledSum(const ReconstructionCase &c, const std::complex<float> *analytic, float *image)
{
    const int points = int(c.table.pixelCount());
    const int tilePoints = kPlainTileColumns * int(c.table.rows());
    const int tiles = (points + tilePoints - 1) / tilePoints;
    const qint16 *delays = c.table.delays().data();
#pragma omp parallel
    {
        std::vector<std::complex<float>> sums(static_cast<std::size_t>(tilePoints));
#pragma omp for schedule(dynamic, 1)
        for (int tile = 0; tile < tiles; ++tile) {
            const int first = tile * tilePoints;
            const int count = std::min(tilePoints, points - first);
            std::fill(sums.begin(), sums.end(), std::complex<float>());
            for (int pair = 0; pair < c.pairCount; ++pair) {
                const qint16 *d = delays + std::size_t(pair) * std::size_t(points) + first;
                const std::complex<float> *a = analytic + std::size_t(pair) * std::size_t(c.sampleCount);
                plainNearestPair(d, a, count, sums.data());
            }
            for (int j = 0; j < count; ++j)
                image[first + j] = std::abs(sums[std::size_t(j)]);
        }
    }
}

void addThroughput(benchmark::State &state, const ReconstructionCase &c)
{
    state.counters["Gpair_per_s"] = c.pixelPairs() / (state.counters["path_us"] * 1e-6) / 1e9;
    state.counters["threads"] = omp_get_max_threads();
}

void BM_InterpolatedReconstructionBesidePlainTiledLoop(benchmark::State &state)
{
    const ReconstructionCase &c = reconstructionCase();
    if (!c.delaysInside()) {
        state.SkipWithError("a delay falls outside the A-scan: the plain loop would read past it");
        return;
    }
    TfmImage image;
    std::vector<float> plain(std::size_t(c.table.pixelCount()));
    support_bench::timeAgainstBaseline(
        state, [&] { image = reconstructInterpolated(c.times, c.pairs, c.realFrame); },
        [&] { plainTiledInterpolation(c, plain.data()); }, 1);
    addThroughput(state, c);
}
BENCHMARK(BM_InterpolatedReconstructionBesidePlainTiledLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameReconstructionBesideFftwAndPlainSums(benchmark::State &state)
{
    const ReconstructionCase &c = reconstructionCase();
    if (!c.delaysInside()) {
        state.SkipWithError("a delay falls outside the A-scan: the plain loops would read past it");
        return;
    }
    const PlainAnalyticSignals plainSignals(c.sampleCount);
    TfmImage image;
    std::vector<float> plain(std::size_t(c.table.pixelCount()));
    // Both baselines allocate their analytic signals per frame, as the
    // reconstruction does.
    const std::size_t analyticCount = std::size_t(c.pairCount) * std::size_t(c.sampleCount);
    const auto withAnalyticSignals =
        [&](void (*sum)(const ReconstructionCase &, const std::complex<float> *, float *)) {
            auto *analytic = reinterpret_cast<std::complex<float> *>(fftwf_alloc_complex(analyticCount));
            plainSignals.run(c.frame.data(), c.pairCount, analytic);
            sum(c, analytic, plain.data());
            fftwf_free(analytic);
        };
    support_bench::timeAgainstBaselines(
        state, [&] { image = reconstructFrame(c.table, c.frame); },
        {{"shared_pairs", [&] { withAnalyticSignals(plainSharedPairsSum); }},
         {"tiled", [&] { withAnalyticSignals(plainTiledSum); }}},
        1);
    addThroughput(state, c);
}
BENCHMARK(BM_FrameReconstructionBesideFftwAndPlainSums)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
