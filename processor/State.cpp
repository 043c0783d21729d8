#include "processor/GuipluginAudioProcessor.h"
#include "processor/ValueTreeReader.h"

namespace trevantix
{
namespace
{

// How juce::AudioProcessorValueTreeState lays out a parameter in its tree.
constexpr auto parameterType = "PARAM";
constexpr auto idProperty = "id";
constexpr auto valueProperty = "value";

bool holdsFiniteNumber (const juce::var& value)
{
    const auto isNumeral =
        value.isString() && value.toString().isNotEmpty() && value.toString().containsOnly ("0123456789+-.eE");
    const auto isNumber = value.isDouble() || value.isInt() || value.isInt64() || value.isBool();

    return (isNumber || isNumeral) && std::isfinite (static_cast<double> (value));
}

/** The value that a parameter is to have after a restore: the stored one, brought into its range and onto its grid,
    or its current one if nothing usable is stored. */
float restoredValue (const juce::var& stored, const juce::RangedAudioParameter& parameter, float current)
{
    if (! holdsFiniteNumber (stored) || static_cast<double> (stored) == current)
        return current;

    const auto range = parameter.getNormalisableRange().getRange();
    const auto value = juce::jlimit<double> (range.getStart(), range.getEnd(), stored);

    return parameter.convertFrom0to1 (parameter.convertTo0to1 (static_cast<float> (value)));
}

/** Makes the tree hold the final value of every parameter. Left to itself, JUCE would reset the missing ones to their
    defaults, let a NaN through, and write its corrections back as if the user had made them. */
void completeParameters (juce::ValueTree& tree, juce::AudioProcessorValueTreeState& parameters)
{
    auto missing = parameters.processor.getParameters();

    for (auto child : tree)
    {
        const auto id = child[idProperty].toString();

        if (auto* parameter = parameters.getParameter (id))
        {
            const auto value = restoredValue (child[valueProperty], *parameter, *parameters.getRawParameterValue (id));
            child.setProperty (valueProperty, value, nullptr);
            missing.removeFirstMatchingValue (parameter);
        }
    }

    for (auto* parameter : missing)
    {
        const auto& id = static_cast<juce::RangedAudioParameter*> (parameter)->paramID;
        const auto current = parameters.getRawParameterValue (id)->load();

        tree.appendChild ({ parameterType, { { idProperty, id }, { valueProperty, current } } }, nullptr);
    }
}

} // namespace

void GuipluginAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    juce::MemoryOutputStream stream (destination, false);

    // The manager is still missing while it writes the Default preset from its constructor.
    const auto lock = presetManager != nullptr ? std::unique_lock (presetManager->stateMutex)
                                               : std::unique_lock<std::recursive_mutex>();

    // The live tree follows the parameters only on a timer; copyState brings it up to date first.
    valueTreeState->copyState().writeToStream (stream);
}

void GuipluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 0)
        return;

    auto tree = readUntrustedTree ({ static_cast<const char*> (data), static_cast<size_t> (sizeInBytes) },
                                   { parameterType, idProperty, valueProperty, ProcessorPresetManager::currentPresetKey,
                                     ProcessorPresetManager::presetModifiedKey });

    if (! tree.isValid())
        return;

    const std::scoped_lock lock (presetManager->stateMutex);
    completeParameters (tree, *valueTreeState);
    presetManager->noteRestoredChunk (data, static_cast<size_t> (sizeInBytes));
    valueTreeState->replaceState (tree);
}

} // namespace trevantix
