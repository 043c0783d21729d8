#pragma once

#include <cmath>

namespace trevantix
{

/** The rate that everything in the library is set up for until it is prepared. */
inline constexpr float defaultSampleRate = 44100.0f;

// A log constant says how much of a step a one-pole covers in its time. These, and the millisecond, are floats in
// both precisions, so that the two compressors have the same timing.
inline constexpr float logConstant99Percent = -4.605f;     // ln 0.01
inline constexpr float logConstant63Percent = -1.0023935f; // ln 0.367
inline constexpr float secondsPerMs = 0.001f;

/** The c of y += (x - y) * c. A time of 0 gives 1, so that y jumps. */
template <typename Sample>
Sample onePoleCoefficient (Sample timeMs, Sample sampleRate, Sample logConstant) noexcept
{
    if (timeMs == 0)
        return 1;

    return 1 - std::exp (logConstant / (timeMs * Sample (secondsPerMs) * sampleRate));
}

} // namespace trevantix
