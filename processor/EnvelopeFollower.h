/*
 * Smooths a signal with one pole, moving the state towards each input by a fraction that depends
 * on the direction. The fractions are derived from the times and the sample rate, so a change of
 * either computes them again.
 */
#pragma once

#include <cmath>

namespace trevantix
{

/** Follows a signed input such as a gain: the attack time applies while it falls, the release time while it rises. */
class EnvelopeFollower
{
public:
    EnvelopeFollower (float rate, float attack, float release) noexcept
        : attackSeconds (attack),
          releaseSeconds (release)
    {
        reset (rate);
    }

    void reset (float rate) noexcept
    {
        sampleRate = rate;
        state = 0.0f;
        // These need the new sampleRate, so they come after its assignment.
        setAttack (attackSeconds);
        setRelease (releaseSeconds);
    }

    void setAttack (float seconds) noexcept
    {
        attackSeconds = seconds;
        attackCoefficient = coefficientFor (seconds);
    }

    void setRelease (float seconds) noexcept
    {
        releaseSeconds = seconds;
        releaseCoefficient = coefficientFor (seconds);
    }

    float process (float x) noexcept
    {
        coefficient = x < state ? attackCoefficient : releaseCoefficient;
        state = static_cast<float> (state + coefficient * (x - state));

        return state;
    }

private:
    double coefficientFor (float seconds) const noexcept
    {
        // At 48 kHz, 0.01 s gives 1 - exp(-1/480), about 0.0021 of the distance per sample. A time
        // of 0 gives 1, an immediate jump.
        return 1.0 - std::exp (static_cast<float> (-1.0 / (seconds * sampleRate)));
    }

    float sampleRate {}, state {};
    double attackCoefficient {}, releaseCoefficient {}, coefficient {};
    float attackSeconds, releaseSeconds;
};

} // namespace trevantix
