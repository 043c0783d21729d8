#pragma once

#include <juce_core/juce_core.h>

namespace trevantix
{

/** Where the list holds this file or folder, under this name or else under any other; -1 if nowhere. */
int indexOfSameFile (const juce::Array<juce::File>& files, const juce::File& file);

/** Gives the file this content, or returns false and leaves it as it was. */
bool replaceFile (const juce::File& file, const juce::MemoryBlock& content);

} // namespace trevantix
