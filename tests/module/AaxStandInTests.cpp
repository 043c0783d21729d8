#include "tests/module/AaxStandIn.h"

#include <gmock/gmock.h>

namespace trevantix::test
{
namespace
{

const auto input = sine (0.5, 100, 48000, 0.5);

/** Gives the effect the VST3 instance's settings one by one, with no state chunk involved. */
void copySettings (const host::HostedPlugin& source, AaxEffect& effect)
{
    const auto ids = { "knob1", "knob2", "knob3",          "knob4",           "knob5",        "knob6", "knob7",
                       "knob8", "knob9", "AutoGain power", "sideChain power", "transX power", "os",    aax::bypassId };

    for (int index = 0; const auto* id : ids)
        EXPECT_TRUE (effect->setParameter (id, source->getParameters()[index++]->getValue())) << id;
}

// JUCE's host keeps the module's own chunk in an XML envelope.
juce::MemoryBlock save (const host::HostedPlugin& plugin)
{
    juce::MemoryBlock envelope, chunk;
    plugin->getStateInformation (envelope);

    const auto xml = juce::AudioProcessor::getXmlFromBinary (envelope.getData(), static_cast<int> (envelope.getSize()));
    chunk.fromBase64Encoding (xml->getChildElementAllSubText ("IComponent", {}));
    return chunk;
}

void restore (const host::HostedPlugin& plugin, const juce::MemoryBlock& chunk)
{
    juce::XmlElement xml ("VST3PluginState");
    xml.createNewChildElement ("IComponent")->addTextElement (chunk.toBase64Encoding());

    juce::MemoryBlock envelope;
    juce::AudioProcessor::copyXmlToBinary (xml, envelope);
    plugin->setStateInformation (envelope.getData(), static_cast<int> (envelope.getSize()));
}

/** The Default preset that the action writes when there is none. */
juce::MemoryBlock presetWrittenBy (const std::function<void()>& action)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                          .getChildFile ("MarrowPeak/Presets/Trevantix/Default.vlp");
    EXPECT_TRUE (file.deleteFile());
    action();

    juce::MemoryBlock content;
    EXPECT_TRUE (file.loadFileAsData (content));
    return content;
}

} // namespace

TEST (AaxStandIn, DescribesTheEffectInMonoAndStereo)
{
    using juce::ByteOrder;
    using testing::FieldsAre;

    const AaxModule module;

    EXPECT_STREQ (module.description.effectId, "com.MarrowPeak.Trevantix");
    EXPECT_STREQ (module.description.effectName, "Trevantix");
    EXPECT_STREQ (module.description.manufacturerName, "Marrow Peak");
    EXPECT_THAT (module.description.packageNames, testing::Each (testing::StrEq ("Trevantix")));
    EXPECT_EQ (module.description.packageVersion, 0x20000u);
    EXPECT_EQ (module.description.category, 2u);
    EXPECT_EQ (module.description.manufacturerId, ByteOrder::bigEndianInt ("Manu"));
    EXPECT_EQ (module.description.productId, ByteOrder::bigEndianInt ("Yofc"));

    EXPECT_THAT (
        module.components,
        testing::ElementsAre (FieldsAre (1, 1, ByteOrder::bigEndianInt ("jcbb"), ByteOrder::bigEndianInt ("jybb")),
                              FieldsAre (2, 2, ByteOrder::bigEndianInt ("jccc"), ByteOrder::bigEndianInt ("jycc"))));
}

TEST (AaxStandIn, RefusesUnknownIdsAndStaysLoadedWhileAnEffectLives)
{
    AaxModule module;
    EXPECT_EQ (module.factory() (0), nullptr);

    {
        const auto effect = module.createEffect();
        EXPECT_FALSE (effect->setParameter ("knob10", 1.0f));
        EXPECT_FALSE (module.canUnload());
    }

    EXPECT_TRUE (module.canUnload());
}

TEST (BothModules, GiveTheSameSamplesAndLatencyForTheSameSettings)
{
    AaxModule module;

    for (const auto& settings : { juce::StringArray(), everythingChanged })
    {
        for (const auto numChannels : { 1, 2 })
        {
            SCOPED_TRACE (settings.joinIntoString (", ") + " on " + juce::String (numChannels) + " channels");
            auto vst3 = loadModule (settings);
            auto effect = module.createEffect (numChannels);
            copySettings (vst3, effect);

            EXPECT_EQ (effect.play (input), play (vst3, input, numChannels));
            EXPECT_EQ (effect->getLatencySamples(), vst3->getLatencySamples());

            effect->setParameter (aax::bypassId, 1.0f);
            EXPECT_EQ (effect.play (input), input);
        }
    }
}

TEST (BothModules, RestoreEachOthersStateChunks)
{
    AaxModule module;
    auto vst3 = loadModule (everythingChanged), restoredVst3 = loadModule();
    auto effect = module.createEffect(), restoredEffect = module.createEffect();
    copySettings (vst3, effect);

    restoredEffect.restore (save (vst3));
    restore (restoredVst3, effect.save());

    const auto expected = play (vst3, input);
    EXPECT_LT (peakDifferenceDb (restoredEffect.play (input), expected), -100);
    EXPECT_LT (peakDifferenceDb (play (restoredVst3, input), expected), -100);
}

TEST (BothModules, LoadEachOthersPresetFiles)
{
    // Describing the effect is enough, because it constructs a processor.
    const auto fromAax = presetWrittenBy ([] { AaxModule(); });
    const auto fromVst3 = presetWrittenBy ([] { loadModule(); });
    EXPECT_EQ (fromAax, fromVst3);

    AaxModule module;
    auto vst3 = loadModule (everythingChanged), untouched = loadModule();
    auto effect = module.createEffect();
    copySettings (vst3, effect);

    effect.restore (fromVst3);
    restore (vst3, fromAax);

    const auto expected = play (untouched, input);
    EXPECT_LT (peakDifferenceDb (effect.play (input), expected), -100);
    EXPECT_LT (peakDifferenceDb (play (vst3, input), expected), -100);
}

} // namespace trevantix::test
