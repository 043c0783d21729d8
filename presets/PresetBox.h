#pragma once

#include "presets/ProcessorPresetManager.h"

namespace trevantix
{

/** The preset selector. It lists the preset folder, loads what is picked, and shows the current preset's name, with a
    "*" once anything has changed. While it exists, it keeps the state's modified flag up to date.

    Delete removes the selected entry. So an entry is selected only if the user picked it or the manager knows it to be
    the current preset; otherwise the name is mere text.
*/
class PresetBox final : public juce::ComboBox, public juce::ValueTree::Listener
{
public:
    explicit PresetBox (ProcessorPresetManager&);
    ~PresetBox() override;

    void bindStateValues();

    /** Scans the folder again and shows the current preset. Unless the box was blank, that preset is then reloaded. */
    void rebuildPresetMenu();

    void savePresetAs();
    void deleteSelectedPreset();
    void selectNextPreset();
    void selectPreviousPreset();

    // These two run on whichever thread the host saves or restores its project on.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void valueTreeRedirected (juce::ValueTree&) override;

private:
    struct DeferredRebuild final : juce::AsyncUpdater
    {
        explicit DeferredRebuild (PresetBox& owner) : box (owner) {}
        void handleAsyncUpdate() override { box.rebuildWithoutLoading(); }

        PresetBox& box;
    };

    juce::ValueTree& state() const noexcept { return manager.valueTreeState.state; }

    void rebuildWithoutLoading(); // From any thread
    void refillMenu (juce::NotificationType);
    void addFolderToMenu (juce::PopupMenu&, const juce::File& folder);
    void showCurrentPreset (juce::NotificationType);
    void loadSelectedPreset();

    ProcessorPresetManager& manager;
    bool isLoading = false;
    int nextItemId = 1;
    const juce::File presetFolder;
    const juce::String presetExtension;
    juce::Value modifiedValue, currentPresetValue;

    juce::Array<juce::File> foldersBeingScanned;
    DeferredRebuild deferredRebuild { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBox)
};

} // namespace trevantix
