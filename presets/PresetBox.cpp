#include "presets/PresetBox.h"

#include <filesystem>

namespace trevantix
{
namespace
{

/** Where the list holds this file or folder, under this name or else under any other; -1 if nowhere. */
int indexOfSameFile (const juce::Array<juce::File>& files, const juce::File& file)
{
    if (const auto index = files.indexOf (file); index != -1)
        return index;

    const auto pathOf = [] (const juce::File& f)
    {
        return std::filesystem::path (reinterpret_cast<const char8_t*> (f.getFullPathName().toRawUTF8()));
    };

    for (int i = 0; i < files.size(); ++i)
        if (std::error_code ignored; std::filesystem::equivalent (pathOf (files[i]), pathOf (file), ignored))
            return i;

    return -1;
}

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

void PresetBox::rebuildWithoutLoading (const juce::File& fileToSelect)
{
    refillMenu (juce::dontSendNotification);

    // The name alone may have selected a namesake in another folder.
    if (const auto index = indexOfSameFile (manager.presetFiles, fileToSelect); index != -1)
        setSelectedItemIndex (index, juce::dontSendNotification);
}

void PresetBox::refillMenu (juce::NotificationType notification)
{
    manager.presetFiles.clear();
    clear (notification);

    addFolderToMenu (*getRootMenu(), presetFolder);
    nextItemId = 1;

    const std::scoped_lock lock (manager.stateMutex);
    showPreset (currentPresetValue.toString(), modifiedValue.getValue());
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

    manager.loadPresetAt (getSelectedItemIndex(), this);

    if (self != nullptr)
        isLoading = wasLoading;
}

void PresetBox::savePresetAs()
{
    const SafePointer<PresetBox> self (this);

    // This box is not excluded from the news: by the end of the dialog its address may be that of a new one.
    const auto savedFile = manager.savePreset ({});

    if (self == nullptr)
        return;

    if (savedFile != juce::File())
        return rebuildWithoutLoading (savedFile);

    const auto shownText = getText();
    rebuildWithoutLoading (getSelectedFile());

    if (getText() != shownText)
        setText (shownText, juce::dontSendNotification);
}

void PresetBox::deleteSelectedPreset()
{
    if (! manager.deletePreset (getSelectedFile()))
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
    else if (! isMessageThread)
    {
        deferredDisplay.triggerAsyncUpdate();
    }
    else if (manager.getFileBeingSaved() != juce::File())
    {
        rebuildWithoutLoading (manager.getFileBeingSaved());
    }
    else if (property == manager.currentPresetId)
    {
        state().setProperty (manager.presetModifiedId, false, nullptr);
        rebuildPresetMenu();
    }
    else if (state()[manager.presetModifiedId])
    {
        showMarker();
    }
    else
    {
        setText (state()[manager.currentPresetId], juce::sendNotificationAsync);
    }
}

void PresetBox::valueTreeRedirected (juce::ValueTree&)
{
    bindStateValues();

    if (! juce::MessageManager::existsAndIsCurrentThread())
        deferredDisplay.triggerAsyncUpdate();
    else if (! isLoading)
        showPreset (currentPresetValue.toString(), modifiedValue.getValue());
}

void PresetBox::showCurrentState()
{
    // A copy, because the host's thread may be busy with the original again.
    const auto copy = manager.valueTreeState.copyState();
    showPreset (copy[manager.currentPresetId], copy[manager.presetModifiedId]);
}

void PresetBox::showPreset (const juce::String& name, bool isModified)
{
    // Setting the same text again would move the selection to the first of any namesakes.
    if (getText() != name)
        setText (name, juce::dontSendNotification);

    if (isModified)
        showMarker();
}

void PresetBox::showMarker()
{
    setText (getItemText (getSelectedItemIndex()) + "*", juce::dontSendNotification);
}

} // namespace trevantix
