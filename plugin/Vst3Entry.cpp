// JUCE's VST3 wrapper, with the compatibility class that its factory lacks in 7.0.5. The factory is private to the
// wrapper's source, so that is compiled here, its entry point renamed and not exported.

#include <pluginterfaces/base/fplatform.h>

#pragma push_macro("SMTG_EXPORT_SYMBOL")
#undef SMTG_EXPORT_SYMBOL
#define SMTG_EXPORT_SYMBOL
#define GetPluginFactory getJucePluginFactory

#include <juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp>

#undef GetPluginFactory
#pragma pop_macro("SMTG_EXPORT_SYMBOL")

namespace
{

/** Tells a host which older plug-ins this one replaces: none. The interface is newer than JUCE's copy of the SDK. */
class PluginCompatibility final : public FUnknown
{
public:
    static inline const FUID iid { 0x4AFD4B6A, 0x35D7C240, 0xA5C31414, 0xFB7D15E6 };

    JUCE_DECLARE_VST3_COM_REF_METHODS

    tresult PLUGIN_API queryInterface (const TUID target, void** object) override
    {
        return testForMultiple (*this, target, UniqueBase<PluginCompatibility> {}, UniqueBase<FUnknown> {})
            .extract (object);
    }

    // Hosts call this by its slot, so it must stay the first virtual function after those of FUnknown.
    virtual tresult PLUGIN_API getCompatibilityJSON (IBStream* stream)
    {
        char emptyList[] { '[', ']' };
        return stream != nullptr ? stream->write (emptyList, sizeof (emptyList)) : kInvalidArgument;
    }

private:
    std::atomic<int> refCount { 1 };
};

void registerCompatibilityClass (JucePluginFactory& factory)
{
    // The ID that later versions of JUCE give this class.
    const TUID classId = INLINE_UID (0xABCDEF01, 0xC0DEF00D, JucePlugin_ManufacturerCode, JucePlugin_PluginCode);

    const PClassInfo2 info (classId, PClassInfo::kManyInstances, "Plugin Compatibility Class", JucePlugin_Name, 0, "",
                            JucePlugin_Manufacturer, JucePlugin_VersionString, kVstVersionString);

    factory.registerClass (info, [] (Vst::IHostApplication*) -> FUnknown* { return new PluginCompatibility(); });
}

} // namespace

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    const auto isNew = globalFactory == nullptr;
    auto* factory = getJucePluginFactory();

    if (isNew)
        registerCompatibilityClass (*globalFactory);

    return factory;
}
