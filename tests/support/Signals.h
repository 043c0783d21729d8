/*
 * Makes sine signals and measures signals in decibels relative to an amplitude of 1. The
 * measurements take spans, so a test can pass a whole signal or just its end, cut out with tail().
 * sine() and residualDb() both get their phase from phaseAt(), which counts from sample 0.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

/** Test signals, and measurements of what becomes of them. */
namespace trevantix::test
{

using Signal = std::vector<float>;

// For amplitudes, not powers: 10 gives 20 dB. A gain of 0 gives minus infinity, which still
// compares as below a limit.
inline double toDb (double gain)
{
    return 20.0 * std::log10 (gain);
}

inline double toGain (double dB)
{
    return std::pow (10.0, dB / 20.0);
}

inline double phaseAt (std::size_t sample, double hz, double sampleRate)
{
    return 2.0 * std::numbers::pi * hz * static_cast<double> (sample) / sampleRate;
}

inline Signal sine (double amplitude, double hz, double sampleRate, double seconds)
{
    Signal signal (static_cast<std::size_t> (std::lround (sampleRate * seconds)));

    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = static_cast<float> (amplitude * std::sin (phaseAt (i, hz, sampleRate)));

    return signal;
}

inline std::span<const float> tail (const Signal& signal, double sampleRate, double seconds)
{
    // The signal must be at least this long. Half a second at 48000 Hz takes the last 24000
    // samples. The span points into the signal, which must outlive it.
    return std::span (signal).last (static_cast<std::size_t> (std::lround (sampleRate * seconds)));
}

inline double rmsDb (std::span<const float> signal)
{
    auto sum = 0.0;

    for (const double sample : signal)
        sum += sample * sample;

    // A sine of amplitude 1 reads about -3 dB here, not 0. An empty signal gives 0 / 0 and so NaN.
    return toDb (std::sqrt (sum / static_cast<double> (signal.size())));
}

inline bool isFinite (std::span<const float> signal)
{
    return std::ranges::all_of (signal, [] (float sample) { return std::isfinite (sample); });
}

/** The level of the largest difference between two signals; NaN if they cannot be compared. */
inline double peakDifferenceDb (std::span<const float> a, std::span<const float> b)
{
    if (a.size() != b.size() || ! isFinite (a) || ! isFinite (b))
        return std::nan ("");

    auto largest = 0.0;

    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max (largest, std::abs (static_cast<double> (a[i]) - b[i]));

    return toDb (largest);
}

/** The RMS level of everything but one tone, DC included. The signal must hold a whole number of its cycles. */
inline double residualDb (std::span<const float> signal, double hz, double sampleRate)
{
    // Over whole cycles a squared sine averages one half, hence the 2. The sine and cosine sums
    // then give the tone's two parts, whatever its phase.
    const auto scale = 2.0 / static_cast<double> (signal.size());
    auto sinePart = 0.0, cosinePart = 0.0;

    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        sinePart += scale * signal[i] * std::sin (phaseAt (i, hz, sampleRate));
        cosinePart += scale * signal[i] * std::cos (phaseAt (i, hz, sampleRate));
    }

    Signal rest (signal.size());

    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const auto phase = phaseAt (i, hz, sampleRate);
        rest[i] = static_cast<float> (signal[i] - sinePart * std::sin (phase) - cosinePart * std::cos (phase));
    }

    return rmsDb (rest);
}

} // namespace trevantix::test
