#include "processor/ValueTreeReader.h"

#include <optional>
#include <set>
#include <utility>

namespace trevantix
{
namespace
{

using Bytes = std::span<const char>;

constexpr auto maxDepth = 32;

// JUCE searches a node's properties one by one and keeps all names in a sorted array, so without a limit the time
// would grow with the square of the size.
constexpr std::size_t maxForeignNames = 256;

/** The first byte of a juce::var in a stream. */
enum VarMarker : char
{
    intMarker = 1,
    trueMarker,
    falseMarker,
    doubleMarker,
    stringMarker,
    int64Marker,
    arrayMarker,
    binaryMarker
};

// Each function below consumes the front of the bytes that it is given, and gives nothing if they are damaged.

std::optional<Bytes> take (Bytes& bytes, std::size_t count)
{
    if (count > bytes.size())
        return {};

    return std::exchange (bytes, bytes.subspan (count)).first (count);
}

/** A byte that says how many little-endian bytes follow. Its top bit, the sign, is never set for a count. */
std::optional<std::size_t> readCount (Bytes& bytes)
{
    const auto width = take (bytes, 1);
    const auto digits = width ? take (bytes, static_cast<juce::uint8> (width->front())) : std::nullopt;

    if (! digits || digits->size() > 4)
        return {};

    char padded[4] {};
    std::ranges::copy (*digits, padded);
    return juce::ByteOrder::littleEndianInt (padded);
}

std::optional<std::string_view> readText (Bytes& bytes)
{
    const auto length = static_cast<std::size_t> (std::ranges::find (bytes, '\0') - bytes.begin());
    const auto text = take (bytes, length + 1);

    using Utf8 = juce::CharPointer_UTF8;

    // The second test finds overlong sequences, which JUCE takes as valid but cannot write back.
    if (! text || ! Utf8::isValidString (text->data(), static_cast<int> (length))
        || Utf8::getBytesRequiredFor (Utf8 (text->data())) != length)
        return {};

    return std::string_view (text->data(), length);
}

juce::String toString (std::string_view text)
{
    return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
}

std::optional<juce::var> readVar (Bytes& bytes, int depth);

std::optional<juce::var> readArray (Bytes& bytes, int depth)
{
    const auto count = readCount (bytes);

    if (! count || depth > maxDepth)
        return {};

    juce::Array<juce::var> elements;

    for (std::size_t i = 0; i < *count; ++i)
    {
        auto element = readVar (bytes, depth + 1);

        if (! element)
            return {};

        elements.add (std::move (*element));
    }

    return juce::var (std::move (elements));
}

template <typename Number>
std::optional<juce::var> readNumber (Bytes bytes)
{
    if (bytes.size() != sizeof (Number))
        return {};

    const auto number = juce::ByteOrder::swapIfBigEndian (juce::readUnaligned<Number> (bytes.data()));

    // JUCE casts a NaN to int when it makes text of it, as it does of IDs and names. That is undefined.
    return std::isnan (number) ? juce::var() : juce::var (number);
}

std::optional<juce::var> readVar (Bytes& bytes, int depth)
{
    const auto size = readCount (bytes);
    const auto record = size ? take (bytes, *size) : std::nullopt;

    if (! record)
        return {};

    if (record->empty())
        return juce::var();

    auto payload = record->subspan (1);

    switch (record->front())
    {
        case trueMarker: return juce::var (true);
        case falseMarker: return juce::var (false);
        case intMarker: return readNumber<int> (payload);
        case int64Marker: return readNumber<juce::int64> (payload);
        case doubleMarker: return readNumber<double> (payload);
        case arrayMarker: return readArray (payload, depth);
        case binaryMarker:
            // JUCE compares two empty blocks by passing null to memcmp.
            return payload.empty() ? juce::var() : juce::var (payload.data(), payload.size());
        case stringMarker:
            if (const auto text = readText (payload))
                return juce::var (toString (*text));

            return {};
        default: return juce::var();
    }
}

class TreeReader
{
public:
    TreeReader (Bytes source, std::initializer_list<std::string_view> ownNames) : bytes (source), names (ownNames) {}

    /** Returns false once reading has to stop. The node keeps what was read up to there. */
    bool readNode (juce::ValueTree& node, int depth)
    {
        const auto type = readName();

        if (! type || depth > maxDepth)
            return false;

        node = juce::ValueTree (*type);
        return readProperties (node, depth) && readChildren (node, depth);
    }

private:
    std::optional<juce::Identifier> readName()
    {
        const auto name = readText (bytes);

        if (! name || name->empty())
            return {};

        names.insert (*name);

        if (names.size() > maxNames)
            return {};

        return juce::Identifier (toString (*name));
    }

    bool readProperties (juce::ValueTree& node, int depth)
    {
        const auto count = readCount (bytes);

        for (std::size_t i = 0; count && i < *count; ++i)
        {
            const auto name = readName();
            const auto value = name ? readVar (bytes, depth) : std::nullopt;

            if (! value)
                return false;

            node.setProperty (*name, *value, nullptr);
        }

        return count.has_value();
    }

    bool readChildren (juce::ValueTree& node, int depth)
    {
        const auto count = readCount (bytes);

        for (std::size_t i = 0; count && i < *count; ++i)
        {
            juce::ValueTree child;
            const auto isWhole = readNode (child, depth + 1);

            if (child.isValid())
                node.appendChild (child, nullptr);

            if (! isWhole)
                return false;
        }

        return count.has_value();
    }

    Bytes bytes;
    std::set<std::string_view> names;
    const std::size_t maxNames = names.size() + maxForeignNames;
};

} // namespace

juce::ValueTree readUntrustedTree (std::span<const char> bytes, std::initializer_list<std::string_view> ownNames)
{
    juce::ValueTree root;
    TreeReader (bytes, ownNames).readNode (root, 0);
    return root;
}

} // namespace trevantix
