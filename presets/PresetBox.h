#pragma once

#include "presets/ProcessorPresetManager.h"

namespace trevantix
{

/** The preset selector. It lists the preset folder, loads what is picked, and shows the current preset's name, with a
    "*" once anything has changed. While it exists, it keeps the state's modified flag up to date. */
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
    struct DeferredDisplay final : juce::AsyncUpdater
    {
        explicit DeferredDisplay (PresetBox& owner) : box (owner) {}
        void handleAsyncUpdate() override { box.showCurrentState(); }

        PresetBox& box;
    };

    juce::ValueTree& state() const noexcept { return manager.valueTreeState.state; }
    juce::File getSelectedFile() const { return manager.presetFiles[getSelectedItemIndex()]; }

    void refillMenu (juce::NotificationType);
    void addFolderToMenu (juce::PopupMenu&, const juce::File& folder);
    void rebuildWithoutLoading (const juce::File& fileToSelect);
    void loadSelectedPreset();

    void showCurrentState();
    void showPreset (const juce::String& name, bool isModified);
    void showMarker();

    ProcessorPresetManager& manager;
    bool isLoading = false;
    int nextItemId = 1;
    const juce::File presetFolder;
    const juce::String presetExtension;
    juce::Value modifiedValue, currentPresetValue;

    juce::Array<juce::File> foldersBeingScanned;
    DeferredDisplay deferredDisplay { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBox)
};

} // namespace trevantix
