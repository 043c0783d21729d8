#include "presets/PresetBox.h"

#include "presets/Files.h"

namespace trevantix
{
namespace
{

struct ByPathIgnoringCase
{
    static int compareElements (const juce::File& a, const juce::File& b)
    {
        return a.getFullPathName().compareIgnoreCase (b.getFullPathName());
    }
};

} // namespace

PresetBox::PresetBox (ProcessorPresetManager& presetManager)
    : manager (presetManager),
      presetFolder (manager.presetFolder),
      presetExtension (manager.presetExtension)
{
    setTextWhenNothingSelected ("No Preset Selected");
    setTextWhenNoChoicesAvailable ("No Presets In Directory");

    onChange = [this]
    {
        loadSelectedPreset();
    };

    // Brings the tree up to date, so that a change from before this box existed is not taken for a new one.
    manager.valueTreeState.copyState();

    {
        const std::scoped_lock lock (manager.stateMutex);
        bindStateValues();
        state().addListener (this);
    }

    rebuildPresetMenu();
}

PresetBox::~PresetBox()
{
    const std::scoped_lock lock (manager.stateMutex);
    state().removeListener (this);

    // These listen to the state too.
    currentPresetValue.referTo ({});
    modifiedValue.referTo ({});
}

void PresetBox::bindStateValues()
{
    constexpr auto synchronously = true;
    const std::scoped_lock lock (manager.stateMutex);

    currentPresetValue.referTo (state().getPropertyAsValue (manager.currentPresetId, nullptr, synchronously));
    modifiedValue.referTo (state().getPropertyAsValue (manager.presetModifiedId, nullptr, synchronously));
}

void PresetBox::rebuildPresetMenu()
{
    refillMenu (juce::sendNotificationAsync);
}

void PresetBox::rebuildWithoutLoading()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        refillMenu (juce::dontSendNotification);
    else
        deferredRebuild.triggerAsyncUpdate();
}

void PresetBox::refillMenu (juce::NotificationType notification)
{
    manager.presetFiles.clear();
    clear (notification);

    addFolderToMenu (*getRootMenu(), presetFolder);
    nextItemId = 1;

    const std::scoped_lock lock (manager.stateMutex);
    showCurrentPreset (juce::dontSendNotification);
}

void PresetBox::addFolderToMenu (juce::PopupMenu& menu, const juce::File& folder)
{
    juce::Array<juce::File> presets;
    ByPathIgnoringCase order;

    foldersBeingScanned.add (folder);

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto file = entry.getFile();

        if (file.hasFileExtension (presetExtension))
        {
            presets.addSorted (order, file);
        }
        else if (file.isDirectory() && indexOfSameFile (foldersBeingScanned, file) == -1)
        {
            juce::PopupMenu subMenu;
            addFolderToMenu (subMenu, file);
            menu.addSubMenu (file.getFileNameWithoutExtension(), std::move (subMenu));
        }
    }

    foldersBeingScanned.removeLast();

    // Entries are counted depth first, so each one's index is also its file's index in presetFiles.
    for (const auto& file : presets)
    {
        menu.addItem (nextItemId++, file.getFileNameWithoutExtension());
        manager.presetFiles.add (file);
    }
}

void PresetBox::loadSelectedPreset()
{
    // The manager opens a dialog if the file has gone, and this box may not outlive that.
    const SafePointer<PresetBox> self (this);
    const auto wasLoading = std::exchange (isLoading, true);
    const auto index = getSelectedItemIndex();
    const auto hasGone = index != -1 && ! manager.presetFiles[index].exists();

    manager.loadPresetAt (index, this);

    if (self == nullptr)
        return;

    isLoading = wasLoading;

    if (hasGone)
        rebuildWithoutLoading();
}

void PresetBox::savePresetAs()
{
    const SafePointer<PresetBox> self (this);

    // This box is not excluded from the news: by the end of the dialog its address may be that of a new one.
    manager.savePreset ({});

    // Even a cancelled dialog may have renamed or removed files.
    if (self != nullptr)
        rebuildWithoutLoading();
}

void PresetBox::deleteSelectedPreset()
{
    // After a restore on another thread, the selection is still the old state's.
    if (deferredRebuild.isUpdatePending() || ! manager.deletePreset (manager.presetFiles[getSelectedItemIndex()]))
        return;

    const std::scoped_lock lock (manager.stateMutex);
    modifiedValue = false;
    currentPresetValue = juce::String();

    rebuildPresetMenu();
    setSelectedItemIndex (-1, juce::sendNotificationSync);
}

void PresetBox::selectNextPreset()
{
    if (const auto numItems = getNumItems(); numItems > 0)
        setSelectedItemIndex ((getSelectedItemIndex() + 1) % numItems, juce::sendNotificationAsync);
}

void PresetBox::selectPreviousPreset()
{
    const auto index = getSelectedItemIndex();
    setSelectedItemIndex ((index > 0 ? index : getNumItems()) - 1, juce::sendNotificationAsync);
}

void PresetBox::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    const auto isMessageThread = juce::MessageManager::existsAndIsCurrentThread();

    if (isMessageThread && isLoading)
        return;

    // The writes below come back here at once, as changes of the modified flag.
    if (property != manager.currentPresetId && property != manager.presetModifiedId)
    {
        state().setProperty (manager.presetModifiedId, true, nullptr);
    }
    else if (! isMessageThread || manager.isMarkingState())
    {
        rebuildWithoutLoading();
    }
    else if (property == manager.currentPresetId)
    {
        state().setProperty (manager.presetModifiedId, false, nullptr);
        rebuildPresetMenu();
    }
    else
    {
        showCurrentPreset (juce::sendNotificationAsync);
    }
}

void PresetBox::valueTreeRedirected (juce::ValueTree&)
{
    bindStateValues();

    // The restored preset may be newer than the menu.
    if (! juce::MessageManager::existsAndIsCurrentThread() || ! isLoading)
        rebuildWithoutLoading();
}

void PresetBox::showCurrentPreset (juce::NotificationType notification)
{
    auto text = currentPresetValue.toString();

    if (modifiedValue.getValue())
    {
        const auto entries = std::ranges::count (manager.presetFiles, text, &juce::File::getFileNameWithoutExtension);
        text = entries > 0 ? text + "*" : "*";
    }
    else if (const auto index = manager.findCurrentPreset(); index != -1)
    {
        return setSelectedItemIndex (index, notification);
    }

    // setText would select any entry that reads the same.
    const juce::ScopedValueSetter withoutEntries (*getRootMenu(), juce::PopupMenu());
    setText (text, juce::dontSendNotification);
}

} // namespace trevantix
