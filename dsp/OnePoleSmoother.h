#pragma once

#include "dsp/TimeConstant.h"

namespace trevantix
{

/** Glides towards a target, and lands on it exactly once rounding stops the glide from making progress. */
template <typename Sample>
struct OnePoleSmoother
{
    OnePoleSmoother (Sample glideMs, Sample startValue, Sample log) noexcept
        : timeMs (glideMs),
          current (startValue),
          logConstant (log)
    {
        updateCoefficient();
    }

    virtual ~OnePoleSmoother() = default;

    /** Keeps the value reached. */
    virtual void setSampleRate (Sample newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        updateCoefficient();
    }

    void updateCoefficient() noexcept
    {
        coefficient = onePoleCoefficient (timeMs, sampleRate, logConstant);

        // Anything but the current value, so that the next step cannot be taken for a stalled one.
        previous = current != 0 ? -current : 1;
    }

    Sample step (Sample target) noexcept
    {
        const auto next = current + (target - current) * coefficient;

        if (next == previous)
        {
            previous = current = target;
        }
        else
        {
            previous = current;
            current = next;
        }

        return current;
    }

    Sample sampleRate = defaultSampleRate;
    Sample timeMs;
    Sample coefficient = 1;
    Sample current;
    Sample previous = -1;
    Sample logConstant;
};

} // namespace trevantix
