#include "presets/ProcessorPresetManager.h"

#include "presets/Files.h"
#include "presets/PresetBox.h"

namespace trevantix
{
namespace
{

constexpr auto defaultPresetName = "Default";

juce::File showSystemDialog (const ProcessorPresetManager::Dialog& dialog)
{
    constexpr auto warnAboutOverwriting = true;
    juce::FileChooser chooser (dialog.title, dialog.initialFile, dialog.pattern);

    const auto isConfirmed =
        dialog.isForSaving ? chooser.browseForFileToSave (warnAboutOverwriting) : chooser.browseForFileToOpen();

    return isConfirmed ? chooser.getResult() : juce::File();
}

} // namespace

ProcessorPresetManager::ProcessorPresetManager (juce::AudioProcessor& owner, juce::AudioProcessorValueTreeState& tree,
                                                const juce::File& folder, const juce::String& extension)
    : processor (owner),
      valueTreeState (tree),
      presetFolder (folder),
      presetExtension (extension),
      showDialog (showSystemDialog)
{
    presetFolder.createDirectory();
    markAsPreset (valueTreeState.state, defaultPresetName, nullptr);
    ensureDefaultPreset();
}

void ProcessorPresetManager::ensureDefaultPreset()
{
    const auto file = presetFolder.getChildFile (defaultPresetName + presetExtension);

    if (! file.existsAsFile())
        savePreset (nullptr, file);
}

void ProcessorPresetManager::markAsPreset (juce::ValueTree state, const juce::String& name,
                                           juce::ValueTree::Listener* listenerToExclude)
{
    state.setPropertyExcludingListener (listenerToExclude, currentPresetId, name, nullptr);
    state.setPropertyExcludingListener (listenerToExclude, presetModifiedId, false, nullptr);
}

juce::File ProcessorPresetManager::savePreset (juce::ValueTree::Listener* listenerToExclude, juce::File file)
{
    if (file == juce::File())
        file = askWhereToSave();

    if (file == juce::File() || file.isDirectory())
        return {};

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);

    // The file gets the marks first. The live state gets them only once the file is safe.
    const auto preset = juce::ValueTree::readFromData (chunk.getData(), chunk.getSize());
    markAsPreset (preset, file.getFileNameWithoutExtension(), nullptr);

    juce::MemoryOutputStream bytes;
    preset.writeToStream (bytes);

    if (! replaceFile (file, bytes.getMemoryBlock()))
        return {};

    makeCurrent (file, listenerToExclude);
    return file;
}

void ProcessorPresetManager::loadPreset (juce::File file, PresetBox* box)
{
    // A preset has about 600 bytes. This keeps a stray recording from freezing the host.
    constexpr auto maxFileSize = 16 * 1024 * 1024;

    const juce::Component::SafePointer survivingBox (box);

    if (! file.exists())
        file = askForFile ("Choose preset...", presetFolder, false);

    // Pipes and devices, which could block for good, have no size either.
    if (const auto size = file.getSize(); size == 0 || size > maxFileSize)
        return;

    juce::MemoryBlock chunk;

    if (! file.loadFileAsData (chunk))
        return;

    const std::scoped_lock lock (stateMutex);
    const auto stateBefore = valueTreeState.state;
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));

    if (valueTreeState.state != stateBefore)
        makeCurrent (file, nullptr);

    if (survivingBox != nullptr)
        survivingBox.getComponent()->bindStateValues();
}

void ProcessorPresetManager::loadPresetAt (int index, PresetBox* box)
{
    if (index != -1)
        loadPreset (presetFiles[index], box);
}

bool ProcessorPresetManager::deletePreset (const juce::File& file)
{
    return file.existsAsFile() && file.deleteFile();
}

void ProcessorPresetManager::makeCurrent (const juce::File& file, juce::ValueTree::Listener* listenerToExclude)
{
    const std::scoped_lock lock (stateMutex);
    lastFile = file;
    isStateFromLastFile = true;

    {
        // Blank first, so that listeners also hear of a change from one namesake to another.
        const juce::ScopedValueSetter marking (isMarking, true);
        markAsPreset (valueTreeState.state, {}, listenerToExclude);
        markAsPreset (valueTreeState.state, file.getFileNameWithoutExtension(), listenerToExclude);
    }

    processor.getStateInformation (lastChunk);
}

void ProcessorPresetManager::noteRestoredChunk (const void* data, size_t size)
{
    // A host's undo can bring back that very state. Any other chunk says no more of its file than the name.
    isStateFromLastFile = lastChunk.matches (data, size);
}

int ProcessorPresetManager::findCurrentPreset()
{
    const auto name = valueTreeState.state[currentPresetId].toString();
    constexpr auto nameOf = &juce::File::getFileNameWithoutExtension;

    const auto entries = std::ranges::count (presetFiles, name, nameOf);
    const auto hasLastName = lastFile.getFileNameWithoutExtension() == name;
    const auto lastIndex = hasLastName ? indexOfSameFile (presetFiles, lastFile) : -1;

    if (entries > 1 || (hasLastName && lastIndex == -1))
        doubtfulNames.addIfNotAlreadyThere (name);

    if (hasLastName && isStateFromLastFile)
        return lastIndex;

    if (entries == 0 || doubtfulNames.contains (name))
        return -1;

    return presetFiles.indexOf (*std::ranges::find (presetFiles, name, nameOf));
}

juce::File ProcessorPresetManager::askForFile (const juce::String& title, const juce::File& initialFile,
                                               bool isForSaving)
{
    const juce::WeakReference self (this);
    const juce::ScopedJuceInitialiser_GUI juceOutlivesTheDialog;

    const auto show = showDialog; // A copy, since the member may not outlive the call
    const auto choice = show ({ title, initialFile, "*" + presetExtension, isForSaving });

    if (self != nullptr)
        return choice;

    // That may have been the last instance, and JUCE would then shut down under the mouse event that we are still
    // inside. So it stays up until the module is unloaded.
    static const juce::ScopedJuceInitialiser_GUI juceOutlivesTheEvent;
    return {};
}

juce::File ProcessorPresetManager::askWhereToSave()
{
    auto proposal = presetFolder.getNonexistentChildFile ("New Preset", presetExtension);

    for (;;)
    {
        const auto choice = askForFile ("Choose output file location...", proposal, true);

        if (choice == juce::File() || choice.hasFileExtension (presetExtension))
            return choice;

        // Not every system's dialog adds the extension, and then its overwrite warning was about another name. If the
        // full name is taken, the dialog comes back with it, to give the warning.
        proposal = choice.getFullPathName() + presetExtension;

        if (! proposal.exists())
            return proposal;
    }
}

} // namespace trevantix
