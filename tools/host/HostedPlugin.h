#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace trevantix::host
{

/** One instance of a VST3 module's plug-in, reached only through the VST3 interface. Problems throw a Failure. */
class HostedPlugin
{
public:
    static constexpr int blockSize = 480;

    /** Takes the bundle, which is the folder whose name ends in ".vst3". */
    explicit HostedPlugin (const juce::File& bundle);

    /** Takes "Name=value", with a value that the plug-in could show: "Threshold=18", "OverSampling=4x". Case does not
        matter. A value that the parameter would have to round or limit is refused. */
    void set (const juce::String& assignment);

    void prepare (double sampleRate, int numChannels);

    /** Processes audio of any length in place, block by block. */
    void process (juce::AudioBuffer<float>& audio);

    juce::AudioPluginInstance* operator->() const noexcept { return instance.get(); }

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

} // namespace trevantix::host
