/*
 * Pins down what a host relies on: the parameter list with its order and value ranges, the
 * accepted channel layouts, and the moment at which a new latency is reported. Each test builds
 * its own instance and reads the results through the processor, as a host would.
 */
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

namespace trevantix::test
{

TEST (HostContract, ParametersKeepTheirOrderNamesAndMapping)
{
    // The last three columns are raw values at positions 0, 0.5 and 1. Stepped parameters round:
    // Ratio runs from 1 to 4, so its middle is 2.5 and gives 3. The gains are not linear, as the
    // middle of -48 to 24 would be -12 instead of 1.
    const struct
    {
        const char *id, *name, *label;
        float initial, atStart, atMiddle, atEnd;
    } expected[] {
        { "knob1", "Wet/Dry", "Knob1", 0, 0, 50, 100 },
        { "knob2", "Input Gain", "Knob2", 0, -48, 1, 24 },
        { "knob3", "Threshold", "Knob3", -10, -10, 7, 24 },
        { "knob4", "Ratio", "Knob4", 1, 1, 3, 4 },
        { "knob5", "Attack", "Knob5", 1, 1, 4, 6 },
        { "knob6", "Release", "Knob6", 1, 1, 4, 6 },
        { "knob7", "Makeup Gain", "Knob7", 0, -48, 1, 24 },
        { "knob8", "Freq", "Knob8", 1, 1, 3, 5 },
        { "knob9", "Lift", "Knob9", 1, 1, 1.5f, 2 },
        { "AutoGain power", "AutoGain Power", "AutoGain Power", 0, 0, 1, 1 },
        { "sideChain power", "sideChain Power", "sideChain Power", 0, 0, 1, 1 },
        { "transX power", "transX Power", "transX Power", 0, 0, 1, 1 },
        { "os", "OverSampling", "Oversampling Factor", 0, 0, 2, 3 },
    };

    Instance instance;
    // Stops the test on a wrong count, so the index below cannot run past the list.
    ASSERT_EQ (instance.processor.getParameters().size(), std::ssize (expected));

    for (int index = 0; const auto& e : expected)
    {
        SCOPED_TRACE (e.id);
        auto* parameter = instance.processor.getParameters()[index++];

        // Position and ID have to lead to the same object.
        ASSERT_EQ (parameter, instance.tree().getParameter (e.id));
        EXPECT_EQ (parameter->getName (64), e.name);
        EXPECT_EQ (parameter->getLabel(), e.label);
        // Has to come before the loop below, which leaves the parameter at its end position.
        EXPECT_NEAR (instance.get (e.id), e.initial, 1e-4);

        for (const auto& [position, raw] : { std::pair (0.0f, e.atStart), { 0.5f, e.atMiddle }, { 1.0f, e.atEnd } })
        {
            parameter->setValueNotifyingHost (position);
            EXPECT_NEAR (instance.get (e.id), raw, 1e-4) << "at " << position;
        }
    }
}

TEST (HostContract, AcceptsOnlyMonoToMonoAndStereoToStereo)
{
    using Set = juce::AudioChannelSet;
    const Instance instance;

    // Of the 16 pairs two pass. Equal layouts are not enough: disabled has 0 channels and 5.1 has
    // 6.
    for (const auto& input : { Set::disabled(), Set::mono(), Set::stereo(), Set::create5point1() })
        for (const auto& output : { Set::disabled(), Set::mono(), Set::stereo(), Set::create5point1() })
            EXPECT_EQ (instance.processor.isBusesLayoutSupported ({ { input }, { output } }),
                       input == output && (input.size() == 1 || input.size() == 2))
                << input.size() << " to " << output.size();
}

TEST (HostContract, LatencyFollowsTheOversamplingAtTheNextBlock)
{
    Instance instance;
    instance.prepare();

    // Neighbouring entries differ in latency, so a value left over from the previous round is
    // noticed.
    for (const auto& [index, latency] : { std::pair (1.0f, 3), { 3.0f, 4 }, { 0.0f, 0 }, { 2.0f, 4 } })
    {
        const auto before = instance.processor.getLatencySamples();
        instance.set ({ { "os", index } });
        EXPECT_EQ (instance.processor.getLatencySamples(), before);

        instance.run (Signal (1));
        EXPECT_EQ (instance.processor.getLatencySamples(), latency);
    }
}

} // namespace trevantix::test
