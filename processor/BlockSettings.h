#pragma once

#include "processor/FreqRows.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace trevantix
{

/** The parameters as they stand at the start of a block, in the units of the signal path. */
struct BlockSettings
{
    static BlockSettings read (const juce::AudioProcessorValueTreeState&);

    int oversamplingIndex;
    bool autoGainOn, sideChainOn, transXOn;
    float dryShare; // 0 to 1
    float inputGainDb, thresholdDb;
    std::optional<int> ratioIndex, attackIndex, releaseIndex; // Empty for a knob that stands on none of its steps
    float makeupDb;
    FreqRow freqRow;
    float liftGain;
};

} // namespace trevantix
