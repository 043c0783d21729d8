/*
 * Stresses one plugin instance from two threads to show that its audio stays finite. An audio
 * thread automates a random parameter and processes a block of noise again and again, while the
 * test's own thread takes 400 random actions: preparing, saving, restoring, opening or closing the
 * editor. A mutex keeps preparing and processing apart, and an atomic block counter tells the test
 * when audio has gone on after an action.
 */
#include "tests/editor/Pictures.h"
#include "tests/presets/PresetFixture.h"

#include <mutex>
#include <thread>

namespace trevantix::test
{

/** A host at its busiest: an audio thread that also automates, and a message thread that does everything else. */
struct Soak : PresetFixture
{
    void playBlock (juce::Random& random)
    {
        const auto& parameters = instance->processor.getParameters();
        parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

        const std::scoped_lock lock (preparing);
        // The length runs from 0 to 699, so empty blocks come up too.
        juce::AudioBuffer<float> buffer (instance->processor.getTotalNumOutputChannels(), random.nextInt (700));
        const auto length = static_cast<size_t> (buffer.getNumSamples());

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            std::generate_n (buffer.getWritePointer (channel), length,
                             [&] { return 2.0f * random.nextFloat() - 1.0f; });

        instance->process (buffer);
        EXPECT_TRUE (isFinite ({ buffer.getReadPointer (0), length }));
        ++numBlocks;
    }

    void prepareAgain (juce::Random& random)
    {
        const std::scoped_lock lock (preparing);
        instance->processor.releaseResources();
        instance->prepare (random.nextBool() ? 44100 : 96000, 1 + random.nextInt (600), 1 + random.nextInt (2));
    }

    void openEditor (juce::Random& random)
    {
        // createEditorIfNeeded returns the editor that is still open, so the old one has to go
        // first.
        editor.reset();
        editor.reset (instance->processor.createEditorIfNeeded());
        editor->setBoundsConstrained ({ 450 + random.nextInt (200), editor->getHeight() });
        snapshot (*editor);
    }

    /** Some hosts do this on a worker thread, while the message loop runs on. */
    void saveAndRestoreInTheBackground()
    {
        std::atomic isDone { false };

        const std::jthread worker (
            [&]
            {
                // save runs before the exchange, so what gets restored is the state saved the time
                // before, and the new one takes its place in chunk.
                for (int i = 0; i < 10; ++i)
                    instance->restore (std::exchange (chunk, instance->save()));

                isDone = true;
            });

        EXPECT_TRUE (runLoopUntil ([&] { return isDone.load(); }));
    }

    std::mutex preparing; // A host never prepares during a block
    std::atomic<int> numBlocks { 0 };
    juce::MemoryBlock chunk;
    OpenEditor editor;
};

TEST_F (Soak, AudioStaysFiniteWhileEverythingElseHappens)
{
    instance->prepare();

    // A failed ASSERT leaves the test early. The thread's destructor then requests a stop and
    // joins, before the fixture goes.
    const std::jthread audioThread (
        [this] (std::stop_token stop)
        {
            for (juce::Random random (1); ! stop.stop_requested(); juce::Thread::sleep (1))
                playBlock (random);
        });

    juce::Random random (2);

    for (int round = 0; round < 400; ++round)
    {
        switch (random.nextInt (6))
        {
            case 0: prepareAgain (random); break;
            case 1: chunk = instance->save(); break;
            // Until the first save this passes an empty block.
            case 2: instance->restore (chunk); break;
            case 3: saveAndRestoreInTheBackground(); break;
            case 4: openEditor (random); break;
            default: editor.reset(); break;
        }

        // A block already under way during the action may count as the first, but the second must
        // have begun after it.
        ASSERT_TRUE (runLoopUntil ([this, target = numBlocks + 2] { return numBlocks >= target; }));
    }
}

} // namespace trevantix::test
