/*
 * Builds the plug-in's fixed parts: buses, host parameters, preset manager and editor.
 * Construction order matters, since the parameter tree has to exist before the settings reader and
 * the preset manager that use it.
 */
#include "processor/GuipluginAudioProcessor.h"

#include "editor/GuipluginAudioProcessorEditor.h"
#include "processor/NeedleScale.h"
#include "processor/Parameters.h"

namespace trevantix
{
namespace
{

juce::dsp::IIR::Coefficients<double>::Ptr makeFlatPeakFilter()
{
    // A gain factor of 1 makes the peak flat, so the filter passes its input unchanged. Each call
    // returns a separate object, whose contents configureFilters replaces.
    return juce::dsp::IIR::Coefficients<double>::makePeakFilter (44100.0, 20.0, 1.0, 1.0);
}

} // namespace

// settingsReader is initialised right after valueTreeState and dereferences the value of each ID
// it looks up, so createParameterLayout has to register all of those IDs.
GuipluginAudioProcessor::GuipluginAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      liftFilterLeft (makeFlatPeakFilter()),
      liftFilterRight (makeFlatPeakFilter()),
      valueTreeState (
          std::make_unique<juce::AudioProcessorValueTreeState> (*this, nullptr, getName(), createParameterLayout()))
{
    keyFilter.setMode (juce::dsp::LadderFilterMode::LPF12);

    // Last, because it may ask for the state to write the Default preset.
    presetManager = std::make_unique<ProcessorPresetManager> (*this, *valueTreeState, getPresetFolder(), ".vlp");
}

GuipluginAudioProcessor::~GuipluginAudioProcessor() = default;

juce::AudioProcessorEditor* GuipluginAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new GuipluginAudioProcessorEditor (*this);
}

bool GuipluginAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    // Input and output must match, so mono to stereo is refused.
    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layouts.getMainInputChannelSet() == output;
}

juce::File GuipluginAudioProcessor::getPresetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("MarrowPeak/Presets/Trevantix/");
}

float GuipluginAudioProcessor::needlePositionFromGain (double gain) noexcept
{
    return needle::positionFromGain (gain);
}

// Runs during construction and reads oversamplingChoices, which therefore has to be declared
// before valueTreeState.
juce::AudioProcessorValueTreeState::ParameterLayout GuipluginAudioProcessor::createParameterLayout() const
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    // A skew above 1 gives the upper values more travel: at 1.8, 0 dB in the range -48 to 24 lies
    // at (48/72)^1.8, about 0.48 of the way.
    for (const auto& knob : parameters::knobs)
        layout.add (std::make_unique<juce::AudioParameterFloat> (
            knob.id, knob.name, juce::NormalisableRange (knob.minimum, knob.maximum, knob.interval, knob.skew),
            knob.defaultValue, juce::AudioParameterFloatAttributes().withLabel (knob.label)));

    for (const auto& toggle : parameters::switches)
        layout.add (std::make_unique<juce::AudioParameterBool> (
            toggle.id, toggle.name, false, juce::AudioParameterBoolAttributes().withLabel (toggle.name)));

    // The order of the choices carries meaning: "8x" has index 3, and three doublings make 8.
    layout.add (std::make_unique<juce::AudioParameterChoice> (
        parameters::oversamplingId, "OverSampling", oversamplingChoices, 0,
        juce::AudioParameterChoiceAttributes().withLabel ("Oversampling Factor")));

    return layout;
}

} // namespace trevantix
