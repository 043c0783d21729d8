#include "processor/BlockSettings.h"

#include "processor/Parameters.h"

namespace trevantix
{

BlockSettings BlockSettings::read (const juce::AudioProcessorValueTreeState& tree)
{
    const auto raw = [&] (const char* id)
    {
        return tree.getRawParameterValue (id)->load();
    };

    const auto stepIndex = [&] (const parameters::Knob& knob) -> std::optional<int>
    {
        const auto value = raw (knob.id);

        if (value >= knob.minimum && value <= knob.maximum && value == std::floor (value))
            return static_cast<int> (value - knob.minimum);

        return {};
    };

    const auto inputGainDb = raw (parameters::inputGain.id);
    const auto freqIndex = stepIndex (parameters::freq);

    return { .oversamplingIndex = juce::roundToInt (raw (parameters::oversamplingId)),
             .autoGainOn = raw (parameters::autoGain.id) != 0.0f,
             .sideChainOn = raw (parameters::sideChain.id) != 0.0f,
             .transXOn = raw (parameters::transX.id) != 0.0f,
             .dryShare = raw (parameters::wetDry.id) / 100.0f,
             .inputGainDb = inputGainDb,
             .thresholdDb = parameters::thresholdDbFor (raw (parameters::threshold.id), inputGainDb),
             .ratioIndex = stepIndex (parameters::ratio),
             .attackIndex = stepIndex (parameters::attack),
             .releaseIndex = stepIndex (parameters::release),
             .makeupDb = raw (parameters::makeupGain.id),
             .freqRow = freqIndex ? freqRows[static_cast<size_t> (*freqIndex)] : fallbackFreqRow,
             .liftGain = raw (parameters::lift.id) };
}

} // namespace trevantix
