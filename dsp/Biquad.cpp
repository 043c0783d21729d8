/*
 * Turns a filter type, frequency, q, gain and sample rate into the coefficients of one
 * second-order section. Terms common to the types are worked out first, then the chosen type
 * supplies its numerator and denominator, and both are divided by a0. Nothing here keeps state:
 * the signal history lives in BiquadSection, so a section can be redesigned while it runs.
 */
#include "dsp/Biquad.h"

#include <cmath>
#include <numbers>

namespace trevantix
{
namespace
{

// The constants in this file are floats in both precisions, so that both design the same filter.
constexpr auto twoPi = 2 * std::numbers::pi_v<float>;
constexpr auto halfLn2 = std::numbers::ln2_v<float> / 2;

// For the shelves, q from 0.2 to 12 maps linearly to 0.3 to 1.5 before the reciprocal, giving
// about 3.3 down to 0.67 octaves. For the other types a q of 0.5 means 2 octaves, and q must not
// be 0.
template <typename Sample>
Sample bandwidthOctaves (int type, Sample q) noexcept
{
    if (type == lowShelf || type == highShelf)
        return 1 / ((q - Sample (0.2f)) / Sample (11.8f) * Sample (1.2f) + Sample (0.3f));

    return 1 / q;
}

} // namespace

template <typename Sample>
BiquadCoefficients<Sample> designBiquad (int type, Sample frequency, Sample q, Sample gainDb, float sampleRate) noexcept
{
    // Radians per sample: 12000 Hz at a rate of 48000 gives pi / 2.
    const auto omega = frequency * Sample (twoPi) / Sample (sampleRate);
    const auto cos = std::cos (omega);
    const auto alpha = std::sin (omega) * std::sinh (Sample (halfLn2) * bandwidthOctaves (type, q));
    // The square root of the linear gain, hence 40 and not 20. At the centre of a peak the gain is
    // A squared: 12 dB gives A of about 2 and a gain of about 4.
    const auto A = std::pow (Sample (10), gainDb / 40);
    const auto k = 2 * std::sqrt (A) * alpha;

    const auto normalised = [] (Sample b0, Sample b1, Sample b2, Sample a0, Sample a1, Sample a2)
    {
        // The struct is filled by position with the a terms first, whereas the arguments begin
        // with the b terms.
        return BiquadCoefficients<Sample> { a0, a1 / a0, a2 / a0, b0 / a0, b1 / a0, b2 / a0 };
    };

    // clang-format off
    switch (type)
    {
        case peak:
            return normalised (1 + alpha * A, -2 * cos, 1 - alpha * A,
                               1 + alpha / A, -2 * cos, 1 - alpha / A);
        case lowShelf:
            return normalised (    A * ((A + 1) - (A - 1) * cos + k),
                               2 * A * ((A - 1) - (A + 1) * cos),
                                   A * ((A + 1) - (A - 1) * cos - k),
                                        (A + 1) + (A - 1) * cos + k,
                                  -2 * ((A - 1) + (A + 1) * cos),
                                        (A + 1) + (A - 1) * cos - k);
        case highShelf:
            return normalised (     A * ((A + 1) + (A - 1) * cos + k),
                               -2 * A * ((A - 1) + (A + 1) * cos),
                                    A * ((A + 1) + (A - 1) * cos - k),
                                         (A + 1) - (A - 1) * cos + k,
                                    2 * ((A - 1) - (A + 1) * cos),
                                         (A + 1) - (A - 1) * cos - k);
        // The numerator sums to 2 - 2 * cos, as does the denominator, so the gain at 0 Hz is 1.
        case lowPass:
            return normalised ((1 - cos) / 2, 1 - cos, (1 - cos) / 2,
                               1 + alpha, -2 * cos, 1 - alpha);
        case highPass:
            return normalised ((1 + cos) / 2, -(1 + cos), (1 + cos) / 2,
                               1 + alpha, -2 * cos, 1 - alpha);
        default:
            return normalised (1, 0, 0, 1, 0, 0);
    }
    // clang-format on
}

// The header only declares the template, so other sources link against these two instantiations.
template BiquadCoefficients<float> designBiquad (int, float, float, float, float) noexcept;
template BiquadCoefficients<double> designBiquad (int, double, double, double, float) noexcept;

} // namespace trevantix
