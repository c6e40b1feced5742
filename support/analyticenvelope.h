#pragma once

#include <complex>
#include <cstdint>
#include <vector>

// The analytic signal of a real A-scan by FFT (a Hilbert transform over the
// exact sample count, no window, no padding): its real part is the signal,
// its magnitude the envelope, its argument the instantaneous phase. Any
// thread may call these functions at once without a lock. The FFT plans of a
// sample count are made at its first use and then serve every thread; for
// counts of the prime factors 2, 3, 5 and 7, and for any count prepared
// beforehand, they are measured on this machine, which makes that first
// call take up to a second or two on long records.

// Writes the count complex samples of the analytic signal of samples into
// result (the two arrays may not overlap). A count of 0 writes nothing; a
// negative count throws std::invalid_argument.
void analyticEnvelope(const float *samples, int count, std::complex<float> *result);
// The analytic signals of two A-scans of count samples at once, as
// analyticEnvelope gives each; for a count with a prime factor above 7 it
// takes about the time of one. second (with secondResult) may be null.
void analyticEnvelopePair(const float *first, const float *second, int count, std::complex<float> *firstResult,
                          std::complex<float> *secondResult);
// Makes measured plans of the count now, so that later calls run them and
// none waits for them; a count already planned keeps its plans.
void prepareAnalyticEnvelope(int count);
std::vector<std::complex<float>> analyticSignal(const std::vector<float> &samples);
std::vector<std::complex<float>> analyticSignalOfArray(const float *samples, int count);

// round(frequency / (sampleRate / count)), halves away from zero. A result
// that is not a bin (negative, not a number, too large) throws
// std::out_of_range.
std::uint64_t frequencyToBin(double frequency, double sampleRate, int count);
// 2·|X[bin]| / N of the full spectrum X of the N samples: the amplitude of a
// sine at that bin. A bin at or above N throws std::out_of_range.
double amplitudeAtBin(const std::vector<double> &samples, std::uint64_t bin);
double amplitudeAtFrequency(const std::vector<double> &samples, double frequency, double sampleRate);
