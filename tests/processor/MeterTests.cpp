/*
 * Checks the meters against figures worked out by hand: the needle curve, the RMS window, the
 * point where input levels are taken and the speed of the two followers. Most tests feed the meter
 * classes directly; the input level test runs audio through a whole instance.
 */
#include "processor/NeedleScale.h"
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

namespace trevantix::test
{

TEST (Meters, TheNeedleMatchesTheWorkedValues)
{
    // Positions are rounded to four decimals, which is off by up to 5e-5, hence the tolerance of
    // 6e-5.
    const std::pair<double, double> cases[] { { 0, 0.7419 },   { -1, 0.6294 },  { -3, 0.4533 },  { -6, 0.2843 },
                                              { -10, 0.1577 }, { -20, 0.0388 }, { -40, 0.0034 }, { -96, 0.0003 } };

    for (const auto& [reductionDb, position] : cases)
        EXPECT_NEAR (GuipluginAudioProcessor::needlePositionFromGain (needle::gainFromReduction (reductionDb)),
                     position, 6e-5);
}

TEST (Meters, TheRmsWindowHoldsTheBlocksThatFitWhole)
{
    // 300 ms at 44100 Hz are 13230 samples, or 25.8 blocks of 512, so 25 count. A block of 16384
    // does not fit at all, which gives 0.
    const struct
    {
        float sampleRate, blockSize;
        int numBlocks;
    } cases[] { { 44100, 512, 25 }, { 48000, 512, 28 }, { 48000, 1024, 14 }, { 44100, 16384, 0 } };

    RmsBlockMeter meter;

    for (const auto& c : cases)
    {
        meter.reset (c.sampleRate, c.blockSize, 300);

        for (int pushes = 1; pushes <= 40; ++pushes)
        {
            meter.push (0.5f);
            // The unfilled part counts as silence: after 7 of 28 blocks the level is 0.5 * sqrt
            // (0.25) = 0.25. With no blocks it stays at 0.
            const auto filled = c.numBlocks > 0 ? std::min (1.0, 1.0 * pushes / c.numBlocks) : 0.0;
            ASSERT_NEAR (meter.getLevel(), 0.5 * std::sqrt (filled), 1e-6) << c.numBlocks << " blocks";
        }
    }
}

TEST (Meters, InputLevelsAreTakenAfterTheInputGainAndBeforeCompression)
{
    for (const auto numChannels : { 1, 2 })
    {
        Instance instance ({ { "knob2", -6.0f }, { "knob3", 24.0f } });
        instance.prepare (48000, 480, numChannels);
        juce::AudioBuffer<float> buffer (numChannels, 48000);

        for (int channel = 0; channel < numChannels; ++channel)
            std::fill_n (buffer.getWritePointer (channel), 48000, channel == 0 ? 1.0f : -0.25f);

        instance.process (buffer);

        EXPECT_NEAR (instance.processor.inputMeterLeft.level, toGain (-6), 1e-4);
        // In mono the right meter shows the only channel. In stereo the negative input of -0.25
        // has to read as a positive level.
        EXPECT_NEAR (instance.processor.inputMeterRight.level, toGain (-6) * (numChannels == 1 ? 1.0 : 0.25), 1e-4);
    }
}

TEST (Meters, TheFollowersKeepTheirTimeConstants)
{
    const auto after = [] (auto& follower, float input, int steps)
    {
        while (--steps > 0)
            follower.process (input);

        return follower.process (input);
    };

    PeakFollower peak (1000.0f);
    EXPECT_EQ (after (peak, -1.0f, 1), 1.0f);
    // 100 steps at 1000 Hz are 100 ms, after which 1/e of the peak remains.
    EXPECT_NEAR (after (peak, 0.0f, 100), std::exp (-1.0), 1e-5);

    EnvelopeFollower envelope (1000.0f, 0.01f, 0.05f);
    // 50 steps are 50 ms, so the third argument governs rising and the second falling. The falling
    // case below takes 20 steps at 2000 Hz, or 10 ms, and must start from 0 after reset.
    EXPECT_NEAR (after (envelope, 1.0f, 50), 1 - std::exp (-1.0), 1e-5);
    envelope.reset (2000.0f);
    EXPECT_NEAR (after (envelope, -1.0f, 20), std::exp (-1.0) - 1, 1e-5);
}

} // namespace trevantix::test
