#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <span>
#include <string_view>

namespace trevantix
{

/** Reads what juce::ValueTree::writeToStream wrote, without trusting it.

    ValueTree::readFromData believes every count and length, so a few damaged bytes can hang it, exhaust the memory or
    overflow the stack. This reader stops at the first thing that is cut short, malformed or beyond its limits, and
    returns all that it read whole up to there. The tree is invalid if not even the root's type could be read.

    One limit is on the number of different names. The caller's own are exempt, so that a tree which is at the limit
    still reads whole after the caller has added to it.
*/
juce::ValueTree readUntrustedTree (std::span<const char> bytes, std::initializer_list<std::string_view> ownNames = {});

} // namespace trevantix
