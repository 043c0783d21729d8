/*
 * Checks how the processor saves its state and what it accepts when restoring one, from its own
 * chunks through foreign, truncated and hostile ones to randomly damaged ones. Chunks are built or
 * examined with JUCE's own tree functions and passed through an instance, whose parameter values
 * are then compared. Where a value has to survive, the instance starts from everythingOn, so that
 * a silent return to the defaults would show. Two tests call the tree reader directly, without a
 * processor.
 */
#include "processor/ValueTreeReader.h"
#include "tests/support/HostileTrees.h"
#include "tests/support/Instance.h"

#include <gtest/gtest.h>

namespace trevantix::test
{
namespace
{

// Builds a child in the form in which the processor stores one parameter, as the first test
// confirms for "knob4".
juce::ValueTree storedParameter (const char* id, const juce::var& value)
{
    return { "PARAM", { { "id", id }, { "value", value } } };
}

} // namespace

TEST (State, TheChunkIsTheBareTreeWithTheValuesOfThatVeryMoment)
{
    Instance source (everythingOn), target;
    // The block starts with 5000 zero bytes, so saving has to replace the content and size; any
    // leftover would break the byte comparison below.
    juce::MemoryBlock chunk (5000, true);
    source.processor.getStateInformation (chunk);

    const auto tree = toTree (chunk);
    // Writing the parsed tree again gives the same bytes, which leaves no room for a header before
    // it or padding after it.
    EXPECT_EQ (toChunk (tree), chunk);
    EXPECT_TRUE (tree.hasType ("Trevantix"));
    EXPECT_EQ (tree.getNumChildren(), 13);
    EXPECT_TRUE (tree.getChildWithProperty ("id", "knob4").isEquivalentTo (storedParameter ("knob4", 3.0)));

    target.restore (chunk);
    EXPECT_EQ (target.values(), source.values());
    EXPECT_EQ (target.save(), chunk);
}

TEST (State, AForeignTreeIsTakenAndTheParametersThatItLacksKeepTheirValues)
{
    Instance instance (everythingOn);
    auto expected = instance.values();
    // Only "knob5" is in the foreign tree, so it moves from 2 to 5 while the other twelve stay.
    expected["knob5"] = 5.0f;

    instance.restore (toChunk ({ "Other", { { "note", "kept" } }, { storedParameter ("knob5", 5) } }));
    EXPECT_EQ (instance.values(), expected);

    const auto saved = toTree (instance.save());
    EXPECT_TRUE (saved.hasType ("Other"));
    EXPECT_EQ (saved["note"].toString(), "kept");
    // The restored tree had one child; the save holds all 13 parameters and still keeps the
    // foreign type and property.
    EXPECT_EQ (saved.getNumChildren(), 13);
}

TEST (State, AStoredValueIsLimitedToItsGridOrIgnored)
{
    // The starting value differs from every limited result below, so a value that was ignored
    // cannot be mistaken for one that was limited.
    constexpr auto current = 3.0f;

    const std::pair<juce::var, float> cases[] { { 2.4, 2.0f },
                                                { "5", 5.0f },
                                                { 1.0e300, 6.0f },
                                                { -7, 1.0f },
                                                { std::nan (""), current },
                                                { std::numeric_limits<double>::infinity(), current },
                                                { "fast", current },
                                                { juce::var(), current } };

    for (const auto& [stored, expected] : cases)
    {
        Instance instance ({ { "knob5", current } });
        instance.restore (toChunk ({ "Trevantix", {}, { storedParameter ("knob5", stored) } }));

        EXPECT_EQ (instance.get ("knob5"), expected) << stored.toString();
    }
}

TEST (State, ATruncatedChunkGivesExactlyTheParametersThatItHoldsWhole)
{
    Instance source (everythingOn), target;
    const auto chunk = source.save(), defaults = target.save();
    const auto stored = source.values(), before = target.values();
    const std::string_view bytes (static_cast<const char*> (chunk.getData()), chunk.getSize());

    for (size_t length = 0; length <= bytes.size(); ++length)
    {
        // The defaults are restored first, so that parameters taken from the previous length
        // cannot pass for ones read from this chunk.
        target.restore (defaults);
        target.restore ({ bytes.data(), length });

        for (const auto& [id, value] : target.values())
        {
            // These bytes come just before a stored number: the end of the ID, the property name,
            // a length of 9 written as one byte, and the marker for a double. The 9 covers the
            // marker and the eight bytes of the number.
            const auto lead = id + "\0value\0\1\11\4"s;
            // A parameter counts as stored only if all eight bytes of its number lie within the
            // cut. One byte less and the default has to remain.
            const auto isWhole = length >= bytes.find (lead) + lead.size() + sizeof (double);

            ASSERT_NEAR (value, (isWhole ? stored : before).at (id), 1e-4) << id << " at length " << length;
        }
    }
}

TEST (State, HostileChunksAreReadQuicklyAndHarmNeitherTheParametersNorLaterSaves)
{
    for (const auto& [name, chunk] : hostileTrees())
    {
        Instance instance (everythingOn);
        const auto before = instance.values();
        const auto startMs = juce::Time::getMillisecondCounterHiRes();

        instance.restore ({ chunk.data(), chunk.size() });

        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - startMs, 10000) << name;
        EXPECT_EQ (instance.values(), before) << name;

        // Saves after the hostile chunk and loads that into an instance with default values, so
        // anything harmful kept from the chunk would show up here.
        Instance next;
        next.restore (instance.save());
        EXPECT_EQ (next.values(), before) << name;
    }
}

// Without this limit the time grows with the square of the size, which a clock tells only unreliably.
TEST (State, TheReaderStopsAt256ForeignNames)
{
    EXPECT_EQ (readUntrustedTree (manyDistinctProperties (1000), { "T" }).getNumProperties(), 256);
}

TEST (State, TheReaderReadsEveryKindOfValueThatJuceWrites)
{
    // Some values are chosen for their size: 1 << 40 needs more than 32 bits, and the 300 bytes of
    // the binary need a length of two bytes. The nested array and the grandchild make the reader
    // call itself.
    const juce::ValueTree tree { "Root",
                                 { { "int", -70000 },
                                   { "int64", juce::int64 (1) << 40 },
                                   { "double", 0.1 },
                                   { "true", true },
                                   { "false", false },
                                   { "text", juce::String::fromUTF8 ("Caf\xc3\xa9") },
                                   { "empty", "" },
                                   { "array", juce::JSON::parse (R"([1, ["two", 3.5]])") },
                                   { "binary", juce::MemoryBlock (300, true) },
                                   { "void", juce::var() } },
                                 { { "Child", {}, { juce::ValueTree ("Grandchild") } } } };

    const auto chunk = toChunk (tree);
    // Comparing the rewritten bytes also catches a changed type or order, which a comparison of
    // values might let pass.
    EXPECT_EQ (toChunk (readUntrustedTree ({ chunk.begin(), chunk.end() })), chunk);
}

TEST (State, MutatedChunksLeaveTheOutputFinite)
{
    // One instance serves all rounds, so parameters and audio state altered by one damaged chunk
    // carry over into the next.
    Instance instance (everythingOn);
    instance.prepare (48000, 32);

    const auto good = instance.save();
    // The signal is 32 samples long, exactly one prepared block per round.
    const auto input = sine (0.5, 1500, 48000, 32 / 48000.0);
    juce::Random random (1);

    for (int round = 0; round < 4000; ++round)
    {
        auto chunk = good;

        for (auto mutations = 1 + random.nextInt (4); mutations > 0; --mutations)
        {
            // A run of 0xff turns a number into a NaN and a count into a huge one.
            const auto position = random.nextInt (static_cast<int> (chunk.getSize()) - 1);

            if (random.nextBool())
                chunk[position] = static_cast<char> (random.nextInt (256));
            else
                chunk[position] = chunk[position + 1] = '\xff';
        }

        instance.restore (chunk);
        ASSERT_TRUE (isFinite (instance.run (input))) << "round " << round;
    }
}

} // namespace trevantix::test
