#include "support/analyticenvelope.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_set>

namespace {

// FFTW runs plans from any number of threads, but making and destroying a
// plan touches the planner's global state, so those steps take this lock.
std::mutex &plannerMutex()
{
    // Never destroyed: pool threads may end, and drop their plans, after the
    // static objects are gone.
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

// FFTW picks a plan's SIMD code by the alignment of the arrays it is made
// with and runs it on other arrays without checking theirs again. Every
// array a plan runs on therefore has the same alignment, wide enough for any
// vector unit.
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

// One per thread: its FFT object keeps the plans of every sample count the
// thread has transformed, made for the thread's own aligned buffers.
class EnvelopeWorkspace
{
public:
    EnvelopeWorkspace()
        : m_fft(std::make_unique<Eigen::FFT<float>>())
    {
        // The inverse's 1/N goes into the spectrum weights, and the real
        // forward transform fills only the bins up to N/2, all that is used.
        m_fft->SetFlag(Eigen::FFT<float>::Unscaled);
        m_fft->SetFlag(Eigen::FFT<float>::HalfSpectrum);
    }

    ~EnvelopeWorkspace()
    {
        // Destroying the plans is planner work too.
        std::lock_guard<std::mutex> lock(plannerMutex());
        m_fft.reset();
    }

    EnvelopeWorkspace(const EnvelopeWorkspace &) = delete;
    EnvelopeWorkspace &operator=(const EnvelopeWorkspace &) = delete;

    void transform(const float *samples, int count, std::complex<float> *result)
    {
        const auto n = std::size_t(count);
        m_samples.reserve(n);
        m_spectrum.reserve(n);
        std::copy_n(samples, n, m_samples.data());
        // Eigen keys its plans by count, direction, alignment and in-place
        // use; only the count varies here, so a known count means both plans
        // exist and running them needs no lock.
        if (m_plannedCounts.count(count)) {
            transformInBuffers(count);
        } else {
            std::lock_guard<std::mutex> lock(plannerMutex());
            transformInBuffers(count);
            m_plannedCounts.insert(count);
        }
        std::copy_n(m_spectrum.data(), n, result);
    }

private:
    void transformInBuffers(int count)
    {
        std::complex<float> *bins = m_spectrum.data();
        m_fft->fwd(bins, m_samples.data(), count);
        const int half = count / 2;
        const float scale = 1.0f / float(count);
        // Positive frequencies are doubled and negative ones dropped. Bin 0
        // and, for an even count, the Nyquist bin N/2 are their own mirrors
        // and enter once; for an odd count every bin up to N/2 has a mirror.
        const int lastDoubled = count % 2 == 0 ? half - 1 : half;
        bins[0] *= scale;
        for (int k = 1; k <= lastDoubled; ++k)
            bins[k] *= 2.0f * scale;
        if (lastDoubled < half)
            bins[half] *= scale;
        std::fill(bins + half + 1, bins + count, std::complex<float>());
        m_fft->inv(bins, bins, count);
    }

    std::unique_ptr<Eigen::FFT<float>> m_fft;
    std::unordered_set<int> m_plannedCounts;
    AlignedArray<float> m_samples;
    AlignedArray<std::complex<float>> m_spectrum;
};

} // namespace

void analyticEnvelope(const float *samples, int count, std::complex<float> *result)
{
    if (count < 0)
        throw std::invalid_argument("analyticEnvelope: negative sample count");
    if (count == 0)
        return;
    thread_local EnvelopeWorkspace workspace;
    workspace.transform(samples, count, result);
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

double amplitudeAtFrequency(const std::vector<double> &samples, double frequency,
                            double sampleRate)
{
    const int count = int(samples.size());
    return amplitudeAtBin(samples, frequencyToBin(frequency, sampleRate, count));
}
