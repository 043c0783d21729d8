#pragma once

#include "dsp/TimeConstant.h"

namespace trevantix
{

/** Follows a rising input in the attack time and a falling one in the release time. No setter touches the state. */
template <typename Sample>
struct AttackReleaseSmoother
{
    AttackReleaseSmoother (Sample riseMs, Sample fallMs, Sample startValue, Sample log) noexcept
        : attackMs (riseMs),
          releaseMs (fallMs),
          state (startValue),
          logConstant (log)
    {
        setSampleRate (defaultSampleRate);
    }

    void setSampleRate (float newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        setAttackMs (attackMs);
        setReleaseMs (releaseMs);
    }

    void setAttackMs (Sample timeMs) noexcept
    {
        attackMs = timeMs;
        attackCoefficient = onePoleCoefficient (timeMs, sampleRate, logConstant);
    }

    void setReleaseMs (Sample timeMs) noexcept
    {
        releaseMs = timeMs;
        releaseCoefficient = onePoleCoefficient (timeMs, sampleRate, logConstant);
    }

    /** An input that is not a number leaves the state as it is. */
    Sample step (Sample input) noexcept
    {
        if (input > state)
            state += (input - state) * attackCoefficient;
        else if (input < state)
            state += (input - state) * releaseCoefficient;

        return state;
    }

    Sample sampleRate;
    Sample attackMs, releaseMs;
    Sample attackCoefficient, releaseCoefficient;
    Sample state;
    Sample logConstant;
};

} // namespace trevantix
