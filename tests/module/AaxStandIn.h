#pragma once

#include "plugin/aax_stand_in/Interface.h"
#include "tests/module/BuiltModule.h"
#include "tools/host/Failure.h"

namespace trevantix::test
{

namespace aax = aax_stand_in;

/** An effect of the stand-in module. */
class AaxEffect
{
public:
    AaxEffect (aax::Factory create, const aax::Component& component)
        : effect (create (component.nativeId), std::mem_fn (&aax::Effect::release)),
          numChannels (component.numOutputs)
    {
    }

    /** Prepares the effect for 48 kHz, plays the signal on every channel and returns the last channel. */
    Signal play (const Signal& input)
    {
        constexpr auto blockSize = host::HostedPlugin::blockSize;
        auto audio = onEveryChannel (input, numChannels);
        effect->prepare (48000, blockSize);

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            float* const channels[] { audio.getWritePointer (0, start),
                                      audio.getWritePointer (numChannels - 1, start) };
            effect->process (channels, std::min (blockSize, audio.getNumSamples() - start));
        }

        return lastChannel (audio);
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock chunk;
        effect->saveState ([] (void* block, const void* data, size_t size)
                           { static_cast<juce::MemoryBlock*> (block)->append (data, size); },
                           &chunk);
        return chunk;
    }

    void restore (const juce::MemoryBlock& chunk)
    {
        effect->restoreState (chunk.getData(), static_cast<int> (chunk.getSize()));
    }

    aax::Effect* operator->() const noexcept { return effect.get(); }

private:
    std::shared_ptr<aax::Effect> effect;
    int numChannels;
};

#define TREVANTIX_EXPORTED(name) reinterpret_cast<decltype (&aax::name)> (library.getFunction (#name))

/** The stand-in module, loaded from its file, started and described. */
class AaxModule
{
public:
    static juce::File file() { return juce::File (builtFile.path()); }

    AaxModule()
    {
        if (! library.open (file().getFullPathName()))
            throw host::Failure (file(), "cannot be loaded");

        TREVANTIX_EXPORTED (ACFStartup)();
        TREVANTIX_EXPORTED (ACFRegisterPlugin) (description);

        for (aax::Component next;
             TREVANTIX_EXPORTED (ACFRegisterComponent) (static_cast<int> (components.size()), next);)
            components.push_back (next);
    }

    ~AaxModule() { TREVANTIX_EXPORTED (ACFShutdown)(); }

    aax::Factory factory() { return TREVANTIX_EXPORTED (ACFGetClassFactory)(); }
    bool canUnload() { return TREVANTIX_EXPORTED (ACFCanUnloadNow)(); }

    AaxEffect createEffect (int numChannels = 2)
    {
        return { factory(), *std::ranges::find (components, numChannels, &aax::Component::numOutputs) };
    }

    aax::Description description {};
    std::vector<aax::Component> components;

private:
    static inline const BuildProduct builtFile { TREVANTIX_AAX_STAND_IN_PATH };
    juce::DynamicLibrary library;
};

#undef TREVANTIX_EXPORTED

} // namespace trevantix::test
