#pragma once

#include "tests/support/ScratchUser.h"
#include "tests/support/Signals.h"
#include "tools/host/HostedPlugin.h"

namespace trevantix::test
{

inline const BuildProduct builtModule (TREVANTIX_MODULE_PATH);

/** The one library in the bundle. */
inline juce::File moduleBinary()
{
    return juce::File (builtModule.path()).findChildFiles (juce::File::findFiles, true, "*.so;*.vst3").getFirst();
}

inline const juce::StringArray everythingChanged {
    "Wet/Dry=25",         "Input Gain=3",    "Threshold=18",   "Ratio=3",  "Attack=2",
    "Release=6",          "Makeup Gain=-2",  "Freq=4",         "Lift=1.5", "AutoGain Power=on",
    "sideChain Power=on", "transX Power=on", "OverSampling=4x"
};

/** An instance from the built module, with settings such as "Threshold=20". */
inline host::HostedPlugin loadModule (const juce::StringArray& settings = {})
{
    host::HostedPlugin plugin (juce::File (builtModule.path()));

    for (const auto& setting : settings)
        plugin.set (setting);

    return plugin;
}

inline juce::AudioBuffer<float> onEveryChannel (const Signal& signal, int numChannels)
{
    juce::AudioBuffer<float> audio (numChannels, static_cast<int> (signal.size()));

    for (int channel = 0; channel < numChannels; ++channel)
        audio.copyFrom (channel, 0, signal.data(), audio.getNumSamples());

    return audio;
}

inline Signal lastChannel (const juce::AudioBuffer<float>& audio)
{
    const auto* samples = audio.getReadPointer (audio.getNumChannels() - 1);
    return { samples, samples + audio.getNumSamples() };
}

/** Prepares the plug-in for 48 kHz, plays the signal on every channel and returns the last channel. */
inline Signal play (host::HostedPlugin& plugin, const Signal& input, int numChannels = 2)
{
    auto audio = onEveryChannel (input, numChannels);
    plugin.prepare (48000, numChannels);
    plugin.process (audio);
    return lastChannel (audio);
}

} // namespace trevantix::test
