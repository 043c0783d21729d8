/*
 * Checks the compressor through its setters and its output. configure picks ratio, attack and
 * release by their index, hold feeds a constant level and returns the gain reached, and run sends
 * a whole signal through. A compressor keeps its state between calls, so the tests chain holds to
 * bring it to a known reduction and then measure how it moves on. The input high-pass is tested
 * for its response, its noise and its effect on the thread's floating-point mode.
 */
#include "dsp/Compressor.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <limits>

namespace trevantix::test
{
namespace
{

constexpr auto rate = 48000;

template <typename Sample>
void configure (BasicCompressor<Sample>& compressor, int ratio, int attack, int release, float sampleRate = rate)
{
    compressor.prepare (sampleRate);
    compressor.setRatio (ratio);
    compressor.setAttack (attack);
    compressor.setRelease (release);
}

/** Feeds a constant level for a time, and returns the gain in dB that the last frame got. */
template <typename Sample>
double hold (DynamicsProcessor<Sample>& compressor, double levelDb, double ms, Sample key = 0)
{
    const auto input = static_cast<Sample> (toGain (levelDb));
    auto sample = input;

    // Frames count at 48 kHz whatever rate the compressor was prepared with, so 1000 ms becomes
    // 600 ms at 80 kHz. For 0 ms nothing is processed and the result is 0 dB.
    for (auto frames = std::lround (ms * rate / 1000); frames > 0; --frames)
    {
        // processMono works in place, so the input has to be set anew for each frame.
        sample = input;
        compressor.processMono (&sample, key);
    }

    return toDb (sample / input);
}

template <typename Sample>
Signal run (DynamicsProcessor<Sample>& compressor, Signal signal)
{
    for (auto& value : signal)
    {
        Sample sample = value;
        compressor.processMono (&sample, 0);
        value = static_cast<float> (sample);
    }

    return signal;
}

/** A tone that swings between 12 dB above and 14 dB below full scale. */
Signal bursts()
{
    auto signal = sine (4.0, 220, rate, 1.0);

    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= i % 12000 < 3000 ? 1.0f : 0.05f;

    return signal;
}

} // namespace

TEST (Compressor, TheStaticCurveHasTheRatioAndKneeOfEachStep)
{
    const struct
    {
        double ratio, kneeDb;
    } steps[] { { 2, 0 }, { 4, 12 }, { 10, 24 }, { 20, 36 } };

    for (int index = 0; const auto& [ratio, kneeDb] : steps)
    {
        CompressorFloat single;
        CompressorDouble twin;
        single.setThreshold (-20); // Before the ratio: the knee must follow either setter
        configure (single, index, 0, 0);
        // The twin keeps the default threshold of 0 dB, so overDb is its input level as it stands.
        configure (twin, index++, 0, 0);

        for (auto overDb = -24.0; overDb <= 24.0; overDb += 3.0)
        {
            // Within the knee the excess follows a parabola: 6 dB over at 10:1 with a knee of 24
            // dB gives 18^2 / 48 = 6.75 dB, and times -0.9 that is -6.075 dB. Without a knee the
            // first branch is never taken, so nothing is divided by zero.
            const auto excessDb = std::abs (overDb) < kneeDb / 2 ? std::pow (overDb + kneeDb / 2, 2) / (2 * kneeDb)
                                                                 : std::max (overDb, 0.0);
            const auto expectedDb = (1 / ratio - 1) * excessDb;

            EXPECT_NEAR (hold (single, overDb - 20, 150), expectedDb, 0.01) << ratio << ":1 at " << overDb;
            EXPECT_NEAR (single.getGainReductionDb(), expectedDb, 0.01);
            EXPECT_NEAR (hold (twin, overDb, 150), expectedDb, 0.01) << ratio << ":1 at " << overDb;
        }
    }
}

TEST (Compressor, AttackCovers99PercentOfAStepInItsTime)
{
    // At 80 kHz every attack time is a whole number of frames.
    for (int index = 0; const auto attackMs : { 0.1, 0.3, 1.0, 3.0, 10.0, 30.0 })
    {
        CompressorFloat compressor;
        configure (compressor, 3, index++, 0, 80000);

        // The level is averaged and the threshold glides, but the knee jumps: that is a clean step for the envelope.
        compressor.setThreshold (18);
        // The 36 dB knee begins at 18 - 18 = 0 dB, so an input of 0 dB settles with no reduction.
        hold (compressor, 0, 1000);
        compressor.setThreshold (0);
        run (compressor, Signal (static_cast<std::size_t> (std::lround (attackMs * 80)), 1.0f));

        // At the threshold the excess is 18^2 / 72 = 36 / 8 = 4.5 dB, and 20:1 takes away 95
        // percent of it, so the reduction heads for -4.275 dB.
        EXPECT_NEAR (compressor.getGainReductionDb() / (-0.95 * 36 / 8), 0.99, 1e-4) << attackMs << " ms";
    }
}

TEST (Compressor, ReleaseGivesBack90PercentInHalfItsTime)
{
    for (int index = 0; const auto releaseMs : { 100.0, 300.0, 600.0, 1200.0, 2400.0 })
    {
        CompressorFloat compressor;
        // Starting from the automatic release shows that picking a fixed step switches it off
        // again.
        configure (compressor, 0, 0, tables::autoReleaseIndex);
        compressor.setRelease (index++);
        compressor.setThreshold (-20);
        hold (compressor, 0, 100);

        const auto startDb = hold (compressor, -60, 5); // Lets the detector fall below the threshold
        // The full time leaves 0.01 of the reduction, so half of it leaves the square root, 0.1,
        // wherever the fall starts.
        EXPECT_NEAR (hold (compressor, -60, releaseMs / 2) / startDb, 0.1, 1e-3) << releaseMs << " ms";
    }
}

TEST (Compressor, TheAutomaticReleaseIsSlowAfterSteadyAndFastAfterPeakyMaterial)
{
    // Turns the fall over 20 ms into the time that would leave 1 percent. If a tenth were left,
    // that would be 20 * log (0.01) / log (0.1) = 40 ms.
    const auto releaseMsAfter = [] (double burstMs)
    {
        CompressorFloat compressor;
        configure (compressor, 0, 0, tables::autoReleaseIndex);
        compressor.setThreshold (-20);

        for (int i = 0; i < 100; ++i)
        {
            // With a burst of 40 ms this pause has no frames, which makes the material steady.
            hold (compressor, -100, 40 - burstMs);
            hold (compressor, 0, burstMs);
        }

        const auto startDb = hold (compressor, -100, 5);
        return 20 * std::log (0.01) / std::log (hold (compressor, -100, 20) / startDb);
    };

    EXPECT_NEAR (releaseMsAfter (40), 2400, 50);
    EXPECT_NEAR (releaseMsAfter (4), 100 + 2300 / 10.6, 15); // A duty cycle of a tenth: a crest of just under 10 dB
}

TEST (Compressor, TheKeyIsHeardOnlyWhileTheSideChainIsOn)
{
    CompressorFloat compressor;
    configure (compressor, 0, 0, 0);
    compressor.setThreshold (-20);
    EXPECT_EQ (compressor.getGainReductionDb(), 0.0f);
    EXPECT_NEAR (hold (compressor, -40, 100, 1.0f), 0, 1e-4);

    compressor.setSideChain (true);
    EXPECT_NEAR (hold (compressor, 0, 100, 0.0f), 0, 1e-4);
    // The input itself is below the threshold, so the 10 dB come from the key: its magnitude of 1
    // is 20 dB over at 2:1.
    EXPECT_NEAR (hold (compressor, -40, 100, -1.0f), -10, 1e-3);
}

TEST (Compressor, StereoIsLinkedThroughTheMeanMagnitude)
{
    CompressorFloat mono, stereo;

    for (auto* compressor : { &mono, &stereo })
        configure (*compressor, 1, 2, tables::autoReleaseIndex);

    const auto input = bursts();
    const auto expected = run (mono, input);

    for (std::size_t i = 0; i < input.size(); ++i)
    {
        // The mean of 2 |x| and 0 is |x|, the mono level, so the gain is the same. Doubling is
        // exact in floating point, so the outputs can be compared for equality.
        auto left = -2 * input[i], right = 0.0f;
        stereo.processStereo (&left, &right, 0);
        ASSERT_EQ (left, -2 * expected[i]) << "frame " << i;
    }
}

TEST (Compressor, FloatAndDoubleSoundTheSame)
{
    for (const auto release : { 0, tables::autoReleaseIndex })
    {
        const auto render = [release] (auto&& compressor)
        {
            configure (compressor, 2, 3, release);
            compressor.setInputHighPass (0);
            compressor.setOutputGainDb (1);
            return run (compressor, bursts());
        };

        EXPECT_LT (peakDifferenceDb (render (CompressorFloat()), render (CompressorDouble())), -70);
    }
}

TEST (Compressor, PreparingAgainKeepsTheReductionAndTheTrim)
{
    CompressorFloat compressor;
    configure (compressor, 0, 0, 4);
    compressor.setThreshold (-20);
    compressor.setOutputGainDb (1);
    EXPECT_NEAR (hold (compressor, 0, 100), -9, 1e-3);

    compressor.prepare (96000);
    // A lost envelope would give 1 dB here, and a lost trim -10. With 2400 ms the release hardly
    // moves in 0.1 ms.
    EXPECT_NEAR (hold (compressor, -60, 0.1), -9, 0.01);
}

TEST (InputHighPass, OnlyTheFirstRowFilters)
{
    for (int index = 0; index < 6; ++index)
    {
        CompressorFloat compressor;
        compressor.prepare (rate);
        compressor.setInputHighPass (index);

        const auto output = run (compressor, sine (std::sqrt (2.0), 20, rate, 1.0));
        EXPECT_NEAR (rmsDb (tail (output, rate, 0.5)), index == 0 ? toDb (2.0 / 3.0) : 0.0, 0.01) << "row " << index;
    }
}

TEST (InputHighPass, AddsNoRumbleAtAnyRate)
{
    for (const auto baseRate : { 44100.0f, 48000.0f })
    {
        // Six rates from each base, up to 32 times it. The higher the rate, the closer the poles
        // of a 20 Hz filter come to 1, and the more its rounding errors are amplified.
        for (auto sampleRate = baseRate; sampleRate <= 1536000.0f; sampleRate *= 2)
        {
            CompressorFloat compressor;
            compressor.prepare (sampleRate);
            compressor.setInputHighPass (0);

            const auto output = run (compressor, sine (toGain (-12), 1000, sampleRate, 0.6));
            EXPECT_LT (residualDb (tail (output, sampleRate, 0.3), 1000, sampleRate), -120) << sampleRate << " Hz";
        }
    }
}

TEST (InputHighPass, LeavesTheThreadFlushingDenormalsOnlyWhenItRuns)
{
#if TREVANTIX_HAS_SSE
    const auto isFlushing = []
    {
        // volatile makes the division happen at run time. Half the smallest normal number is a
        // denormal, which turns into zero only while flushing is on.
        volatile auto smallest = std::numeric_limits<float>::min();
        return smallest / 2 == 0.0f;
    };

    // Needed because an earlier test may have run the filter on this thread and left flushing on.
    _mm_setcsr (_MM_MASK_MASK); // The mode that a thread starts in
    CompressorFloat compressor;

    run (compressor, { 1.0f });
    EXPECT_FALSE (isFlushing());

    compressor.setInputHighPass (0);
    run (compressor, { 1.0f });
    EXPECT_TRUE (isFlushing());
#else
    GTEST_SKIP() << "The library sets the floating-point mode on x86 only";
#endif
}

} // namespace trevantix::test
