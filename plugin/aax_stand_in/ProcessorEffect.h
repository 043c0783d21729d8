/*
 * Wraps a processor as an Effect that the host holds by pointer and ends with release(). The
 * destructor is private, so effects must be created with new. A count shared by all effects tells
 * the module when it can be unloaded.
 */
#pragma once

#include "plugin/aax_stand_in/Interface.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace trevantix::aax_stand_in
{

/** Drives a processor as JUCE's own wrappers do. */
class ProcessorEffect final : public Effect
{
public:
    ProcessorEffect (std::unique_ptr<juce::AudioProcessor>, const Component&);

    void prepare (double sampleRate, int maximumBlockSize) override;
    void process (float* const* channels, int numSamples) override;
    int getLatencySamples() const override { return processor->getLatencySamples(); }

    bool setParameter (const char* id, float normalisedValue) override;

    void saveState (StateReceiver, void* context) override;
    void restoreState (const void* data, int size) override { processor->setStateInformation (data, size); }

    void release() override { delete this; }

    static bool anyAlive() noexcept { return numAlive > 0; }

private:
    ~ProcessorEffect();

    static inline std::atomic<int> numAlive { 0 };

    // Declared before the processor, and so destroyed after it: JUCE stays up until the processor
    // is gone.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const std::unique_ptr<juce::AudioProcessor> processor;
    // A copy, since ACFShutdown clears the table it came from.
    const Component component;
    std::atomic<bool> isBypassed { false };

    JUCE_DECLARE_NON_COPYABLE (ProcessorEffect)
};

} // namespace trevantix::aax_stand_in
