/*
 * Turns the raw atomic parameter values into one plain snapshot, so that a block works from fixed
 * numbers while the host goes on moving the knobs. Stepped knobs become zero-based indices.
 */
#include "processor/BlockSettings.h"

namespace trevantix
{
namespace
{

std::optional<int> stepIndex (float value, const parameters::Knob& knob) noexcept
{
    // A ratio knob at 3, with a minimum of 1, gives index 2; 2.5, 5 or a NaN fails a comparison
    // and gives an empty result.
    if (value >= knob.minimum && value <= knob.maximum && value == std::floor (value))
        return static_cast<int> (value - knob.minimum);

    return {};
}

} // namespace

BlockSettings SettingsReader::read() const noexcept
{
    // Loaded once because the threshold is derived from it too: both fields then agree even if the
    // knob moves during the read.
    const auto inputGainDb = inputGain.load();
    const auto freqIndex = stepIndex (freq, parameters::freq);

    return { .oversamplingIndex = juce::roundToInt (oversampling.load()),
             .autoGainOn = autoGain != 0.0f,
             .sideChainOn = sideChain != 0.0f,
             .transXOn = transX != 0.0f,
             .dryShare = wetDry / 100.0f,
             .inputGainDb = inputGainDb,
             .thresholdDb = parameters::thresholdDbFor (threshold, inputGainDb),
             .ratioIndex = stepIndex (ratio, parameters::ratio),
             .attackIndex = stepIndex (attack, parameters::attack),
             .releaseIndex = stepIndex (release, parameters::release),
             .makeupDb = makeupGain,
             .freqRow = freqIndex ? freqRows[static_cast<size_t> (*freqIndex)] : fallbackFreqRow,
             .liftGain = lift };
}

} // namespace trevantix
