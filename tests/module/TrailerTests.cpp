/*
 * Checks that saved settings survive whatever happens to the trailer that the VST3 wrapper appends
 * to them. The fixture calls getState() and setState() on the plug-in's component itself, so the
 * tests decide on each byte and on the size that the stream claims. restore() is the common path:
 * defaults first, then the chunk under test, then a new save to compare. Where the trailer is
 * damaged the bypass may change, so withoutTrailer() takes it off before the comparison.
 */
#include "tests/module/BuiltModule.h"
#include "tests/support/HostileTrees.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <public.sdk/source/common/memorystream.h>

namespace trevantix::test
{
namespace
{

using namespace Steinberg;

/** What the VST3 wrapper appends to the processor's chunk. Its tree holds the bypass state. */
std::string trailerAround (const std::string& tree)
{
    // Eight bytes, little-endian. They follow the tree, so a reader finds its start by counting
    // back from the closing mark. With the 29-byte trees below, a trailer has 8 + 29 + 8 + 15 = 60
    // bytes.
    juce::MemoryOutputStream length;
    length.writeInt64 (std::ssize (tree));

    return std::string (8, '\0') + tree + bytesOf (length) + "JUCEPrivateData";
}

/** A host's stream that claims a size, which need not be true. */
struct SizedStream final : MemoryStream, ISizeableStream
{
    // The stream works on the string's own memory, so the string must outlive it and cannot be
    // const.
    SizedStream (std::string& bytes, int64 claim) : MemoryStream (bytes.data(), std::ssize (bytes)), claimed (claim) {}

    // Adds the size interface to those that MemoryStream answers for. A caller that asks for it
    // gets the claimed size and not the real one.
    tresult PLUGIN_API queryInterface (const TUID id, void** object) override
    {
        QUERY_INTERFACE (id, object, ISizeableStream::iid, ISizeableStream)
        return MemoryStream::queryInterface (id, object);
    }

    tresult PLUGIN_API getStreamSize (int64& result) override
    {
        result = claimed;
        return kResultOk;
    }

    tresult PLUGIN_API setStreamSize (int64) override { return kNotImplemented; }
    // Both bases declare the reference counting, so it is sent to the one count that MemoryStream
    // keeps.
    uint32 PLUGIN_API addRef() override { return MemoryStream::addRef(); }
    uint32 PLUGIN_API release() override { return MemoryStream::release(); }

    int64 claimed;
};

struct Trailer : testing::Test
{
    // The visitor is called back with the VST3 client while getExtensions() runs. The instance
    // must be a VST3, or the pointer stays null.
    static Vst::IComponent& componentOf (const host::HostedPlugin& instance)
    {
        struct Visitor final : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
            Vst::IComponent* component = nullptr;
        } visitor;

        instance->getExtensions (visitor);
        return *visitor.component;
    }

    static std::string save (const host::HostedPlugin& instance)
    {
        MemoryStream stream;
        componentOf (instance).getState (&stream);
        return { stream.getData(), static_cast<size_t> (stream.getSize()) };
    }

    // The trailers for bypass on and off are equally long, so the cut is right in both states. The
    // chunk must end in a trailer.
    std::string withoutTrailer (const std::string& chunk) const
    {
        return chunk.substr (0, chunk.size() - bypassOff.size());
    }

    /** Goes back to the defaults, restores the chunk, and returns what the plug-in then saves. */
    std::string restore (std::string chunk, int64 claimedSize = 0)
    {
        // Without the defaults in between, a chunk that was silently ignored would leave the
        // settings of the previous call and pass.
        SizedStream first (defaults, 0), second (chunk, claimedSize);
        componentOf (plugin).setState (&first);
        EXPECT_EQ (componentOf (plugin).setState (&second), kResultOk);

        return save (plugin);
    }

    // The s suffix keeps the zero bytes inside the text. A ValueTree stores true as 2 and false as
    // 3, so the two trees differ in a single byte.
    const std::string bypassOn = trailerAround ("JUCEPrivateData\0\1\1Bypass\0\1\1\2\0"s);
    const std::string bypassOff = trailerAround ("JUCEPrivateData\0\1\1Bypass\0\1\1\3\0"s);

    const host::HostedPlugin plugin = loadModule();
    // Members are initialised in this order: saving needs the loaded plug-in, and withoutTrailer()
    // needs bypassOff.
    std::string defaults = save (plugin);

    // Whole steps only, so that a round trip gives the same bytes. Oversampling is the last value in the chunk.
    const std::string settings = withoutTrailer (save (loadModule ({ "Attack=4", "OverSampling=4x" })));
};

} // namespace

TEST_F (Trailer, ASoundOneRestoresTheBypassWhateverSizeTheStreamClaims)
{
    const auto bypassed = settings + bypassOn;
    const auto size = std::ssize (bypassed);
    ASSERT_NE (settings, withoutTrailer (defaults));

    // The true size, one that is too large, none, a negative one and 2 to the power of 40.
    for (const auto claimedSize : std::initializer_list<int64> { size, size + 100, 0, -1, int64 (1) << 40 })
        EXPECT_EQ (restore (bypassed, claimedSize), bypassed) << claimedSize;

    // Here the claim ends before the added text, which must not be taken for part of the chunk.
    EXPECT_EQ (restore (bypassed + "the host's own data", size), bypassed);
    EXPECT_EQ (restore (settings + trailerAround ("JUCEPrivateData\0\1\2New\0\1\1\3Bypass\0\1\1\2\0"s)), bypassed);
    EXPECT_EQ (restore (settings), settings + bypassOff);
}

TEST_F (Trailer, NoChangeToOneOfItsBytesCostsAParameter)
{
    for (size_t position = 0; position < bypassOn.size(); ++position)
    {
        for (int value = 0; value < 256; ++value)
        {
            auto trailer = bypassOn;
            trailer[position] = static_cast<char> (value);

            // Stops at the first failure, since the loops make 60 * 256 = 15360 restores.
            ASSERT_EQ (withoutTrailer (restore (settings + trailer)), settings) << position << " set to " << value;
        }
    }
}

TEST_F (Trailer, NorDoesAHostileTreeInItOrAPieceCutOutOfIt)
{
    for (const auto& [name, tree] : hostileTrees())
        EXPECT_EQ (withoutTrailer (restore (settings + trailerAround (tree))), settings) << name;

    // Starts at 1, because cutting nothing would leave the sound trailer. The rest then follows
    // directly after the last parameter value.
    for (size_t cut = 1; cut < bypassOn.size(); ++cut)
        EXPECT_EQ (withoutTrailer (restore (settings + bypassOn.substr (cut))), settings) << cut << " bytes cut";
}

} // namespace trevantix::test
