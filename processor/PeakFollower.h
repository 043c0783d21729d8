#pragma once

#include <cmath>

namespace trevantix
{

/** Jumps to a rising peak at once, and decays with a time constant of 0.1 s. */
class PeakFollower
{
public:
    explicit PeakFollower (float rate) noexcept { reset (rate); }

    void reset (float rate) noexcept
    {
        sampleRate = rate;
        state = 0.0f;
        attackCoefficient = 1.0f;
        decay = std::exp (-1.0f / (timeSeconds * sampleRate));
        releaseCoefficient = 1.0f - decay;
    }

    float process (float x) noexcept
    {
        input = std::abs (x);
        coefficient = input > state ? attackCoefficient : releaseCoefficient;
        state += coefficient * (input - state);

        return state;
    }

private:
    float sampleRate {}, input {}, state {};
    float attackCoefficient {}, releaseCoefficient {}, coefficient {};
    float decay {};
    const float timeSeconds = 0.1f;
};

} // namespace trevantix
