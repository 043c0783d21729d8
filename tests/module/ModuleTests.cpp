#include "tests/module/BuiltModule.h"

#include <gmock/gmock.h>

namespace trevantix::test
{
namespace
{

std::vector<std::string> shownValues (const host::HostedPlugin& plugin)
{
    std::vector<std::string> values;

    for (const auto* parameter : plugin->getParameters())
        values.push_back (parameter->getCurrentValueAsText().toStdString());

    return values;
}

} // namespace

// Projects store automation under these numbers: the 31-bit hash of each ID, and "byps" for the wrapper's bypass.
TEST (Module, PublishesItsParametersInOrderUnderStableIds)
{
    const std::vector<std::pair<std::string, int>> expected {
        { "Wet/Dry", 102203515 },
        { "Input Gain", 102203516 },
        { "Threshold", 102203517 },
        { "Ratio", 102203518 },
        { "Attack", 102203519 },
        { "Release", 102203520 },
        { "Makeup Gain", 102203521 },
        { "Freq", 102203522 },
        { "Lift", 102203523 },
        { "AutoGain Power", 1751745619 },
        { "sideChain Power", 749632783 },
        { "transX Power", 634862485 },
        { "OverSampling", 3556 },
        { "Bypass", 0x62797073 },
    };

    const auto plugin = loadModule();
    std::vector<std::pair<std::string, int>> published;

    for (int index = 0; const auto* parameter = plugin->getHostedParameter (index); ++index)
        published.emplace_back (parameter->getName (64).toStdString(), parameter->getParameterID().getIntValue());

    EXPECT_EQ (published, expected);
    EXPECT_EQ (plugin->getBypassParameter(), plugin->getParameters().getLast());
}

TEST (Module, SoundAndLatencyMatchAnIndependentModel)
{
    const struct
    {
        juce::StringArray settings;
        int numChannels;
        double hz, rmsDb;
        int latency;
    } cases[] {
        // clang-format off
        { {}, 2, 1000, -8.03, 0 },
        { { "Threshold=14", "Input Gain=3", "Ratio=4", "Release=6", "AutoGain Power=on", "OverSampling=2x" },
          1, 1000, -10.92, 3 },
        { { "Threshold=20", "Ratio=3", "Attack=5", "Freq=2", "sideChain Power=on", "OverSampling=4x" },
          2, 40, -10.84, 4 },
        { { "Wet/Dry=30", "Threshold=12", "Makeup Gain=-3", "Freq=4", "Lift=2", "transX Power=on", "OverSampling=8x" },
          2, 100, -7.49, 4 },
        // clang-format on
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.settings.joinIntoString (", "));
        auto plugin = loadModule (c.settings);
        const auto output = play (plugin, sine (0.5, c.hz, 48000, 3.0), c.numChannels);

        EXPECT_NEAR (rmsDb (tail (output, 48000, 1.0)), c.rmsDb, 0.05);
        EXPECT_EQ (plugin->getLatencySamples(), c.latency);
    }
}

TEST (Module, BypassPassesTheInputUntouched)
{
    const auto input = sine (0.5, 1000, 48000, 0.01);
    auto plugin = loadModule ({ "Threshold=20" });
    auto audio = onEveryChannel (input, 2);
    juce::MidiBuffer midi;

    plugin.prepare (48000, 2);
    plugin->processBlockBypassed (audio, midi);

    EXPECT_EQ (lastChannel (audio), input);
}

TEST (Module, TellsTheHostWhenTheLatencyChangesDuringPlayback)
{
    auto plugin = loadModule();
    auto audio = onEveryChannel (Signal (1), 2);
    plugin.prepare (48000, 2);
    ASSERT_EQ (plugin->getLatencySamples(), 0);

    plugin.set ("OverSampling=2x");
    plugin.process (audio);

    for (int tries = 0; tries < 500 && plugin->getLatencySamples() == 0; ++tries)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    EXPECT_EQ (plugin->getLatencySamples(), 3);
}

TEST (Module, ItsStateGivesAnotherInstanceTheSameSettingsAndSound)
{
    auto original = loadModule ({ "Wet/Dry=25", "Input Gain=3", "Threshold=18", "Ratio=3", "Attack=2", "Release=6",
                                  "Makeup Gain=-2", "Freq=4", "Lift=1.5", "AutoGain Power=on", "sideChain Power=on",
                                  "transX Power=on", "OverSampling=4x" });
    juce::MemoryBlock state;
    original->getStateInformation (state);

    auto restored = loadModule();
    ASSERT_NE (shownValues (restored), shownValues (original));
    restored->setStateInformation (state.getData(), static_cast<int> (state.getSize()));

    const auto input = sine (0.5, 100, 48000, 0.5);
    EXPECT_EQ (shownValues (restored), shownValues (original));
    EXPECT_LT (peakDifferenceDb (play (restored, input), play (original, input)), -100);
}

} // namespace trevantix::test
