#pragma once

#include "dsp/AttackReleaseSmoother.h"
#include "dsp/OnePoleSmoother.h"

#include <cmath>

namespace trevantix
{

/** Stereo-linked saturation: both channels get the gain that the shaper gives their mean magnitude. */
template <typename Sample>
struct Saturator
{
    virtual ~Saturator() = default;

    virtual void shape (Sample& x) noexcept { x = std::tanh (x); }

    void process (Sample* left, Sample* right) noexcept
    {
        const auto wet = std::sqrt (mixSmoother.step (drivePercent / 100));
        const auto magnitude = (std::abs (*left) + std::abs (*right)) * Sample (0.5);

        auto shaped = magnitude;
        shape (shaped);

        // Silence gives 0 / 0, which the follower ignores.
        const auto gain = gainFollower.step (shaped / magnitude);

        *left = *left * gain * wet + (1 - wet) * *left;
        *right = *right * gain * wet + (1 - wet) * *right;
    }

    Sample drivePercent = 0;
    AttackReleaseSmoother<Sample> gainFollower { 0, 1, 1, logConstant63Percent };
    OnePoleSmoother<Sample> mixSmoother { 20, 0, logConstant99Percent };
};

} // namespace trevantix
