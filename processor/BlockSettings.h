#pragma once

#include "processor/FreqRows.h"
#include "processor/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace trevantix
{

/** The parameters as they stand at the start of a block, in the units of the signal path. */
struct BlockSettings
{
    int oversamplingIndex;
    bool autoGainOn, sideChainOn, transXOn;
    float dryShare; // 0 to 1
    float inputGainDb, thresholdDb;
    std::optional<int> ratioIndex, attackIndex, releaseIndex; // Empty for a knob that stands on none of its steps
    float makeupDb;
    FreqRow freqRow;
    float liftGain;
};

/** Finds each parameter's raw value once, so that a block has no need to look it up by its ID. */
class SettingsReader
{
public:
    explicit SettingsReader (const juce::AudioProcessorValueTreeState& source) : tree (source) {}

    BlockSettings read() const noexcept;

private:
    using RawValue = const std::atomic<float>&;

    RawValue find (const char* id) const { return *tree.getRawParameterValue (id); }

    const juce::AudioProcessorValueTreeState& tree;

    RawValue oversampling = find (parameters::oversamplingId);
    RawValue autoGain = find (parameters::autoGain.id);
    RawValue sideChain = find (parameters::sideChain.id);
    RawValue transX = find (parameters::transX.id);
    RawValue wetDry = find (parameters::wetDry.id);
    RawValue inputGain = find (parameters::inputGain.id);
    RawValue threshold = find (parameters::threshold.id);
    RawValue ratio = find (parameters::ratio.id);
    RawValue attack = find (parameters::attack.id);
    RawValue release = find (parameters::release.id);
    RawValue makeupGain = find (parameters::makeupGain.id);
    RawValue freq = find (parameters::freq.id);
    RawValue lift = find (parameters::lift.id);
};

} // namespace trevantix
