/*
 * Takes a host through the life of a module. Registration fills a table of channel layouts from a
 * short-lived processor, and both the component query and the factory read that table, so they
 * find nothing before registration or after shutdown. The table has no lock, so these calls must
 * not overlap on different threads.
 */
#include "plugin/aax_stand_in/ProcessorEffect.h"

#include <juce_audio_plugin_client/juce_audio_plugin_client.h>

#include <windows.h>

namespace trevantix::aax_stand_in
{
namespace
{

// Optional, so that JUCE starts in ACFStartup and not while the library is still being loaded.
std::optional<juce::ScopedJuceInitialiser_GUI> juceInitialiser;
std::vector<Component> components;

std::unique_ptr<juce::AudioProcessor> createProcessor()
{
    return juce::createPluginFilterOfType (juce::AudioProcessor::wrapperType_AAX);
}

std::vector<Component> findComponents (const juce::AudioProcessor& processor)
{
    using Set = juce::AudioChannelSet;
    const Set candidates[] { Set::mono(), Set::stereo(), Set::createLCR(), Set::quadraphonic(), Set::create5point1() };
    std::vector<Component> found;

    // Outputs vary fastest. A processor that takes only mono to mono and stereo to stereo gives
    // index 0 with 1 in and 1 out, and index 1 with 2 and 2.
    for (const auto& input : candidates)
        for (const auto& output : candidates)
            if (processor.checkBusesLayoutSupported ({ { input }, { output } }))
                found.push_back ({ .numInputs = input.size(),
                                   .numOutputs = output.size(),
                                   .nativeId = processor.getAAXPluginIDForMainBusConfig (input, output, false),
                                   .audioSuiteId = processor.getAAXPluginIDForMainBusConfig (input, output, true) });

    return found;
}

Effect* createEffect (std::int32_t componentId)
{
    // Each call makes a new processor, owned by the effect, which the caller must end with
    // release().
    for (const auto& component : components)
        if (componentId == component.nativeId || componentId == component.audioSuiteId)
            return new ProcessorEffect (createProcessor(), component);

    return nullptr;
}

} // namespace

std::uint32_t ACFGetSDKVersion()
{
    return 0;
}

void ACFStartup()
{
    juceInitialiser.emplace();
}

void ACFRegisterPlugin (Description& description)
{
    components = findComponents (*createProcessor());

    description = { .effectId = JUCE_STRINGIFY (JucePlugin_AAXIdentifier),
                    .effectName = JucePlugin_Name,
                    .manufacturerName = JucePlugin_Manufacturer,
                    .packageNames = { JucePlugin_Desc, JucePlugin_Name },
                    .packageVersion = JucePlugin_VersionCode,
                    .category = JucePlugin_AAXCategory,
                    .manufacturerId = JucePlugin_AAXManufacturerCode,
                    .productId = JucePlugin_AAXProductId };
}

bool ACFRegisterComponent (int index, Component& component)
{
    // On false the argument is left untouched, so a host can count up from 0 until it gets one.
    if (! juce::isPositiveAndBelow (index, components.size()))
        return false;

    component = components[static_cast<size_t> (index)];
    return true;
}

Factory ACFGetClassFactory()
{
    return createEffect;
}

bool ACFCanUnloadNow()
{
    return ! ProcessorEffect::anyAlive();
}

void ACFShutdown()
{
    // An effect that is still alive keeps JUCE up through its own initialiser.
    components.clear();
    juceInitialiser.reset();
}

} // namespace trevantix::aax_stand_in

// JUCE registers its window classes under this handle, which keeps them apart from those of any other module.
extern "C" BOOL WINAPI DllMain (HINSTANCE instance, DWORD reason, LPVOID)
{
    // Runs before any export can be called, so the handle is set when ACFStartup starts JUCE.
    if (reason == DLL_PROCESS_ATTACH)
        juce::Process::setCurrentModuleInstanceHandle (instance);

    return TRUE;
}
