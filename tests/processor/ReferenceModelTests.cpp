/*
 * Drives the processor and a reference model with the same audio and the same randomly moved
 * parameters, and requires that output, needle, input levels and latency agree after each block.
 * The processor's parameters are moved first and then copied to the model, and both get their own
 * copy of one generated buffer. A single generator with a fixed seed supplies block lengths,
 * parameter moves and noise, so adding, removing or reordering any draw changes the whole run. At
 * the end, the values that were in force during compression are counted, to show that the
 * comparison covered the controls.
 */
#include "tests/processor/ReferenceModel.h"
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

#include <set>

namespace trevantix::test
{
namespace
{

// The limits are raw parameter values, not normalised ones. Both ends of a stepped range can be
// drawn.
struct Automation
{
    const char* id;
    float lowest, highest;
    bool stepped;
};

/** The gains stop short of their limits, so that the output stays near full scale, where the tolerance is set. */
constexpr Automation automations[] { { "knob1", 0, 70, false },
                                     { "knob2", -9, 6, false },
                                     { "knob3", 0, 24, false },
                                     { "knob4", 1, 4, true },
                                     { "knob5", 1, 6, true },
                                     { "knob6", 1, 6, true },
                                     { "knob7", -12, 3, false },
                                     { "knob8", 1, 5, true },
                                     { "knob9", 1, 2, false },
                                     { "AutoGain power", 0, 1, true },
                                     { "sideChain power", 0, 1, true },
                                     { "transX power", 0, 1, true },
                                     { "os", 0, 3, true } };

/** Moves each parameter about twelve times a second. "os" moves less often, because that cuts every ramp short. */
void automate (Instance& instance, juce::Random& random, double blockSeconds)
{
    for (const auto& [id, lowest, highest, stepped] : automations)
    {
        // The chance grows with the length of the block, which keeps the rate of moves independent
        // of how the time is cut up: 480 samples at 48000 Hz last 0.01 s and give 0.12, while a
        // single sample gives 0.00025.
        if (random.nextDouble() >= blockSeconds * (juce::String (id) == "os" ? 4 : 12))
            continue;

        // A stepped range is widened by one so that rounding down gives each step the same share.
        // For "knob4" the offset lies from 0 to just below 4, is floored to 0, 1, 2 or 3, and
        // yields 1 to 4. Without the extra one the highest step would hardly ever come.
        const auto offset = random.nextFloat() * (highest - lowest + (stepped ? 1.0f : 0.0f));
        instance.set ({ { id, lowest + (stepped ? std::floor (offset) : offset) } });
    }
}

/** A bass note, a high tone and bursts of noise, different on each channel, in passages from loud to silent. */
juce::AudioBuffer<float> programme (int numChannels, int start, int length, double sampleRate, juce::Random& random)
{
    constexpr std::array passageGains { 1.0, 0.1, 0.6, 0.0, 1.0, 0.3, 0.01 };
    constexpr auto passageSeconds = 0.11;
    juce::AudioBuffer<float> block (numChannels, length);

    for (auto channel = 0; channel < numChannels; ++channel)
    {
        for (auto i = 0; i < length; ++i)
        {
            // Time counts from the start of the preparation, not of the block, so the tones and
            // passages run on across block borders wherever these fall.
            const auto sample = static_cast<size_t> (start + i);
            const auto seconds = (start + i) / sampleRate;
            // The seven passages repeat every 0.77 s. At 0.5 s the quotient is 4.54, which selects
            // index 4 and a gain of 1.0.
            const auto gain = passageGains[static_cast<size_t> (seconds / passageSeconds) % passageGains.size()];
            const auto bass = 0.4 * std::sin (phaseAt (sample, 55 + 42 * channel, sampleRate));
            const auto tone = 0.3 / (1 + channel) * std::sin (phaseAt (sample, 1300 + 900 * channel, sampleRate));
            // The noise starts afresh every 70 ms and decays to about 6 percent after 35 ms. It
            // draws one random number per sample and channel.
            const auto burst = std::exp (-80 * std::fmod (seconds, 0.07)) * (random.nextDouble() - 0.5);
            block.setSample (channel, i, static_cast<float> (gain * (bass + tone + burst)));
        }
    }

    return block;
}

// The span points into the block and is valid only as long as the block lives and keeps its size.
std::span<const float> samples (const juce::AudioBuffer<float>& block, int channel)
{
    return { block.getReadPointer (channel), static_cast<size_t> (block.getNumSamples()) };
}

TEST (ReferenceModel, MatchesTheProcessorSampleForSampleUnderAutomation)
{
    struct Preparation
    {
        double sampleRate;
        int blockSize, numChannels;
    };

    // Each row is one instance, which the host prepares again halfway through.
    constexpr Preparation cases[][2] { { { 48000, 480, 2 }, { 44100, 128, 2 } },
                                       { { 44100, 512, 1 }, { 44100, 512, 1 } },
                                       { { 96000, 1024, 1 }, { 48000, 333, 2 } } };
    constexpr auto secondsEach = 1.5;
    constexpr auto needleAt3Db = 0.45f;

    juce::Random random (1);
    // Sets keep distinct values only, so a value that stays put over many blocks counts once. The
    // closing check asks for every step of a stepped control, such as 4 for "knob4", and for 20
    // different values of the others.
    std::map<std::string, std::set<float>> heardWhileCompressing;

    for (const auto& preparations : cases)
    {
        // Both objects outlive the inner loop, so the second preparation meets whatever the first
        // one left behind, including the parameter values that automation reached.
        Instance instance;
        reference::Model model;
        const auto& processor = instance.processor;

        for (const auto& [sampleRate, blockSize, numChannels] : preparations)
        {
            // The model holds a plain copy of the values, which must be current before it is
            // prepared.
            model.values = instance.values();
            model.prepare (sampleRate, blockSize, numChannels);
            instance.prepare (sampleRate, blockSize, numChannels);

            for (auto start = 0, length = 0; start < secondsEach * sampleRate; start += length)
            {
                SCOPED_TRACE (testing::Message()
                              << numChannels << " channels, " << sampleRate << " Hz, sample " << start);
                // A block is a single sample, the full prepared size or a random length from 1 to
                // that size, so it is never empty and never longer than announced. The random
                // length is drawn even when it is not chosen.
                length = std::array { 1, blockSize,
                                      1 + random.nextInt (blockSize) }[static_cast<size_t> (random.nextInt (3))];
                automate (instance, random, length / sampleRate);
                // The copy has to follow the automation and precede the processing, or the model
                // would render this block with the values of the last one.
                model.values = instance.values();

                auto actual = programme (numChannels, start, length, sampleRate, random);
                // Processing overwrites the buffer, so the copy for the model is made beforehand.
                auto expected = actual;
                instance.process (actual);
                model.process (expected);

                for (auto channel = 0; channel < numChannels; ++channel)
                    ASSERT_LT (peakDifferenceDb (samples (actual, channel), samples (expected, channel)), -100.0);

                ASSERT_NEAR (processor.gainReductionNeedle, model.needle, 1e-5);
                ASSERT_NEAR (processor.inputMeterLeft.level, model.inputLevels[0], 1e-6);
                ASSERT_NEAR (processor.inputMeterRight.level, model.inputLevels[1], 1e-6);
                ASSERT_EQ (processor.getLatencySamples(), model.latency);

                // The needle falls as compression grows. Values count only below this mark, since
                // controls that shape the compression could differ unnoticed while there is hardly
                // any.
                if (model.needle < needleAt3Db)
                    for (const auto& [id, value] : model.values)
                        heardWhileCompressing[id].insert (value);
            }
        }
    }

    // The match says little unless every step of every control had its turn.
    for (const auto& [id, lowest, highest, stepped] : automations)
        EXPECT_GE (static_cast<float> (heardWhileCompressing[id].size()), stepped ? highest - lowest + 1 : 20) << id;
}

} // namespace
} // namespace trevantix::test
