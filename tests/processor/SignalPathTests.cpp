/*
 * Renders test signals through whole processor instances and measures what comes out: level,
 * needle and latency against fixed figures, the residue beside a pure tone, recovery from bad
 * samples, and independence from the host's block sizes and call order. Most tests build a fresh
 * instance, set its parameters, prepare it and run a sine, so no state passes from one case to the
 * next. Levels are measured on the tail of the output, after the start has settled. The last two
 * tests look at side effects on the calling thread, namely the floating-point mode and
 * allocations.
 */
#include "tests/support/AllocationCounter.h"
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace trevantix::test
{

TEST (SignalPath, MatchesTheFiguresOfAnIndependentModel)
{
    // Two cases share these settings and differ only in frequency. At 1000 Hz the level and needle
    // equal those of the default settings, while at 40 Hz the level is 19 dB lower.
    const Values keyed { { "knob3", 20 }, { "knob4", 3 },           { "knob5", 5 },
                         { "knob8", 2 },  { "sideChain power", 1 }, { "os", 2 } };

    const struct
    {
        Values settings;
        int numChannels;
        double hz, rmsDb, needle;
        int latency;
    } cases[] {
        // clang-format off
        { {}, 2, 1000, -8.03, 0.742, 0 },
        { { { "knob3", 20 }, { "knob4", 2 }, { "knob5", 4 }, { "knob6", 2 } }, 2, 1000, -16.69, 0.192, 0 },
        { { { "knob3", 14 }, { "knob2", 3 }, { "knob4", 4 }, { "knob6", 6 }, { "AutoGain power", 1 }, { "os", 1 } },
          1, 1000, -10.92, 0.126, 3 },
        { keyed, 2, 1000, -8.03, 0.742, 4 },
        { keyed, 2, 40, -27.03, 0.041, 4 },
        { { { "knob1", 30 }, { "knob3", 12 }, { "knob7", -3 }, { "knob8", 4 }, { "knob9", 2 }, { "transX power", 1 },
            { "os", 3 } },
          2, 100, -7.49, 0.481, 4 },
        // clang-format on
    };

    for (const auto& c : cases)
    {
        Instance instance (c.settings);
        instance.prepare (48000, 480, c.numChannels);
        const auto output = instance.run (sine (0.5, c.hz, 48000, 3.0));

        EXPECT_NEAR (rmsDb (tail (output, 48000, 1.0)), c.rmsDb, 0.05);
        // The needle is read after the run, so it shows the state at the end of the last block.
        EXPECT_NEAR (instance.processor.gainReductionNeedle, c.needle, 0.003);
        EXPECT_EQ (instance.processor.getLatencySamples(), c.latency);
    }
}

TEST (SignalPath, LiftAddsNoRumbleAtAnyRate)
{
    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        for (const auto oversampling : { 0.0f, 1.0f, 2.0f, 3.0f })
        {
            Instance instance ({ { "knob9", 2.0f }, { "os", oversampling } });
            instance.prepare (sampleRate, 512, 1);
            const auto output = instance.run (sine (toGain (-12), 1000, sampleRate, 1.0));

            EXPECT_LT (residualDb (tail (output, sampleRate, 0.3), 1000, sampleRate), -120)
                << sampleRate << " Hz, oversampling choice " << oversampling;
        }
    }
}

TEST (SignalPath, ABadSampleIsReplacedAndTheSoundRecovers)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    const auto renderWith = [] (float sample)
    {
        Instance instance (everythingOn);
        // These three replace values from everythingOn; the other ten parameters stay away from
        // their defaults.
        instance.set ({ { "knob6", 1.0f }, { "sideChain power", 0.0f }, { "os", 1.0f } });
        instance.prepare();

        auto input = sine (0.5, 1000, 48000, 1.0);
        // Sample 2400 lies 50 ms into the signal and is the first of the sixth block of 480, so
        // the processor is already running when it arrives.
        input[2400] = sample;
        return instance.run (input);
    };

    // The yardstick has a zero in the same place, so the equality below means that a bad sample
    // acts exactly like a silent one.
    const auto clean = renderWith (0.0f);

    for (const auto sample : { infinity, -infinity, std::nanf ("") })
        EXPECT_TRUE (renderWith (sample) == clean) << sample;

    const auto afterSpike = renderWith (-1.0e30f);
    // Equal output for two such different spikes shows that large samples are held to a common
    // limit, rather than replaced by zero as the non-finite ones are.
    EXPECT_TRUE (afterSpike == renderWith (-1.0e6f));
    EXPECT_LT (peakDifferenceDb (tail (afterSpike, 48000, 0.2), tail (clean, 48000, 0.2)), -80);
}

TEST (SignalPath, TheSoundDoesNotDependOnTheHostsHabits)
{
    const auto input = sine (0.5, 60, 48000, 0.2);

    const auto render = [&] (int blockSize, auto&& habit)
    {
        Instance instance (everythingOn);
        // The habit comes before the preparation, which must therefore clear whatever the habit
        // left behind.
        habit (instance);
        instance.prepare();

        juce::AudioBuffer<float> empty (2, 0);

        if (blockSize != 480)
            instance.process (empty);

        return instance.run (input, blockSize);
    };

    const auto expected = render (480, [] (Instance&) {});

    // The input has 0.2 * 48000 = 9600 samples, so it goes through as one block, twenty times the
    // prepared size.
    EXPECT_TRUE (render (9600, [] (Instance&) {}) == expected) << "An empty block, then one longer than announced";
    EXPECT_TRUE (render (480, [] (Instance& instance) { instance.processor.releaseResources(); }) == expected);
    EXPECT_TRUE (render (480, [&] (Instance& instance) { instance.run (input, 480); }) == expected)
        << "Blocks before the first preparation";
}

TEST (SignalPath, AVeryLongBlockDoesNotOverflowTheStack)
{
    // At 8x, a float for each frame of this block is more than the 8 MB of a Linux thread.
    constexpr auto blockSize = 300000;

    Instance instance ({ { "os", 3.0f } });
    instance.prepare (48000, blockSize);

    // The signal lasts 6.25 s, exactly 300000 samples, so it is played as a single block. At 8x
    // that makes 2.4 million floats, or 9.6 MB per channel.
    EXPECT_NEAR (rmsDb (instance.run (sine (0.5, 1000, 48000, blockSize / 48000.0))), -8.03, 0.05);
}

TEST (SignalPath, LeavesTheFloatingPointModeAsItFoundIt)
{
    // Starts from the default mode, so that a setting left by something earlier on this thread
    // cannot decide the result.
    std::fesetenv (FE_DFL_ENV);
    Instance instance;
    instance.prepare();
    instance.run (Signal (480));

    // Half of the smallest normal float is a denormal, which becomes zero if flushing is still
    // switched on. The volatile makes the division happen at run time, in the mode being tested,
    // instead of in the compiler.
    volatile auto smallest = std::numeric_limits<float>::min();
    EXPECT_NE (smallest / 2, 0.0f);
}

TEST (SignalPath, AllocatesOnlyWhenTheOversamplingChanges)
{
    if (! AllocationCounter::isAvailable)
        GTEST_SKIP() << "malloc can be replaced only with glibc, and not under the address sanitizer";

    // The oversampling already has the value from everythingOn, so that applying the whole set
    // later changes every other parameter but not this one.
    Instance instance ({ { "os", everythingOn.at ("os") } });
    instance.prepare();
    // At 1000 samples the buffer is longer than the 480 prepared, and even that must not allocate.
    juce::AudioBuffer<float> buffer (2, 1000);
    buffer.clear();

    const auto allocationsAfter = [&] (const Values& change)
    {
        instance.set (change);
        // Counting begins after the parameters are set, so only allocations made while processing
        // are included.
        const AllocationCounter counter;
        instance.process (buffer);
        return counter.count();
    };

    EXPECT_EQ (allocationsAfter ({}), 0u);
    EXPECT_EQ (allocationsAfter (everythingOn), 0u);
    EXPECT_GT (allocationsAfter ({ { "os", 1.0f } }), 0u);
}

} // namespace trevantix::test
