/*
 * Wraps a processor in the calls that a host makes, so that tests can set parameters, prepare,
 * play signals and save or restore state in a line each. Parameters go in and out as raw values by
 * ID, while the processor itself is notified with normalised ones. Preparing fixes the channel
 * count and block size that playing a signal relies on. The functions at the end convert between
 * trees and chunks through JUCE alone, which gives tests a view of the state that is independent
 * of the processor.
 */
#pragma once

#include "processor/GuipluginAudioProcessor.h"
#include "tests/support/Signals.h"

#include <map>
#include <string>

namespace trevantix::test
{

/** Raw parameter values by ID. */
using Values = std::map<std::string, float>;

/** Closes an editor as a host must: the processor is told first. */
struct EditorCloser
{
    void operator() (juce::AudioProcessorEditor* editor) const
    {
        // This has to come first, while the editor still exists and can lead to its processor.
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

using OpenEditor = std::unique_ptr<juce::AudioProcessorEditor, EditorCloser>;

/** A processor, with the calls that a host would make of it. */
struct Instance
{
    explicit Instance (const Values& initial = {})
    {
        // Nobody is there to answer a real dialog.
        processor.getPresetManager().showDialog = [] (const auto&)
        {
            return juce::File();
        };

        set (initial);
    }

    // Every ID must exist, because the parameter found is used without a check for null. IDs that
    // are not mentioned keep their values.
    void set (const Values& newValues)
    {
        for (const auto& [id, value] : newValues)
        {
            auto* parameter = tree().getParameter (id);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }
    }

    float get (juce::StringRef id) { return *tree().getRawParameterValue (id); }

    Values values()
    {
        Values result;

        for (auto* parameter : processor.getParameters())
        {
            // The cast is unchecked and relies on each parameter being a ranged one.
            const auto& id = static_cast<juce::RangedAudioParameter*> (parameter)->paramID;
            result[id.toStdString()] = get (id);
        }

        return result;
    }

    void prepare (double sampleRate = 48000, int blockSize = 480, int numChannels = 2)
    {
        // Sets the channel count, rate and block size that the processor reports, which run reads
        // back later.
        processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    /** Plays the signal on every channel, by default in blocks of the prepared size, and returns the last channel. */
    Signal run (const Signal& input, int blockSize = 0)
    {
        // Each output channel gets its own copy of the input, since processing works in place.
        std::vector channels (static_cast<size_t> (processor.getTotalNumOutputChannels()), input);
        // Holds the first and last channel, which covers mono and stereo only. In mono both
        // pointers are the same and the second goes unused.
        float* const pointers[] { channels.front().data(), channels.back().data() };
        const auto length = static_cast<int> (input.size());
        // The step must be above zero or the loop never advances. Before the first preparation the
        // processor's block size is still 0, so the caller has to pass one.
        const auto step = blockSize > 0 ? blockSize : processor.getBlockSize();

        for (int start = 0; start < length; start += step)
        {
            // The block refers to the channel data without copying it, so the output lands in the
            // vectors. The last block is shortened to what remains: 1000 samples in steps of 480
            // give 480, 480 and 40.
            juce::AudioBuffer<float> block (pointers, static_cast<int> (channels.size()), start,
                                            std::min (step, length - start));
            process (block);
        }

        return channels.back();
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return chunk;
    }

    void restore (const juce::MemoryBlock& chunk)
    {
        processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
    }

    juce::AudioProcessorValueTreeState& tree() { return processor.getValueTreeState(); }

    GuipluginAudioProcessor processor;
};

/** Every parameter away from its default. */
inline const Values everythingOn {
    { "knob1", 25.0f }, { "knob2", 3.0f },          { "knob3", 18.0f },          { "knob4", 3.0f },
    { "knob5", 2.0f },  { "knob6", 6.0f },          { "knob7", -2.0f },          { "knob8", 4.0f },
    { "knob9", 1.5f },  { "AutoGain power", 1.0f }, { "sideChain power", 1.0f }, { "transX power", 1.0f },
    { "os", 2.0f }
};

inline juce::MemoryBlock toChunk (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

inline juce::ValueTree toTree (const juce::MemoryBlock& chunk)
{
    return juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());
}

} // namespace trevantix::test
