#pragma once

#include "editor/ImageButtons.h"
#include "editor/KnobLookAndFeel.h"
#include "editor/MeterComponent.h"
#include "editor/PresetLookAndFeel.h"
#include "presets/PresetBox.h"
#include "processor/GuipluginAudioProcessor.h"
#include "processor/Parameters.h"

namespace trevantix
{

/** The plug-in's window. Every child keeps its bounds from Layout.h, and the whole is scaled as one picture. */
class GuipluginAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit GuipluginAudioProcessorEditor (GuipluginAudioProcessor&);
    ~GuipluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;

    struct Knob
    {
        const parameters::Knob& parameter;
        const layout::Area& area;
        juce::LookAndFeel& lookAndFeel;
        std::unique_ptr<juce::Slider>& slider;
        std::unique_ptr<SliderAttachment>& attachment;
    };

    std::array<Knob, parameters::knobs.size()> knobs();

    void addKnobs();
    void addNeedles();
    void addPresetControls();
    void addSwitches();
    void addOversamplingBox();
    void attachParameters();
    void restoreSize();

    // Declared so that attachments die before their widgets, and the sliders before their look-and-feels.
    juce::Image backgroundImage;
    GuipluginAudioProcessor& audioProcessor;
    PresetBox presetBox { audioProcessor.getPresetManager() };

    CustomLookAndFeel knobLookAndFeel1;
    CustomLookAndFeel2 knobLookAndFeel2;
    CustomLookAndFeel3 knobLookAndFeel3;
    CustomLookAndFeel4 knobLookAndFeel4;
    CustomLookAndFeel5 knobLookAndFeel5;
    CustomLookAndFeel6 knobLookAndFeel6;
    CustomLookAndFeel7 knobLookAndFeel7;
    CustomLookAndFeel8 knobLookAndFeel8;
    CustomLookAndFeel9 knobLookAndFeel9;
    PresetLookAndFeel presetLookAndFeel;

    VurnolithSimpleButton saveButton { "Save Button" }, deleteButton { "Delete Button" };
    VurnolithSimpleButton previousPresetButton { "Previous Preset Button" }, nextPresetButton { "Next Preset Button" };
    Vurnotogglebutton autoGainButton { "AutoGain Button" };
    Vurnotogglebutton sideChainButton { "sideChain Button" };
    Vurnotogglebutton transXButton { "transX Button" };
    juce::ComboBox oversamplingBox;

    std::unique_ptr<juce::Slider> knobSlider1, knobSlider2, knobSlider3, knobSlider4, knobSlider5, knobSlider6,
        knobSlider7, knobSlider8, knobSlider9;
    std::unique_ptr<SliderAttachment> knobAttachment1, knobAttachment2, knobAttachment3, knobAttachment4,
        knobAttachment5, knobAttachment6, knobAttachment7, knobAttachment8, knobAttachment9;
    std::unique_ptr<ButtonAttachment> autoGainAttachment, sideChainAttachment, transXAttachment;
    std::unique_ptr<ComboBoxAttachment> oversamplingAttachment;

    FilmStripComponent leftNeedle { audioProcessor.gainReductionNeedle };
    FilmStripComponent rightNeedle { audioProcessor.gainReductionNeedle };

    // Laid out, but not shown yet.
    MeterComponent inputMeter { &audioProcessor.inputMeterLeft, &audioProcessor.inputMeterRight };
    MeterComponent secondMeter { &audioProcessor.secondMeterLeft, &audioProcessor.secondMeterRight };

    juce::ApplicationProperties appProperties;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuipluginAudioProcessorEditor)
};

} // namespace trevantix
