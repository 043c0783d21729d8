#include "tests/module/BuiltModule.h"

#include <gmock/gmock.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <public.sdk/source/common/memorystream.h>

namespace trevantix::test
{

using namespace Steinberg;

/** Declared as a host with a newer SDK than ours knows it. */
struct IPluginCompatibility : FUnknown
{
    virtual tresult PLUGIN_API getCompatibilityJSON (IBStream*) = 0;
};

// The module's class has the interface's layout but not its C++ type, which the sanitizer would hold against it.
[[gnu::no_sanitize ("vptr")]] static tresult writeCompatibility (void* object, IBStream& json)
{
    return static_cast<IPluginCompatibility*> (object)->getCompatibilityJSON (&json);
}

class Factory : public testing::Test
{
protected:
    IPtr<IPluginFactory2> getFactory()
    {
        const auto entry = reinterpret_cast<GetFactoryProc> (library.getFunction ("GetPluginFactory"));
        return FUnknownPtr<IPluginFactory2> (owned (entry()));
    }

    // Has the module initialised, as a host does before it asks for the factory.
    const host::HostedPlugin plugin = loadModule();
    juce::DynamicLibrary library { moduleBinary().getFullPathName() };
};

// Projects find the plug-in by these IDs, which end in "Manu" and "Yofc".
TEST_F (Factory, PublishesTheMakerAndThreeClasses)
{
    const struct
    {
        const char *id, *category, *subCategories;
    } expected[] {
        { "ABCDEF019182FAEB4D616E75596F6663", "Audio Module Class", "Fx" },
        { "ABCDEF011234ABCD4D616E75596F6663", "Component Controller Class", "Fx" },
        { "ABCDEF01C0DEF00D4D616E75596F6663", "Plugin Compatibility Class", "" },
    };

    const auto factory = getFactory();
    EXPECT_EQ (getFactory(), factory);

    PFactoryInfo maker;
    ASSERT_EQ (factory->getFactoryInfo (&maker), kResultOk);
    EXPECT_STREQ (maker.vendor, "Marrow Peak");
    EXPECT_THAT (maker.url, testing::StartsWith ("https://"));
    EXPECT_STREQ (maker.email, "");
    EXPECT_EQ (maker.flags, PFactoryInfo::kUnicode);
    ASSERT_EQ (factory->countClasses(), std::ssize (expected));

    for (int index = 0; const auto& e : expected)
    {
        SCOPED_TRACE (e.category);
        PClassInfo2 info;
        ASSERT_EQ (factory->getClassInfo2 (index++, &info), kResultOk);

        FUID::String id;
        FUID::fromTUID (info.cid).toString (id);

        EXPECT_STREQ (id, e.id);
        EXPECT_STREQ (info.category, e.category);
        EXPECT_STREQ (info.subCategories, e.subCategories);
        EXPECT_STREQ (info.name, "Trevantix");
        EXPECT_STREQ (info.vendor, "Marrow Peak");
        EXPECT_STREQ (info.version, "2");
        EXPECT_THAT (info.sdkVersion, testing::StartsWith ("VST 3.7."));
        EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
        EXPECT_EQ (info.classFlags, 0u);
    }
}

TEST_F (Factory, TheCompatibilityClassReplacesNoOlderPlugin)
{
    const auto factory = getFactory();
    PClassInfo info;
    ASSERT_EQ (factory->getClassInfo (factory->countClasses() - 1, &info), kResultOk);

    const FUID interfaceId (0x4AFD4B6A, 0x35D7C240, 0xA5C31414, 0xFB7D15E6);
    void* object = nullptr;
    ASSERT_EQ (factory->createInstance (info.cid, interfaceId.toTUID(), &object), kResultOk);

    const auto owner = owned (static_cast<FUnknown*> (object));
    MemoryStream json;
    EXPECT_EQ (writeCompatibility (object, json), kResultOk);
    EXPECT_EQ (std::string (json.getData(), static_cast<size_t> (json.getSize())), "[]");
}

} // namespace trevantix::test
