/*
 * Passes a host's calls on to one processor, with the channel layout fixed at construction.
 * prepare must come before process, since it gives the processor its channel counts, sample rate
 * and block size. The bypass switch is held here, outside the processor, and picks the callback
 * for each block.
 */
#include "plugin/aax_stand_in/ProcessorEffect.h"

namespace trevantix::aax_stand_in
{

ProcessorEffect::ProcessorEffect (std::unique_ptr<juce::AudioProcessor> processorToOwn, const Component& layout)
    : processor (std::move (processorToOwn)),
      component (layout)
{
    ++numAlive;
}

ProcessorEffect::~ProcessorEffect()
{
    processor->releaseResources();
    --numAlive;
}

void ProcessorEffect::prepare (double sampleRate, int maximumBlockSize)
{
    processor->setPlayConfigDetails (component.numInputs, component.numOutputs, sampleRate, maximumBlockSize);
    processor->prepareToPlay (sampleRate, maximumBlockSize);
}

void ProcessorEffect::process (float* const* channels, int numSamples)
{
    // Refers to the caller's channels without copying, so the output replaces the input. One in
    // and two out needs max (1, 2) = 2 pointers.
    juce::AudioBuffer<float> buffer (channels, std::max (component.numInputs, component.numOutputs), numSamples);
    juce::MidiBuffer midi;

    if (isBypassed)
        processor->processBlockBypassed (buffer, midi);
    else
        processor->processBlock (buffer, midi);
}

bool ProcessorEffect::setParameter (const char* id, float normalisedValue)
{
    // Checked first, so this ID never reaches the processor. 0.5 turns bypass on, 0.49 off.
    if (std::string_view (id) == bypassId)
    {
        isBypassed = normalisedValue >= 0.5f;
        return true;
    }

    for (auto* parameter : processor->getParameters())
    {
        if (static_cast<juce::RangedAudioParameter*> (parameter)->paramID == id)
        {
            parameter->setValueNotifyingHost (normalisedValue);
            return true;
        }
    }

    return false;
}

void ProcessorEffect::saveState (StateReceiver receive, void* context)
{
    // The chunk dies with this call, so the receiver must copy what it keeps.
    juce::MemoryBlock chunk;
    processor->getStateInformation (chunk);
    receive (context, chunk.getData(), chunk.getSize());
}

} // namespace trevantix::aax_stand_in
