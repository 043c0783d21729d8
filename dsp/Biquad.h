#pragma once

#include <cstdint>

namespace trevantix
{

enum BiquadType : std::int32_t
{
    peak,
    lowShelf,
    highShelf,
    lowPass,
    highPass
};

/** a0 as designed, and the other five divided by it. */
template <typename Sample>
struct BiquadCoefficients
{
    Sample a0, a1, a2, b0, b1, b2;
};

/** Designs a section after Robert Bristow-Johnson's Audio EQ Cookbook, for float or double.

    q is not the cookbook's Q: 1 / q is a bandwidth in octaves, and for the shelves 0.2 to 12 runs from a gentle to a
    steep transition. Only the peak and the shelves use the gain. A type that is no BiquadType gives a pass-through.
*/
template <typename Sample>
BiquadCoefficients<Sample> designBiquad (int type, Sample frequency, Sample q, Sample gainDb,
                                         float sampleRate) noexcept;

/** One channel of a direct form I filter. */
template <typename Sample>
struct BiquadSection
{
    Sample process (Sample x) noexcept
    {
        const auto& c = coefficients;
        const auto y = c.b1 * x1 + c.b0 * x + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;

        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;

        return y;
    }

    void clear() noexcept { x1 = x2 = y1 = y2 = 0; }

    BiquadCoefficients<Sample> coefficients {};
    Sample x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace trevantix
