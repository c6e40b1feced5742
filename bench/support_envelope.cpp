// The analytic signal of one A-scan, as the TFM reconstruction computes it
// for every line of an image, beside FFTW called directly (r2c, then c2r of
// the Hilbert spectrum, plans made once); and a batch of A-scans on every
// core.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "support/analyticenvelope.h"

#include <benchmark/benchmark.h>

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <thread>
#include <vector>

namespace {

std::vector<float> burst(int count)
{
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const double g = std::exp(-0.5 * std::pow((n - count / 2.0) / (count / 16.0), 2));
        samples[std::size_t(n)] = float(g * std::sin(0.7 * n));
    }
    return samples;
}

// The least a caller of FFTW does for one analytic signal: the samples
// already in the plan's input array, z = x + i·H(x) with H(x) the c2r of
// −i·sign(k)·X(k)/N.
class DirectFftwEnvelope
{
public:
    explicit DirectFftwEnvelope(const std::vector<float> &samples)
        : m_count(int(samples.size()))
        , m_samples(fftwf_alloc_real(samples.size()))
        , m_hilbert(fftwf_alloc_real(samples.size()))
        , m_spectrum(fftwf_alloc_complex(samples.size() / 2 + 1))
    {
        m_forward = fftwf_plan_dft_r2c_1d(m_count, m_samples, m_spectrum, FFTW_MEASURE);
        m_backward = fftwf_plan_dft_c2r_1d(m_count, m_spectrum, m_hilbert, FFTW_MEASURE);
        // Planning with FFTW_MEASURE overwrites the arrays.
        std::copy(samples.begin(), samples.end(), m_samples);
    }

    ~DirectFftwEnvelope()
    {
        fftwf_destroy_plan(m_forward);
        fftwf_destroy_plan(m_backward);
        fftwf_free(m_samples);
        fftwf_free(m_hilbert);
        fftwf_free(m_spectrum);
    }

    DirectFftwEnvelope(const DirectFftwEnvelope &) = delete;
    DirectFftwEnvelope &operator=(const DirectFftwEnvelope &) = delete;

    void run(std::complex<float> *result)
    {
        fftwf_execute(m_forward);
        const int half = m_count / 2;
        const int lastMirrored = m_count % 2 == 0 ? half - 1 : half;
        const float scale = 1.0f / float(m_count);
        m_spectrum[0][0] = m_spectrum[0][1] = 0.0f;
        for (int k = 1; k <= lastMirrored; ++k) {
            const float re = m_spectrum[k][0];
            m_spectrum[k][0] = m_spectrum[k][1] * scale;
            m_spectrum[k][1] = -re * scale;
        }
        if (lastMirrored < half)
            m_spectrum[half][0] = m_spectrum[half][1] = 0.0f;
        fftwf_execute(m_backward);
        for (int n = 0; n < m_count; ++n)
            result[n] = std::complex<float>(m_samples[n], m_hilbert[n]);
    }

private:
    int m_count;
    float *m_samples;
    float *m_hilbert;
    fftwf_complex *m_spectrum;
    fftwf_plan m_forward;
    fftwf_plan m_backward;
};

void BM_AnalyticEnvelope(benchmark::State &state)
{
    const int count = int(state.range(0));
    const std::vector<float> samples = burst(count);
    std::vector<std::complex<float>> result(samples.size());
    std::vector<std::complex<float>> direct(samples.size());
    // The path plans first: FFTW keeps what the baseline's measuring learns
    // (its wisdom) and would hand it to the path's planner too.
    analyticEnvelope(samples.data(), count, result.data());
    DirectFftwEnvelope baseline(samples);
    // Some 20 to 30 ms per timing at either length.
    const int calls = bench_size::pick(std::max(20, (1 << 22) / count), 1);
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            analyticEnvelope(samples.data(), count, result.data());
            benchmark::DoNotOptimize(result.data());
            benchmark::ClobberMemory();
        },
        [&] {
            baseline.run(direct.data());
            benchmark::DoNotOptimize(direct.data());
            benchmark::ClobberMemory();
        },
        calls);
    double largest = 0.0;
    for (std::size_t n = 0; n < result.size(); ++n)
        largest = std::max(largest, double(std::abs(result[n] - direct[n])));
    if (largest > 1e-5)
        state.SkipWithError("the envelope differs from the direct FFTW one");
}
BENCHMARK(BM_AnalyticEnvelope)->Arg(1024)->Arg(1779)->Arg(65536)->Iterations(1)->Unit(benchmark::kMillisecond);

// 10 000 A-scans of 1024 samples shared out over one thread per core.
// items_per_second counts A-scans on all cores; a batch takes 10 000 divided
// by it (the time column divides the wall time by the iterations of all
// threads together).
void BM_AnalyticEnvelopeBatch(benchmark::State &state)
{
    const int batch = bench_size::pick(10000, 100);
    const int count = 1024;
    const int share = (batch + state.threads() - 1) / state.threads();
    const int first = state.thread_index() * share;
    const int mine = std::max(0, std::min(batch, first + share) - first);
    const std::vector<float> samples = burst(count);
    std::vector<std::complex<float>> result(samples.size());
    for (auto _ : state) {
        for (int scan = 0; scan < mine; ++scan) {
            analyticEnvelope(samples.data(), count, result.data());
            benchmark::DoNotOptimize(result.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * mine);
}
BENCHMARK(BM_AnalyticEnvelopeBatch)
    ->Threads(int(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
