/*
 * Loads a plug-in from a bundle, sets its parameters from text and runs audio through it. Text
 * becomes a position from 0 to 1, and is refused unless the plug-in's own wording of that position
 * matches it. The calls belong in the order set, prepare, process, because settings can change the
 * latency that prepare establishes.
 */
#include "tools/host/HostedPlugin.h"

#include "tools/host/Failure.h"

#include <sstream>

namespace trevantix::host
{
namespace
{

using Parameter = juce::AudioProcessorParameter;

constexpr auto maxTextLength = 128;

juce::File fileToLoad (const juce::File& bundle)
{
#if JUCE_WINDOWS
    // The binary inside the bundle bears the bundle's own name: X.vst3/Contents/x86_64-win/X.vst3.
    return bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
#else
    return bundle;
#endif
}

// The names keep the order of the parameters, so an index into one fits the other. If names
// repeat, the first wins.
Parameter& findParameter (const juce::Array<Parameter*>& parameters, const juce::String& name)
{
    juce::StringArray names;

    for (const auto* parameter : parameters)
        names.add (parameter->getName (maxTextLength));

    if (! names.contains (name, true))
        throw Failure ("There is no parameter " + name.quoted() + ". The names are: " + names.joinIntoString (", "));

    return *parameters[names.indexOf (name, true)];
}

Failure refusal (const Parameter& parameter, const juce::String& text, const juce::String& advice)
{
    return Failure (parameter.getName (maxTextLength) + " cannot be " + text.quoted() + ": " + advice);
}

float positionOfChoice (const Parameter& parameter, const juce::String& text)
{
    const auto positionOf = [&] (int step)
    {
        // Spreads the steps evenly from 0 to 1: of four, step 1 is at 1/3. There must be at least
        // two, or the divisor is zero.
        return static_cast<float> (step) / static_cast<float> (parameter.getNumSteps() - 1);
    };

    juce::StringArray choices;

    for (int step = 0; step < parameter.getNumSteps(); ++step)
        choices.add (parameter.getText (positionOf (step), maxTextLength));

    if (! choices.contains (text, true))
        throw refusal (parameter, text, "the choices are " + choices.joinIntoString (", "));

    return positionOf (choices.indexOf (text, true));
}

/** VST3 tells a host neither a knob's range nor its steps, so this asks what the number would turn into. */
float positionOfNumber (const Parameter& parameter, const juce::String& text)
{
    constexpr auto tolerance = 1.0e-5;

    const auto textAt = [&] (float position)
    {
        return parameter.getText (position, maxTextLength);
    };
    const auto range = "it takes numbers from " + textAt (0.0f) + " to " + textAt (1.0f);

    auto number = 0.0;
    std::istringstream stream (text.toStdString());

    // Reading must use up the whole text, so "18 dB" is refused, and so is an empty value.
    if (! (stream >> number) || ! stream.eof())
        throw refusal (parameter, text, range);

    const auto position = parameter.getValueForText (text);

    // A number that was rounded or limited comes back different: if 18.3 is shown as 18.5, the gap
    // of 0.2 exceeds the tolerance.
    if (std::abs (textAt (position).getDoubleValue() - number) > tolerance)
        throw refusal (parameter, text, range + ", and the nearest is " + textAt (position));

    return position;
}

} // namespace

HostedPlugin::HostedPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, fileToLoad (bundle).getFullPathName());

    // Only the first plug-in in a module is used. If there is none, instance stays null and meets
    // the same failure as a plug-in that cannot be created.
    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions[0], 0.0, blockSize);

    if (instance == nullptr)
        throw Failure (bundle, "cannot be loaded as a VST3 module");
}

void HostedPlugin::set (const juce::String& assignment)
{
    if (! assignment.containsChar ('='))
        throw Failure (assignment.quoted() + " is not of the form Name=value");

    // Only the first = divides, so a value may contain more of them.
    const auto name = assignment.upToFirstOccurrenceOf ("=", false, false).trim();
    const auto text = assignment.fromFirstOccurrenceOf ("=", false, false).trim();

    auto& parameter = findParameter (instance->getParameters(), name);
    parameter.setValue (parameter.isDiscrete() ? positionOfChoice (parameter, text)
                                               : positionOfNumber (parameter, text));

    // JUCE would pass the change on from a timer, too late for the latency that the plug-in reports when it is
    // prepared. Asking for the state passes it on now.
    juce::MemoryBlock ignored;
    instance->getStateInformation (ignored);
}

void HostedPlugin::prepare (double sampleRate, int numChannels)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // The bus layout must not change while the plug-in is prepared.
    instance->releaseResources();

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw Failure (instance->getName() + " takes mono or stereo, not " + juce::String (numChannels) + " channels");

    // JUCE asks for the latency just before it activates the plug-in, so only a second round gets the right answer.
    instance->prepareToPlay (sampleRate, blockSize);
    instance->releaseResources();
    instance->prepareToPlay (sampleRate, blockSize);
}

void HostedPlugin::process (juce::AudioBuffer<float>& audio)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // Refers to the caller's samples instead of copying them, so the result lands in place.
        // The last block takes the remainder: 1000 samples go through as 480, 480 and 40.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));
        juce::MidiBuffer midi;
        instance->processBlock (block, midi);
    }
}

} // namespace trevantix::host
