#pragma once

#include "presets/PresetBox.h"
#include "tests/support/Instance.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

#include <optional>

namespace trevantix::test
{

/** A fresh instance on a fresh preset folder. Presets are told apart by their Attack step. */
struct PresetFixture : testing::Test
{
    PresetFixture() { startAfresh(); }

    void startAfresh()
    {
        dialogs.clear();
        folder.getParentDirectory().getParentDirectory().deleteRecursively();
        instance.emplace();

        manager().showDialog = [this] (const auto& dialog)
        {
            dialogs.push_back (dialog);

            if (const auto action = std::exchange (duringDialog, nullptr))
                action();

            return dialogs.size() <= answers.size() ? answers[dialogs.size() - 1] : juce::File();
        };
    }

    ~PresetFixture() override
    {
        folder.setReadOnly (false);
        folder.deleteRecursively();
    }

    ProcessorPresetManager& manager() { return instance->processor.getPresetManager(); }
    juce::File file (juce::StringRef path) const { return folder.getChildFile (path); }

    juce::File writePreset (juce::StringRef path, float attackStep)
    {
        file (path).getParentDirectory().createDirectory();
        return Instance ({ { "knob5", attackStep } }).processor.getPresetManager().savePreset (file (path));
    }

    static juce::MemoryBlock bytesOf (const juce::File& source)
    {
        juce::MemoryBlock bytes;
        source.loadFileAsData (bytes);
        return bytes;
    }

    /** Sets the Attack step and brings the tree up to date, without waiting for its timer. */
    void change (float attackStep)
    {
        instance->set ({ { "knob5", attackStep } });
        instance->tree().copyState();
    }

    float attack() { return instance->get ("knob5"); }
    juce::String currentName() { return instance->tree().state["Current_Selected_Preset"]; }
    bool isModified() { return instance->tree().state["Preset_Has_Been_Modified"]; }

    const juce::File folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                                  .getChildFile ("MarrowPeak/Presets/Trevantix");
    std::optional<Instance> instance;

    std::vector<ProcessorPresetManager::Dialog> dialogs; // Those shown so far
    std::vector<juce::File> answers;                     // One for each; any further dialog is cancelled
    std::function<void()> duringDialog;
};

} // namespace trevantix::test
