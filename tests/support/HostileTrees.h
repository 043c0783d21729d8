/*
 * Builds serialised trees byte by byte, including ones that JUCE's own writer would not produce. A
 * tree is a type name ending in zero, a count of properties, the properties, a count of children
 * and the children. The helpers write counts and long or deep structures, and the literals supply
 * the rest.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace trevantix::test
{

using namespace std::string_literals;

inline std::string repeat (const std::string& text, int times)
{
    std::string result;

    while (--times >= 0)
        result += text;

    return result;
}

// Passes the size along, because the bytes contain zeros that would otherwise end the string
// early.
inline std::string bytesOf (const juce::MemoryOutputStream& stream)
{
    return { static_cast<const char*> (stream.getData()), stream.getDataSize() };
}

// Writes a number as JUCE does, with the number of bytes first and then the bytes from the lowest
// up: 1 becomes 1, 1 and 1000 becomes 2, 0xe8, 3.
inline std::string count (int number)
{
    juce::MemoryOutputStream stream;
    stream.writeCompressedInt (number);
    return bytesOf (stream);
}

inline std::string manyDistinctProperties (int number)
{
    auto chunk = "T\0"s + count (number);

    // Each property is its number as a name, the zero that ends it, and a zero length for an empty
    // value. The stream ends there, without a count of children.
    while (--number >= 0)
        chunk += std::to_string (number) + "\0\0"s;

    return chunk;
}

// Each length covers everything inside its level. For a depth of 2 they are 12 and 4: the inner 4
// are the marker, the two bytes of the count and the final zero, which is an empty element. The
// outer 12 add three such bytes and the five of the inner length.
inline std::string deeplyNestedArrays (int depth)
{
    juce::MemoryOutputStream stream;

    // Each level is a length of four bytes, the array marker, and a count of one.
    for (auto length = 8 * depth - 4; length > 0; length -= 8)
    {
        stream << "\4";
        stream.writeInt (length);
        stream << "\7\1\1";
    }

    return "T\0\1\1p\0"s + bytesOf (stream) + '\0';
}

/** Streams that hang, crash or mislead a reader that believes them, each with a name. */
inline std::vector<std::pair<const char*, std::string>> hostileTrees()
{
    const auto huge = count (std::numeric_limits<int>::max());

    return {
        { "nothing", "" },
        { "no root type", "\0Trevantix"s },
        { "2^31 properties", "T\0"s + huge },
        { "2^31 children", "T\0\0"s + huge },
        { "a huge array", "T\0\1\1p\0\1\6\7"s + huge },
        { "a huge binary", "T\0\1\1p\0"s + huge + "\10" },
        { "a negative count", "T\0\0"s + count (-5) },
        { "an overlong zero as the root type", "\xc0\x80\0\0\0"s },
        { "an ID that loosely equals any", "T\0\0\1\1PARAM\0\1\1id\0\1\1\3\0"s },
        { "a NaN as an ID", "T\0\0\1\1PARAM\0\1\1id\0\1\11\4"s + std::string (8, '\xff') + '\0' },
        { "an empty binary, twice", "T\0\1\2"s + repeat ("p\0\1\1\10"s, 2) + '\0' },
        { "deep nesting", repeat ("T\0\0\1\1"s, 200000) },
        { "deeply nested arrays", deeplyNestedArrays (200000) },
        { "many distinct properties", manyDistinctProperties (200000) },
        { "many children", "T\0\0"s + count (50000) + repeat ("T\0\0\0"s, 50000) },
    };
}

} // namespace trevantix::test
