#include "processor/GuipluginAudioProcessor.h"

#include <juce_audio_plugin_client/juce_audio_plugin_client.h>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new trevantix::GuipluginAudioProcessor();
}
