#include "support/analyticenvelope.h"

#include <fftw3.h>
#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_map>

namespace {

// FFTW runs plans from any number of threads, but making and destroying a
// plan touches the planner's global state, so those steps take this lock.
std::mutex &plannerMutex()
{
    // Never destroyed: pool threads may still plan while the static objects
    // go at exit.
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

// FFTW picks a plan's SIMD code by the alignment of the arrays it is made
// with and runs it on other arrays only of the same alignment. Every array
// a plan runs on is therefore aligned wider than any vector unit needs, or,
// for the caller's samples, checked to be aligned alike.
template <typename T>
class AlignedArray
{
public:
    T *data() const { return m_data.get(); }

    // Keeps the content only when the array is already large enough.
    void reserve(std::size_t count)
    {
        if (count <= m_capacity)
            return;
        constexpr std::size_t alignment = 64;
        const std::size_t bytes = (count * sizeof(T) + alignment - 1) / alignment * alignment;
        void *memory = std::aligned_alloc(alignment, bytes);
        if (!memory)
            throw std::bad_alloc();
        m_data.reset(static_cast<T *>(memory));
        m_capacity = count;
    }

private:
    struct Free
    {
        void operator()(T *memory) const { std::free(memory); }
    };

    std::unique_ptr<T, Free> m_data;
    std::size_t m_capacity = 0;
};

// The two transforms of one sample count. For a count of the prime factors
// 2, 3, 5 and 7: the real forward transform to the bins up to N/2, and the
// transform of such bins back to real samples. For any other count, complex
// transforms of N points both ways: FFTW's real transforms of such lengths
// fall back on slow general code, while its complex ones split a large
// prime factor by Rader's algorithm, and one complex transform carries two
// real A-scans.
struct EnvelopePlans
{
    fftwf_plan forward = nullptr;
    fftwf_plan backward = nullptr;
    bool complexPair = false;
};

bool isSevenSmooth(int count)
{
    for (int factor : {2, 3, 5, 7}) {
        while (count % factor == 0)
            count /= factor;
    }
    return count == 1;
}

// Plans are made once per sample count and then serve every thread for the
// rest of the process (FFTW runs one plan on several threads at once, each
// with arrays of its own), so every thread computes exactly the same result.
// Counts of the prime factors 2, 3, 5 and 7 are always measured on this
// machine, which beats an estimated plan by a third at 65 536 samples; other
// counts only when asked beforehand (a quarter faster at 1 779), since
// measuring them takes up to seconds. Planning stays under the lock.
const EnvelopePlans &plansFor(int count, bool measureAnyCount)
{
    // Never destroyed, for the same reason as the lock; a plan is as small
    // as the twiddle factors of its count.
    static auto *const plans = new std::unordered_map<int, EnvelopePlans>;
    std::lock_guard<std::mutex> lock(plannerMutex());
    auto found = plans->find(count);
    if (found != plans->end())
        return found->second;
    const auto n = std::size_t(count);
    EnvelopePlans made;
    made.complexPair = !isSevenSmooth(count);
    const unsigned effort = !made.complexPair || measureAnyCount ? FFTW_MEASURE : FFTW_ESTIMATE;
    if (made.complexPair) {
        AlignedArray<std::complex<float>> signal;
        AlignedArray<std::complex<float>> spectrum;
        signal.reserve(n);
        spectrum.reserve(n);
        auto *time = reinterpret_cast<fftwf_complex *>(signal.data());
        auto *bins = reinterpret_cast<fftwf_complex *>(spectrum.data());
        made.forward = fftwf_plan_dft_1d(count, time, bins, FFTW_FORWARD, effort);
        made.backward = fftwf_plan_dft_1d(count, bins, time, FFTW_BACKWARD, effort);
    } else {
        AlignedArray<float> samples;
        AlignedArray<float> hilbert;
        AlignedArray<std::complex<float>> bins;
        samples.reserve(n);
        hilbert.reserve(n);
        bins.reserve(n / 2 + 1);
        auto *spectrum = reinterpret_cast<fftwf_complex *>(bins.data());
        // The forward transform runs on the caller's samples, which it must
        // leave as they are (FFTW's default for it, said here all the same).
        made.forward = fftwf_plan_dft_r2c_1d(count, samples.data(), spectrum, effort | FFTW_PRESERVE_INPUT);
        made.backward = fftwf_plan_dft_c2r_1d(count, spectrum, hilbert.data(), effort);
    }
    if (!made.forward || !made.backward) {
        if (made.forward)
            fftwf_destroy_plan(made.forward);
        if (made.backward)
            fftwf_destroy_plan(made.backward);
        throw std::runtime_error("analyticEnvelope: FFTW made no plan for the sample count");
    }
    return plans->emplace(count, made).first->second;
}

// One per thread: its own arrays, of the plans' alignment, and the plans it
// has used, found again without the lock.
class EnvelopeWorkspace
{
public:
    // z = x + i·H(x): the real part is the signal itself, the imaginary part
    // the Hilbert transform, the inverse transform of −i·sign(k)·X(k). Second
    // may be null.
    void transform(const float *first, const float *second, int count, std::complex<float> *firstResult,
                   std::complex<float> *secondResult)
    {
        const EnvelopePlans &plans = knownPlans(count);
        if (plans.complexPair) {
            transformPair(plans, first, second, count, firstResult, secondResult);
            return;
        }
        transformReal(plans, first, count, firstResult);
        if (second)
            transformReal(plans, second, count, secondResult);
    }

private:
    void transformReal(const EnvelopePlans &plans, const float *samples, int count, std::complex<float> *result)
    {
        const auto n = std::size_t(count);
        m_spectrum.reserve(n / 2 + 1);
        m_hilbert.reserve(n);
        // The forward transform keeps its input: the caller's samples serve
        // when they are aligned like the plan's arrays.
        float *input = const_cast<float *>(samples);
        if (fftwf_alignment_of(input) != 0) {
            m_samples.reserve(n);
            std::copy_n(samples, n, m_samples.data());
            input = m_samples.data();
        }
        auto *bins = reinterpret_cast<fftwf_complex *>(m_spectrum.data());
        fftwf_execute_dft_r2c(plans.forward, input, bins);
        // Positive frequencies turn by −i, scaled by 1/N for the unscaled
        // inverse; bin 0 and, for an even count, the Nyquist bin N/2 are
        // their own mirrors and have no Hilbert part. For an odd count every
        // bin up to N/2 has a mirror.
        const int half = count / 2;
        const int lastMirrored = count % 2 == 0 ? half - 1 : half;
        const float scale = 1.0f / float(count);
        bins[0][0] = bins[0][1] = 0.0f;
        for (int k = 1; k <= lastMirrored; ++k) {
            const float re = bins[k][0];
            bins[k][0] = bins[k][1] * scale;
            bins[k][1] = -re * scale;
        }
        if (lastMirrored < half)
            bins[half][0] = bins[half][1] = 0.0f;
        float *hilbert = m_hilbert.data();
        fftwf_execute_dft_c2r(plans.backward, bins, hilbert);
        for (std::size_t i = 0; i < n; ++i)
            result[i] = std::complex<float>(samples[i], hilbert[i]);
    }

    // The Hilbert transform is linear and keeps real signals real, so that
    // of a + i·b is H(a) + i·H(b): one complex transform each way serves two
    // A-scans.
    void transformPair(const EnvelopePlans &plans, const float *first, const float *second, int count,
                       std::complex<float> *firstResult, std::complex<float> *secondResult)
    {
        const auto n = std::size_t(count);
        m_signal.reserve(n);
        m_complexSpectrum.reserve(n);
        std::complex<float> *signal = m_signal.data();
        for (std::size_t i = 0; i < n; ++i)
            signal[i] = std::complex<float>(first[i], second ? second[i] : 0.0f);
        auto *time = reinterpret_cast<fftwf_complex *>(signal);
        auto *bins = reinterpret_cast<fftwf_complex *>(m_complexSpectrum.data());
        fftwf_execute_dft(plans.forward, time, bins);
        // Bins 1 to (N−1)/2 are positive frequencies, turned by −i; the bins
        // above N/2 negative ones, turned by +i; bin 0 and an even count's
        // N/2 have no Hilbert part. All scaled by 1/N for the inverse.
        const int lastPositive = (count - 1) / 2;
        const int firstNegative = count / 2 + 1;
        const float scale = 1.0f / float(count);
        bins[0][0] = bins[0][1] = 0.0f;
        for (int k = 1; k <= lastPositive; ++k) {
            const float re = bins[k][0];
            bins[k][0] = bins[k][1] * scale;
            bins[k][1] = -re * scale;
        }
        if (count % 2 == 0)
            bins[count / 2][0] = bins[count / 2][1] = 0.0f;
        for (int k = firstNegative; k < count; ++k) {
            const float re = bins[k][0];
            bins[k][0] = -bins[k][1] * scale;
            bins[k][1] = re * scale;
        }
        fftwf_execute_dft(plans.backward, bins, time);
        for (std::size_t i = 0; i < n; ++i)
            firstResult[i] = std::complex<float>(first[i], signal[i].real());
        if (second) {
            for (std::size_t i = 0; i < n; ++i)
                secondResult[i] = std::complex<float>(second[i], signal[i].imag());
        }
    }

    const EnvelopePlans &knownPlans(int count)
    {
        auto known = m_plans.find(count);
        if (known == m_plans.end())
            known = m_plans.emplace(count, &plansFor(count, false)).first;
        return *known->second;
    }

    std::unordered_map<int, const EnvelopePlans *> m_plans;
    AlignedArray<float> m_samples;
    AlignedArray<float> m_hilbert;
    AlignedArray<std::complex<float>> m_spectrum;
    AlignedArray<std::complex<float>> m_signal;
    AlignedArray<std::complex<float>> m_complexSpectrum;
};

} // namespace

void analyticEnvelope(const float *samples, int count, std::complex<float> *result)
{
    analyticEnvelopePair(samples, nullptr, count, result, nullptr);
}

void analyticEnvelopePair(const float *first, const float *second, int count, std::complex<float> *firstResult,
                          std::complex<float> *secondResult)
{
    if (count < 0)
        throw std::invalid_argument("analyticEnvelope: negative sample count");
    if (count == 0)
        return;
    thread_local EnvelopeWorkspace workspace;
    workspace.transform(first, second, count, firstResult, secondResult);
}

void prepareAnalyticEnvelope(int count)
{
    if (count < 0)
        throw std::invalid_argument("analyticEnvelope: negative sample count");
    if (count > 0)
        plansFor(count, true);
}

std::vector<std::complex<float>> analyticSignalOfArray(const float *samples, int count)
{
    std::vector<std::complex<float>> result(std::size_t(std::max(count, 0)));
    analyticEnvelope(samples, count, result.data());
    return result;
}

std::vector<std::complex<float>> analyticSignal(const std::vector<float> &samples)
{
    return analyticSignalOfArray(samples.data(), int(samples.size()));
}

std::uint64_t frequencyToBin(double frequency, double sampleRate, int count)
{
    const double bin = std::round(frequency / (sampleRate / count));
    // 2^64: the first value that no longer fits.
    if (!(bin >= 0.0 && bin < 18446744073709551616.0))
        throw std::out_of_range("frequencyToBin: the frequency gives no spectrum bin");
    return std::uint64_t(bin);
}

double amplitudeAtBin(const std::vector<double> &samples, std::uint64_t bin)
{
    const std::size_t count = samples.size();
    if (bin >= count)
        throw std::out_of_range("amplitudeAtBin: bin beyond the spectrum");
    std::vector<std::complex<double>> spectrum(count / 2 + 1);
    {
        // A rare call: its plan is made, run and destroyed under the lock.
        std::lock_guard<std::mutex> lock(plannerMutex());
        Eigen::FFT<double> fft;
        fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
        fft.fwd(spectrum.data(), samples.data(), Eigen::Index(count));
    }
    // The upper half of a real signal's spectrum mirrors the lower half.
    const std::size_t k = bin <= count / 2 ? std::size_t(bin) : count - std::size_t(bin);
    return 2.0 * std::abs(spectrum[k]) / double(count);
}

double amplitudeAtFrequency(const std::vector<double> &samples, double frequency, double sampleRate)
{
    const int count = int(samples.size());
    return amplitudeAtBin(samples, frequencyToBin(frequency, sampleRate, count));
}
