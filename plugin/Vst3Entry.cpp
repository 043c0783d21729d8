// JUCE's VST3 wrapper, with a guard against damaged projects and the compatibility class that 7.0.5 lacks. Its classes
// are private to its source, so that is compiled here, its entry point renamed and not exported.

#include <pluginterfaces/base/fplatform.h>

#pragma push_macro("SMTG_EXPORT_SYMBOL")
#undef SMTG_EXPORT_SYMBOL
#define SMTG_EXPORT_SYMBOL
#define GetPluginFactory getJucePluginFactory

#include <juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp>

#undef GetPluginFactory
#pragma pop_macro("SMTG_EXPORT_SYMBOL")

#include "processor/ValueTreeReader.h"

namespace
{

// The wrapper ends a chunk with eight zeros, a tree that holds the bypass state, that tree's length, and this text.
constexpr std::string_view trailerPadding { "\0\0\0\0\0\0\0\0", 8 }, trailerMagic { "JUCEPrivateData" };

/** True if the wrapper would find a trailer here, and it is not one that the wrapper could have written. */
bool hasDamagedTrailer (std::string_view chunk)
{
    constexpr auto lengthSize = sizeof (std::uint64_t);

    if (! chunk.ends_with (trailerMagic) || chunk.size() < lengthSize + trailerMagic.size())
        return false;

    chunk.remove_suffix (lengthSize + trailerMagic.size());
    const auto length = ByteOrder::littleEndianInt64 (chunk.data() + chunk.size());

    if (length > chunk.size() || ! chunk.substr (0, chunk.size() - length).ends_with (trailerPadding))
        return true;

    const auto tree = chunk.substr (chunk.size() - length);
    MemoryOutputStream rewritten;
    trevantix::readUntrustedTree (tree).writeToStream (rewritten);

    return ! rewritten.getMemoryBlock().matches (tree.data(), tree.size());
}

/** Reads a host's stream, with the allowances that the wrapper makes. Empty if there is nothing to restore. */
std::string readChunk (IBStream& stream)
{
    if (stream.seek (0, IBStream::kIBSeekSet) != kResultTrue)
        return {};

    // Some hosts claim a size that is junk, or more than the stream holds.
    constexpr Steinberg::int64 largestCredibleSize = 100 * 1024 * 1024;
    Steinberg::int64 remaining = 0;
    const FUnknownPtr<ISizeableStream> sized (&stream);

    if (getHostType().isFruityLoops() || sized == nullptr || sized->getStreamSize (remaining) != kResultOk
        || remaining <= 0 || remaining >= largestCredibleSize)
        remaining = std::numeric_limits<int>::max() - 1;

    std::string chunk;

    for (char block[4096]; remaining > 0;)
    {
        Steinberg::int32 count = 0;
        const auto status = stream.read (block, static_cast<int> (std::min (remaining, { sizeof (block) })), &count);

        if (count <= 0 || (status != kResultTrue && ! getHostType().isWavelab()))
            break;

        chunk.append (block, static_cast<size_t> (count));
        remaining -= count;
    }

    const auto isCorrupt = getHostType().isAdobeAudition() && chunk.starts_with ("VC2!E");
    return isCorrupt ? std::string() : chunk;
}

/** The wrapper believes its trailer, so that one wrong byte there can crash or hang the host. */
class GuardedComponent final : public JuceVST3Component
{
public:
    using JuceVST3Component::JuceVST3Component;

    tresult PLUGIN_API setState (IBStream* stream) override
    {
        if (stream == nullptr)
            return kInvalidArgument;

        const IPtr<IBStream> keepAlive (stream);
        auto chunk = readChunk (*stream);

        if (chunk.empty())
            return kResultFalse;

        // With one more byte the wrapper sees no trailer, and the processor's reader stops where its tree ends.
        if (hasDamagedTrailer (chunk))
            chunk += '\0';

        loadStateData (chunk.data(), static_cast<int> (chunk.size()));
        return kResultTrue;
    }
};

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

FUnknown* createComponent (Vst::IHostApplication* host)
{
    return static_cast<Vst::IAudioProcessor*> (new GuardedComponent (host));
}

FUnknown* createCompatibility (Vst::IHostApplication*)
{
    return new PluginCompatibility();
}

} // namespace

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    if (globalFactory != nullptr)
    {
        globalFactory->addRef();
        return globalFactory;
    }

    globalFactory = new JucePluginFactory();

    const auto add = [] (const TUID id, const char* category, const char* subCategories, CreateFunction create)
    {
        globalFactory->registerClass ({ id, PClassInfo::kManyInstances, category, JucePlugin_Name, 0, subCategories,
                                        JucePlugin_Manufacturer, JucePlugin_VersionString, kVstVersionString },
                                      create);
    };

    // The ID that later versions of JUCE give this class.
    const TUID compatibilityId =
        INLINE_UID (0xABCDEF01, 0xC0DEF00D, JucePlugin_ManufacturerCode, JucePlugin_PluginCode);

    add (JuceVST3Component::iid, kVstAudioEffectClass, JucePlugin_Vst3Category, createComponent);
    add (JuceVST3EditController::iid, kVstComponentControllerClass, JucePlugin_Vst3Category, createControllerInstance);
    add (compatibilityId, "Plugin Compatibility Class", "", createCompatibility);

    return globalFactory;
}
