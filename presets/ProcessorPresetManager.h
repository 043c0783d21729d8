#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>

namespace trevantix
{

class PresetBox;

/** Saves, loads and deletes preset files, each of which is the processor's state chunk and nothing else.

    Apart from the constructor and noteRestoredChunk, everything runs on the message thread. The dialogs are modal, and
    the host may destroy the caller, or this manager, while one is open. Failures are silent.
*/
class ProcessorPresetManager
{
public:
    // The two properties that presets add to the root of the state.
    static constexpr auto currentPresetKey = "Current_Selected_Preset";
    static constexpr auto presetModifiedKey = "Preset_Has_Been_Modified";

    /** Creates the folder and the Default preset if they are missing, and marks the state as that preset. */
    ProcessorPresetManager (juce::AudioProcessor&, juce::AudioProcessorValueTreeState&, const juce::File& folder,
                            const juce::String& extension);

    /** Saves to the file, or asks for one if it has no path, and then marks the state as that preset.

        Returns the file written. After a cancelled or failed save it has no path, and the state and any older file
        are as they were.
    */
    juce::File savePreset (juce::ValueTree::Listener* listenerToExclude, juce::File file);
    juce::File savePreset (const juce::File& file) { return savePreset (nullptr, file); }

    /** Loads the file, or asks for one if it does not exist, and then binds the box to the new state. The state takes
        the file's name, since a file that was copied or renamed holds another. */
    void loadPreset (juce::File file, PresetBox* box);
    void loadPreset (const juce::File& file) { loadPreset (file, nullptr); }

    /** Loads an entry of presetFiles; -1 loads nothing. */
    void loadPresetAt (int index, PresetBox* box);

    /** Returns true only if there was such a file and it is gone. */
    bool deletePreset (const juce::File& file);

    /** The entry of presetFiles that the state is known to come from: the file last loaded or saved, or else the only
        one with the current name. Where it would have to guess, -1. Call it with stateMutex held. */
    int findCurrentPreset();

    /** The processor calls this, with stateMutex held, just before it replaces its state with the chunk. */
    void noteRestoredChunk (const void* data, size_t size);

    /** Lets a listener of the state tell the marks of a load or a save from any other change. */
    bool isMarkingState() const noexcept { return isMarking; }

    struct Dialog
    {
        juce::String title;
        juce::File initialFile;
        juce::String pattern;
        bool isForSaving;
    };

private:
    juce::AudioProcessor& processor;

public:
    juce::AudioProcessorValueTreeState& valueTreeState;
    const juce::Identifier presetModifiedId { presetModifiedKey };
    const juce::Identifier currentPresetId { currentPresetKey };
    juce::Array<juce::File> presetFiles; // In menu order; the PresetBox fills it
    const juce::File presetFolder;
    const juce::String presetExtension;

    /** Hosts save and restore on any thread, and the parameter tree's own lock is private. This one is held for both,
        and for every other use of the live state or its listeners. Never hold it over a dialog, nor take it in a
        callback from the parameter tree's timer, which holds that other lock. */
    std::recursive_mutex stateMutex;

    /** Shows the system's file dialog and returns the choice, with no path if it was cancelled. Tests replace it. */
    std::function<juce::File (const Dialog&)> showDialog;

private:
    void ensureDefaultPreset();
    void markAsPreset (juce::ValueTree state, const juce::String& name, juce::ValueTree::Listener* listenerToExclude);
    void makeCurrent (const juce::File&, juce::ValueTree::Listener* listenerToExclude);

    // Both return a file with no path if this manager was destroyed meanwhile.
    juce::File askForFile (const juce::String& title, const juce::File& initialFile, bool isForSaving);
    juce::File askWhereToSave();

    // The file last loaded or saved, and the state just after that.
    juce::File lastFile;
    juce::MemoryBlock lastChunk;
    bool isStateFromLastFile = false;
    bool isMarking = false;

    // Seen on two entries, or on a file that is not listed. The one entry left with such a name may be the wrong one.
    juce::StringArray doubtfulNames;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ProcessorPresetManager)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProcessorPresetManager)
};

} // namespace trevantix
