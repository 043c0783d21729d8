/*
 * Loads the built plug-in as a host would and checks what the host gets from it: parameters,
 * sound, latency, bypass, state, the default preset and the editor. Tests start from a fresh
 * instance made by loadModule(), with settings given as "Name=value". Signals go through play() or
 * direct calls on the instance, and levels are compared with fixed numbers in dB. The two preset
 * tests share the user's Documents folder and therefore clear it before they load anything.
 */
#include "editor/Layout.h"
#include "tests/module/BuiltModule.h"
#include "tests/support/MessageLoop.h"
#include "tools/host/EditorWindow.h"

#include <gtest/gtest.h>

namespace trevantix::test
{
namespace
{

juce::File documents()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

// The values as text, in parameter order, so two instances compare equal when a user would read
// the same settings from both.
std::vector<std::string> shownValues (const host::HostedPlugin& plugin)
{
    std::vector<std::string> values;

    for (const auto* parameter : plugin->getParameters())
        values.push_back (parameter->getCurrentValueAsText().toStdString());

    return values;
}

/** Empties the scratch user's Documents folder of what earlier tests left, and returns the place of the first preset.
 */
juce::File removeDefaultPreset()
{
    // Deleting a folder that does not exist counts as success, so the first run passes too.
    const auto maker = documents().getChildFile ("MarrowPeak");
    EXPECT_TRUE (maker.deleteRecursively());

    return maker.getChildFile ("Presets/Trevantix/Default.vlp");
}

} // namespace

// Projects store automation under these numbers: the 31-bit hash of each ID, and "byps" for the wrapper's bypass.
TEST (Module, PublishesItsParametersInOrderUnderStableIds)
{
    // The hash is 31 times the hash so far plus the next character. "knob1" gives 102203515, and
    // IDs that differ in the last digit are neighbours: "knob5", the Attack, gives 102203519.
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

    // Asking for an index past the end returns null, which ends the loop. An added or missing
    // parameter then shows in the comparison of the two lists.
    for (int index = 0; const auto* parameter = plugin->getHostedParameter (index); ++index)
        published.emplace_back (parameter->getName (64).toStdString(), parameter->getParameterID().getIntValue());

    EXPECT_EQ (published, expected);
    EXPECT_EQ (plugin->getBypassParameter(), plugin->getParameters().getLast());
}

TEST (Module, SoundAndLatencyMatchAnIndependentModel)
{
    // Empty settings stand for the defaults. The expected latency follows the oversampling: 0
    // samples when it is off, 3 at 2x, and 4 at both 4x and 8x.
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
          2, 40, -27.03, 4 },
        { { "Wet/Dry=30", "Threshold=12", "Makeup Gain=-3", "Freq=4", "Lift=2", "transX Power=on", "OverSampling=8x" },
          2, 100, -7.49, 4 },
        // clang-format on
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.settings.joinIntoString (", "));
        // A new instance for each case keeps settings and filter memory from leaking into the next
        // one.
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

    // Compared without a tolerance, since a bypass that ran any arithmetic on the samples could
    // change their last bits.
    EXPECT_EQ (lastChannel (audio), input);
}

TEST (Module, TellsTheHostWhenTheLatencyChangesDuringPlayback)
{
    auto plugin = loadModule();
    // One sample is enough, because the test needs a processed block and not its sound.
    auto audio = onEveryChannel (Signal (1), 2);
    plugin.prepare (48000, 2);
    ASSERT_EQ (plugin->getLatencySamples(), 0);

    // Set after prepare(), so the change arrives while the plug-in is already playing.
    plugin.set ("OverSampling=2x");
    plugin.process (audio);

    // The new latency may reach the host by way of the message loop, which does not run by itself
    // in a test.
    runLoopUntil ([&] { return plugin->getLatencySamples() != 0; });
    EXPECT_EQ (plugin->getLatencySamples(), 3);
}

TEST (Module, ItsStateGivesAnotherInstanceTheSameSettingsAndSound)
{
    auto original = loadModule (everythingChanged);
    juce::MemoryBlock state;
    original->getStateInformation (state);

    auto restored = loadModule();
    // If the two instances already agreed, the comparison below would pass without anything being
    // restored.
    ASSERT_NE (shownValues (restored), shownValues (original));
    restored->setStateInformation (state.getData(), static_cast<int> (state.getSize()));

    const auto input = sine (0.5, 100, 48000, 0.5);
    EXPECT_EQ (shownValues (restored), shownValues (original));
    EXPECT_LT (peakDifferenceDb (play (restored, input), play (original, input)), -100);
}

TEST (Module, TheFirstInstanceWritesTheDefaultPreset)
{
    const auto preset = removeDefaultPreset();
    // The instance is gone at the end of this statement. The preset has to be on disk by then.
    loadModule();

    juce::MemoryBlock content;
    ASSERT_TRUE (preset.loadFileAsData (content));
    EXPECT_TRUE (juce::ValueTree::readFromData (content.getData(), content.getSize()).hasType ("Trevantix"));
}

TEST (Module, WorksWithoutAPresetFolder)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "Windows ignores a folder's read-only attribute";
#endif

    const auto preset = removeDefaultPreset();
    ASSERT_TRUE (documents().createDirectory() && documents().setReadOnly (true));
    auto plugin = loadModule();
    // Made writable again before the checks, so that a failure below does not leave the folder
    // locked for later tests.
    documents().setReadOnly (false);

    EXPECT_FALSE (preset.exists());
    // The same level as the default settings give in the model test: without the folder, the sound
    // must not differ.
    EXPECT_NEAR (rmsDb (tail (play (plugin, sine (0.5, 1000, 48000, 1.0)), 48000, 0.5)), -8.03, 0.05);
}

TEST (Module, TheEditorOpensInTheHostsWindowAgainAndAgain)
{
    if (! host::EditorWindow::hasDisplay())
        GTEST_SKIP() << "There is no display";

    auto plugin = loadModule ({ "Threshold=20", "Ratio=3" });
    const auto before = shownValues (plugin);

    for (int round = 0; round < 3; ++round)
    {
        // The window closes at the end of each round, so the next round has to open the editor
        // anew.
        const host::EditorWindow window (plugin);
        play (plugin, sine (0.5, 1000, 48000, 0.1));
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100); // Lets it paint, and its needles move

        const auto* editor = plugin->getActiveEditor();
        ASSERT_NE (editor, nullptr);
        // The height must follow from the width by the design's proportions, give or take one
        // pixel of rounding.
        EXPECT_NEAR (editor->getWidth() * layout::designHeight / layout::designWidth, editor->getHeight(), 1);
    }

    // Opening, painting and closing the editor must not move a parameter.
    EXPECT_EQ (shownValues (plugin), before);
}

} // namespace trevantix::test
