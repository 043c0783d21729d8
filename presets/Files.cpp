#include "presets/Files.h"

#include <filesystem>
#include <utility>

namespace trevantix
{
namespace
{

std::filesystem::path pathOf (const juce::File& file)
{
    return reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8());
}

bool writeNewFile (const juce::File& file, const juce::MemoryBlock& content)
{
    {
        juce::FileOutputStream stream (file);

        if (stream.failedToOpen() || ! stream.write (content.getData(), content.getSize()))
            return false;

        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    // A full disk can cut a write short without the stream noticing.
    return std::cmp_equal (file.getSize(), content.getSize());
}

} // namespace

int indexOfSameFile (const juce::Array<juce::File>& files, const juce::File& file)
{
    if (const auto index = files.indexOf (file); index != -1)
        return index;

    for (int i = 0; i < files.size(); ++i)
        if (std::error_code ignored; std::filesystem::equivalent (pathOf (files[i]), pathOf (file), ignored))
            return i;

    return -1;
}

// Not juce::TemporaryFile: it makes its name from the target's, which can give one that is too long or lies elsewhere,
// and where it cannot rename it deletes the target and copies.
bool replaceFile (const juce::File& file, const juce::MemoryBlock& content)
{
    const auto temporary = file.getSiblingFile (juce::String::toHexString (juce::Random().nextInt()) + ".tmp");

    if (writeNewFile (temporary, content))
    {
        std::error_code error;
        std::filesystem::rename (pathOf (temporary), pathOf (file), error);

        if (! error)
            return true;
    }

    temporary.deleteFile();
    return false;
}

} // namespace trevantix
