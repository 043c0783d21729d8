#include "editor/GuipluginAudioProcessorEditor.h"

namespace trevantix
{
namespace
{

using layout::designHeight;
using layout::designWidth;

constexpr auto sizeRatioKey = "sizeRatio";

juce::Image load (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}

/** One file for every instance and every user of the machine. JUCE uses the user's own if it cannot write that one. */
juce::PropertiesFile::Options settingsFileOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = JucePlugin_Name;
    options.commonToAllUsers = true;
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Application Support";

    return options;
}

/** A host may have gone beyond the size limits, and that is kept; but a file edited by hand can hold anything. */
bool givesUsableWindow (double sizeRatio)
{
    constexpr auto widestWindow = std::numeric_limits<std::int16_t>::max();
    return sizeRatio * designHeight >= 1.0 && sizeRatio * designWidth <= widestWindow;
}

} // namespace

GuipluginAudioProcessorEditor::GuipluginAudioProcessorEditor (GuipluginAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    // Back to front: this order decides who gets a click where two areas overlap.
    addKnobs();
    addNeedles();
    addPresetControls();
    addSwitches();
    addOversamplingBox();

    attachParameters();
    restoreSize();
}

GuipluginAudioProcessorEditor::~GuipluginAudioProcessorEditor()
{
    for (const auto& knob : knobs())
        knob.slider->setLookAndFeel (nullptr);

    presetBox.setLookAndFeel (nullptr);
}

auto GuipluginAudioProcessorEditor::knobs() -> std::array<Knob, parameters::knobs.size()>
{
    // clang-format off
    return { {
        { parameters::wetDry,     layout::wetDryKnob,     knobLookAndFeel1, knobSlider1, knobAttachment1 },
        { parameters::inputGain,  layout::inputGainKnob,  knobLookAndFeel2, knobSlider2, knobAttachment2 },
        { parameters::threshold,  layout::thresholdKnob,  knobLookAndFeel3, knobSlider3, knobAttachment3 },
        { parameters::ratio,      layout::ratioKnob,      knobLookAndFeel4, knobSlider4, knobAttachment4 },
        { parameters::attack,     layout::attackKnob,     knobLookAndFeel5, knobSlider5, knobAttachment5 },
        { parameters::release,    layout::releaseKnob,    knobLookAndFeel6, knobSlider6, knobAttachment6 },
        { parameters::makeupGain, layout::makeupGainKnob, knobLookAndFeel7, knobSlider7, knobAttachment7 },
        { parameters::freq,       layout::freqKnob,       knobLookAndFeel8, knobSlider8, knobAttachment8 },
        { parameters::lift,       layout::liftKnob,       knobLookAndFeel9, knobSlider9, knobAttachment9 },
    } };
    // clang-format on
}

void GuipluginAudioProcessorEditor::addKnobs()
{
    for (const auto& knob : knobs())
    {
        knob.slider = std::make_unique<juce::Slider> (knob.parameter.label);
        addAndMakeVisible (*knob.slider);
        knob.slider->setSliderStyle (juce::Slider::RotaryVerticalDrag);
        knob.slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        knob.slider->setLookAndFeel (&knob.lookAndFeel);
    }
}

void GuipluginAudioProcessorEditor::addNeedles()
{
    const auto strip = load (resources::Needle_130x56px_129_Frames_png, resources::Needle_130x56px_129_Frames_pngSize);

    for (auto* needle : { &leftNeedle, &rightNeedle })
    {
        needle->setFilmstrip (strip, layout::needleFrames);
        addAndMakeVisible (needle);
    }
}

void GuipluginAudioProcessorEditor::addPresetControls()
{
    addAndMakeVisible (presetBox);
    presetBox.setLookAndFeel (&presetLookAndFeel);

    const auto add = [this] (VurnolithSimpleButton& button, const juce::Image& image, void (PresetBox::*action)())
    {
        button.setImage (image);
        button.onClick = std::bind_front (action, &presetBox);
        addAndMakeVisible (button);
    };

    using namespace resources;
    add (saveButton, load (btn_save_png, btn_save_pngSize), &PresetBox::savePresetAs);
    add (deleteButton, load (btn_delete_png, btn_delete_pngSize), &PresetBox::deleteSelectedPreset);
    add (previousPresetButton, load (btn_left_png, btn_left_pngSize), &PresetBox::selectPreviousPreset);
    add (nextPresetButton, load (btn_right_png, btn_right_pngSize), &PresetBox::selectNextPreset);
}

void GuipluginAudioProcessorEditor::addSwitches()
{
    using namespace resources;
    autoGainButton.setImage (load (AutoGain_74_52px_png, AutoGain_74_52px_pngSize));
    sideChainButton.setImage (load (SideChain_124x31px_png, SideChain_124x31px_pngSize));
    transXButton.setImage (load (TransX_52x58px_png, TransX_52x58px_pngSize));

    for (auto* button : { &autoGainButton, &sideChainButton, &transXButton })
        addAndMakeVisible (button);
}

void GuipluginAudioProcessorEditor::addOversamplingBox()
{
    oversamplingBox.addItemList (audioProcessor.oversamplingChoices, 1);
    addAndMakeVisible (oversamplingBox);
    oversamplingBox.setLookAndFeel (&presetLookAndFeel);
}

void GuipluginAudioProcessorEditor::attachParameters()
{
    auto& tree = audioProcessor.getValueTreeState();

    for (const auto& knob : knobs())
        knob.attachment = std::make_unique<SliderAttachment> (tree, knob.parameter.id, *knob.slider);

    autoGainAttachment = std::make_unique<ButtonAttachment> (tree, parameters::autoGain.id, autoGainButton);
    sideChainAttachment = std::make_unique<ButtonAttachment> (tree, parameters::sideChain.id, sideChainButton);
    transXAttachment = std::make_unique<ButtonAttachment> (tree, parameters::transX.id, transXButton);
    oversamplingAttachment = std::make_unique<ComboBoxAttachment> (tree, parameters::oversamplingId, oversamplingBox);
}

void GuipluginAudioProcessorEditor::restoreSize()
{
    appProperties.setStorageParameters (settingsFileOptions());

    if (auto* limits = getConstrainer())
    {
        limits->setFixedAspectRatio (static_cast<double> (designWidth) / designHeight);
        limits->setSizeLimits (designWidth / 2, designHeight / 2, designWidth * 3 / 2, designHeight * 3 / 2);
    }

    const auto* settings = appProperties.getCommonSettings (true);
    const auto stored = settings != nullptr ? settings->getDoubleValue (sizeRatioKey, 1.0) : 1.0;
    const auto sizeRatio = givesUsableWindow (stored) ? stored : 1.0;

    setResizable (true, true);
    setSize (static_cast<int> (sizeRatio * designWidth), static_cast<int> (sizeRatio * designHeight));
}

void GuipluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff323e44));
    g.setColour (juce::Colours::black); // An image is drawn with the opacity of the current colour

    backgroundImage = load (resources::TREVANTIX_png, resources::TREVANTIX_pngSize);
    g.drawImage (backgroundImage, 0, 0, getWidth(), getHeight(), 0, 0, designWidth, designHeight);
}

void GuipluginAudioProcessorEditor::resized()
{
    const auto scale = static_cast<float> (getWidth()) / static_cast<float> (designWidth);

    if (auto* settings = appProperties.getCommonSettings (true))
        settings->setValue (sizeRatioKey, static_cast<double> (scale));

    const auto place = [scale] (juce::Component& child, const layout::Area& area)
    {
        child.setBounds (area.x, area.y, area.width, area.height);
        child.setTransform (juce::AffineTransform::scale (scale));
    };

    for (const auto& knob : knobs())
        place (*knob.slider, knob.area);

    place (presetBox, layout::presetBox);
    place (saveButton, layout::saveButton);
    place (deleteButton, layout::deleteButton);
    place (previousPresetButton, layout::previousPresetButton);
    place (nextPresetButton, layout::nextPresetButton);
    place (autoGainButton, layout::autoGainButton);
    place (sideChainButton, layout::sideChainButton);
    place (transXButton, layout::transXButton);
    place (leftNeedle, layout::leftNeedle);
    place (rightNeedle, layout::rightNeedle);
    place (inputMeter, layout::inputMeter);
    place (secondMeter, layout::secondMeter);
    place (oversamplingBox, layout::oversamplingBox);
}

} // namespace trevantix
