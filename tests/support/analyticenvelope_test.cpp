#include "support/analyticenvelope.h"

#include <QtMath>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Signal = std::vector<std::complex<float>>;

// Single-precision FFT rounding stays below 3e-7 of the peak for these
// lengths; the burst's own leakage past zero frequency is far below that.
const double kTolerance = 2e-6;

double largestError(const Signal &actual, const std::vector<std::complex<double>> &expected)
{
    double error = 0.0;
    for (std::size_t n = 0; n < actual.size(); ++n)
        error = std::max(error, std::abs(std::complex<double>(actual[n]) - expected[n]));
    return error;
}

std::vector<float> randomSignal(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (float &sample : samples)
        sample = value(generator);
    return samples;
}

class SineBurstEnvelope : public testing::TestWithParam<int>
{
};

} // namespace

// A Gaussian burst g(n)·sin(ωn) well inside the record has the analytic
// signal −i·g(n)·e^(iωn): the signal as real part, g as magnitude.
TEST_P(SineBurstEnvelope, isTheBurstsGaussianWithTheSignalAsRealPart)
{
    const int count = GetParam();
    const double omega = 2.0 * M_PI / 8.0;
    const double centre = count / 2.0;
    const double width = count / 16.0;
    std::vector<float> samples(static_cast<std::size_t>(count));
    std::vector<std::complex<double>> expected(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const double g = std::exp(-0.5 * std::pow((n - centre) / width, 2));
        samples[std::size_t(n)] = float(g * std::sin(omega * n));
        expected[std::size_t(n)] = std::complex<double>(0.0, -g) * std::polar(1.0, omega * n);
    }
    EXPECT_LT(largestError(analyticSignal(samples), expected), kTolerance);
}

INSTANTIATE_TEST_SUITE_P(EvenAndOddLengths, SineBurstEnvelope, testing::Values(200, 201, 1023, 1024, 4097));

TEST(AnalyticEnvelope, ofOneOrTwoSamplesIsTheSamplesThemselves)
{
    for (const std::vector<float> &samples : {std::vector<float>{0.75f}, std::vector<float>{1.5f, -0.5f}}) {
        const Signal z = analyticSignal(samples);
        ASSERT_EQ(z.size(), samples.size());
        for (std::size_t n = 0; n < z.size(); ++n)
            EXPECT_EQ(z[n], std::complex<float>(samples[n])) << "sample " << n;
    }
}

// cos(2πmn/N) below the Nyquist bin turns into e^(i2πmn/N), also for the
// highest bin of an odd length, which has its mirror like every other bin;
// the Nyquist tone of an even length is its own mirror and stays real.
TEST(AnalyticEnvelope, turnsEveryCosineIntoItsComplexExponential)
{
    for (int count : {5, 6, 7, 8, 15, 16}) {
        for (int m = 1; m <= count / 2; ++m) {
            const bool nyquist = 2 * m == count;
            std::vector<float> samples(static_cast<std::size_t>(count));
            std::vector<std::complex<double>> expected(static_cast<std::size_t>(count));
            for (int n = 0; n < count; ++n) {
                const double phase = 2.0 * M_PI * m * n / count;
                samples[std::size_t(n)] = float(std::cos(phase));
                expected[std::size_t(n)] = nyquist ? std::cos(phase) : std::polar(1.0, phase);
            }
            EXPECT_LT(largestError(analyticSignal(samples), expected), kTolerance)
                << "length " << count << ", bin " << m;
        }
    }
}

TEST(AnalyticEnvelope, formsForVectorsArraysAndOutputBuffersAgree)
{
    const std::vector<float> samples = randomSignal(300, 7);
    Signal intoBuffer(samples.size());
    analyticEnvelope(samples.data(), int(samples.size()), intoBuffer.data());
    EXPECT_EQ(analyticSignal(samples), intoBuffer);
    EXPECT_EQ(analyticSignalOfArray(samples.data(), int(samples.size())), intoBuffer);

    EXPECT_TRUE(analyticSignal({}).empty());
    EXPECT_THROW(analyticSignalOfArray(samples.data(), -1), std::invalid_argument);
}

// The forward transform reads the caller's samples in place when they are
// aligned like the plans' arrays and a copy of them otherwise: both give the
// same signal, whose real part is the samples themselves.
TEST(AnalyticEnvelope, isTheSameForSamplesAtAnyAlignmentAndKeepsThemAsRealPart)
{
    for (int count : {97, 1000, 1024}) {
        const std::vector<float> samples = randomSignal(count, unsigned(count) + 1);
        std::vector<float> storage(samples.size() + 4);
        Signal first;
        for (std::size_t offset = 0; offset < 4; ++offset) {
            std::copy(samples.begin(), samples.end(), storage.begin() + long(offset));
            const Signal z = analyticSignalOfArray(storage.data() + offset, count);
            if (offset == 0)
                first = z;
            EXPECT_EQ(z, first) << "length " << count << ", offset " << offset;
            for (int n = 0; n < count; ++n)
                ASSERT_EQ(z[std::size_t(n)].real(), samples[std::size_t(n)]) << "sample " << n;
        }
    }
}

// Threads plan new counts while others run theirs, and threads end while
// others go on; every thread must get exactly what a single thread computes.
TEST(AnalyticEnvelope, givesTheSameResultsInConcurrentThreadsAsInOne)
{
    const std::vector<int> counts = {97, 128, 250, 251, 640, 777, 1024, 1500, 2048, 3001};
    std::vector<std::vector<float>> inputs;
    std::vector<Signal> reference;
    for (int count : counts) {
        inputs.push_back(randomSignal(count, unsigned(count)));
        reference.push_back(analyticSignal(inputs.back()));
    }

    const int threadCount = 8;
    std::atomic<bool> go(false);
    std::vector<int> mismatches(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            // Threads run different numbers of rounds, so some end, and drop
            // their plans, while others are still planning.
            for (int round = 0; round < 5 + 3 * t; ++round) {
                for (std::size_t i = 0; i < counts.size(); ++i) {
                    const std::size_t k = (i + std::size_t(t)) % counts.size();
                    if (analyticSignal(inputs[k]) != reference[k])
                        ++mismatches[std::size_t(t)];
                }
            }
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < threadCount; ++t)
        EXPECT_EQ(mismatches[std::size_t(t)], 0) << "thread " << t;
}

namespace {

// The analytic signal by the definition in double precision: the DFT, the
// Hilbert spectrum −i·sign(k)·X(k), the inverse DFT.
std::vector<std::complex<double>> referenceAnalyticSignal(const std::vector<float> &samples)
{
    const auto n = samples.size();
    std::vector<std::complex<double>> twiddle(n);
    for (std::size_t k = 0; k < n; ++k)
        twiddle[k] = std::polar(1.0, -2.0 * M_PI * double(k) / double(n));
    std::vector<std::complex<double>> hilbert(n);
    for (std::size_t k = 1; k < n; ++k) {
        if (2 * k == n)
            continue;
        std::complex<double> bin;
        for (std::size_t t = 0; t < n; ++t)
            bin += double(samples[t]) * twiddle[(k * t) % n];
        hilbert[k] = std::complex<double>(0.0, 2 * k < n ? -1.0 : 1.0) * bin;
    }
    std::vector<std::complex<double>> z(n);
    for (std::size_t t = 0; t < n; ++t) {
        std::complex<double> sum;
        for (std::size_t k = 0; k < n; ++k)
            sum += hilbert[k] * std::conj(twiddle[(k * t) % n]);
        z[t] = std::complex<double>(samples[t], sum.real() / double(n));
    }
    return z;
}

} // namespace

// Lengths with a prime factor above 7 take complex transforms, two A-scans
// at once: each signal is still the exact-length analytic signal, within
// 1e-6 of its peak, alone or paired, with measured or estimated plans, and
// keeps its samples as real part.
TEST(AnalyticEnvelope, ofALengthWithALargePrimeFactorIsTheExactLengthSignalAloneOrPaired)
{
    // Measured plans where the count is prepared, estimated ones otherwise.
    const struct
    {
        int count;
        bool prepared;
    } cases[] = {{593, false}, {1021, true}, {1186, false}, {1779, true}, {2047, false}};
    for (const auto &c : cases) {
        const int count = c.count;
        SCOPED_TRACE(count);
        if (c.prepared)
            prepareAnalyticEnvelope(count);
        const std::vector<float> first = randomSignal(count, 11);
        const std::vector<float> second = randomSignal(count, 12);
        Signal alone(first.size());
        Signal pairedFirst(first.size());
        Signal pairedSecond(first.size());
        analyticEnvelope(first.data(), count, alone.data());
        analyticEnvelopePair(first.data(), second.data(), count, pairedFirst.data(), pairedSecond.data());
        const auto peakOf = [](const std::vector<std::complex<double>> &z) {
            double peak = 0.0;
            for (const std::complex<double> &v : z)
                peak = std::max(peak, std::abs(v));
            return peak;
        };
        const std::vector<std::complex<double>> expectedFirst = referenceAnalyticSignal(first);
        const std::vector<std::complex<double>> expectedSecond = referenceAnalyticSignal(second);
        EXPECT_LT(largestError(alone, expectedFirst), 1e-6 * peakOf(expectedFirst));
        EXPECT_LT(largestError(pairedFirst, expectedFirst), 1e-6 * peakOf(expectedFirst));
        EXPECT_LT(largestError(pairedSecond, expectedSecond), 1e-6 * peakOf(expectedSecond));
        for (std::size_t n = 0; n < first.size(); ++n) {
            ASSERT_EQ(pairedFirst[n].real(), first[n]);
            ASSERT_EQ(pairedSecond[n].real(), second[n]);
        }
    }
}

TEST(SpectrumAmplitude, ofASineAtAnExactBinIsItsAmplitude)
{
    struct Case
    {
        int count;
        int bin;
        double amplitude;
    };
    for (const Case &c : {Case{64, 5, 1.0}, Case{64, 31, 0.25}, Case{101, 50, 3.5}, Case{1000, 123, 0.001}}) {
        std::vector<double> samples(static_cast<std::size_t>(c.count));
        for (int n = 0; n < c.count; ++n)
            samples[std::size_t(n)] = c.amplitude * std::sin(2.0 * M_PI * c.bin * n / c.count + 0.3);
        EXPECT_NEAR(amplitudeAtBin(samples, std::uint64_t(c.bin)), c.amplitude, 1e-12)
            << c.count << " samples, bin " << c.bin;
        // The mirrored bin of the upper half has the same magnitude.
        EXPECT_NEAR(amplitudeAtBin(samples, std::uint64_t(c.count - c.bin)), c.amplitude, 1e-12);
        // 40 MHz sampling: bin k lies at k·40/N MHz.
        const double frequency = c.bin * 40e6 / c.count;
        EXPECT_NEAR(amplitudeAtFrequency(samples, frequency, 40e6), c.amplitude, 1e-12);
    }
}

TEST(SpectrumAmplitude, binsRoundHalvesAwayFromZero)
{
    // 1 MHz per bin at 100 MHz and 100 samples.
    EXPECT_EQ(frequencyToBin(2.49e6, 100e6, 100), 2u);
    EXPECT_EQ(frequencyToBin(2.5e6, 100e6, 100), 3u);
    EXPECT_EQ(frequencyToBin(0.4e6, 100e6, 100), 0u);
    EXPECT_EQ(frequencyToBin(99.6e6, 100e6, 100), 100u);
}

TEST(SpectrumAmplitude, refusesFrequenciesAndBinsOutsideTheSpectrum)
{
    const std::vector<double> samples(16, 1.0);
    EXPECT_THROW(amplitudeAtBin(samples, 16), std::out_of_range);
    EXPECT_THROW(amplitudeAtBin({}, 0), std::out_of_range);
    EXPECT_THROW(amplitudeAtFrequency(samples, 100e6, 100e6), std::out_of_range);
    EXPECT_THROW(frequencyToBin(-5e6, 100e6, 16), std::out_of_range);
    EXPECT_THROW(frequencyToBin(1e6, 0.0, 16), std::out_of_range);
    EXPECT_THROW(frequencyToBin(std::nan(""), 100e6, 16), std::out_of_range);
}
