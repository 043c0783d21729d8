/*
 * Checks the biquad design in two ways, each in float and in double. The coefficients are compared
 * with reference numbers, and a sine is sent through a section built from such coefficients, so
 * that its level shows the response at that frequency.
 */
#include "dsp/Biquad.h"
#include "tests/dsp/BothPrecisions.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>

#include <array>

namespace trevantix::test
{

SUITE_IN_BOTH_PRECISIONS (Biquad);

TYPED_TEST (Biquad, CoefficientsMatchTheReferenceValues)
{
    const struct
    {
        BiquadType type;
        float hz, q, gainDb, sampleRate;
        // In the order a0, a1, a2, b0, b1, b2, and not divided by a0.
        std::array<double, 6> expected;
    } cases[] {
        { highPass, 20, 0.5f, 0, 44100, { 1.002137, -1.995727, 0.9957348, 0.9978654, -1.995731, 0.9978654 } },
        { peak, 1000, 1, 6, 48000, { 1.03267, -1.920158, 0.9367266, 1.031487, -1.920158, 0.9052398 } },
        { lowShelf, 100, 1, 6, 48000, { 2.857372, -1.977249, 0.9773691, 1.004698, -1.97719, 0.972731 } },
    };

    for (const auto& c : cases)
    {
        const auto [a0, a1, a2, b0, b1, b2] = designBiquad<TypeParam> (c.type, c.hz, c.q, c.gainDb, c.sampleRate);
        const std::array<double, 6> designed { a0, a1, a2, b0, b1, b2 };

        EXPECT_THAT (designed, testing::Pointwise (testing::DoubleNear (2e-6), c.expected)) << "type " << c.type;
    }
}

TYPED_TEST (Biquad, EveryTypeHasTheResponseOfItsAnaloguePrototype)
{
    // All at 1 kHz with 6 dB. A q of 0.5 is a cookbook Q of 2/3, which is also the gain of a pass filter at its corner.
    const struct
    {
        BiquadType type;
        // A shelf has half its gain in dB at its corner, so 3 of 6. A pass filter falls by 40 dB
        // per decade, hence -40.04 for the high pass at 100 Hz.
        double toneHz, expectedDb;
    } cases[] {
        { peak, 10, 0 },           { peak, 1000, 6 },      { peak, 23000, 0 },       { lowShelf, 10, 6 },
        { lowShelf, 1000, 3 },     { lowShelf, 23000, 0 }, { highShelf, 10, 0 },     { highShelf, 1000, 3 },
        { highShelf, 23000, 6 },   { lowPass, 10, 0 },     { lowPass, 1000, -3.52 }, { highPass, 100, -40.04 },
        { highPass, 1000, -3.52 }, { highPass, 23000, 0 },
    };

    for (const auto& c : cases)
    {
        BiquadSection<TypeParam> section { designBiquad<TypeParam> (c.type, 1000, 0.5, 6, 48000) };
        // A peak of sqrt (2) is an RMS level of 0 dB, so the level measured below is the gain
        // itself.
        auto signal = sine (std::sqrt (2.0), c.toneHz, 48000, 0.2);

        for (auto& sample : signal)
            sample = static_cast<float> (section.process (sample));

        // The first half is left out because the filter is still settling. The second holds one
        // whole period of the 10 Hz tone.
        EXPECT_NEAR (rmsDb (tail (signal, 48000, 0.1)), c.expectedDb, 0.03) << c.type << " at " << c.toneHz << " Hz";
    }
}

} // namespace trevantix::test
