#pragma once

#include "dsp/Compressor.h"
#include "presets/ProcessorPresetManager.h"
#include "processor/BlockSettings.h"
#include "processor/EnvelopeFollower.h"
#include "processor/MeterLevels.h"
#include "processor/PeakFollower.h"
#include "processor/RmsBlockMeter.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

namespace trevantix
{

/** One instance of the effect. Its audio path is in SignalPath.cpp, its state chunk in State.cpp. */
class GuipluginAudioProcessor final : public juce::AudioProcessor
{
public:
    GuipluginAudioProcessor();
    ~GuipluginAudioProcessor() override;

    const juce::String getName() const override { return JucePlugin_Name; }

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    /** Allocates only when the oversampling choice has changed, to prepare again. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;

    /** Takes whatever is whole in the chunk. A parameter that it does not hold keeps its value. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    juce::AudioProcessorValueTreeState& getValueTreeState() noexcept { return *valueTreeState; }
    ProcessorPresetManager& getPresetManager() noexcept { return *presetManager; }

    static juce::File getPresetFolder();
    static float needlePositionFromGain (double gain) noexcept;

    // Written after every block and polled by the editor. Nothing feeds the second pair yet.
    std::atomic<float> gainReductionNeedle { 0.0f };
    MeterLevels inputMeterLeft, inputMeterRight;
    MeterLevels secondMeterLeft, secondMeterRight;

private:
    CompressorFloat compressor;

public:
    const juce::StringArray oversamplingChoices { "off", "2x", "4x", "8x" };

private:
    using Block = juce::dsp::AudioBlock<float>;

    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout() const;

    void prepareOversamplers (size_t numChannels);
    void prepareCompressor (float oversampledRate);
    void prepareMeters (float hostRate, float oversampledRate);

    void processSlice (juce::AudioBuffer<float>&, const BlockSettings&);
    void configureGains (const BlockSettings&);
    void configureCompressor (const BlockSettings&);
    void configureFilters (const BlockSettings&);
    void compressAndLift (Block processed, Block key, const BlockSettings&);
    void publishInputLevels (const juce::AudioBuffer<float>&);
    void publishNeedle();

    // Double precision, because single precision rumbles with centres this far below an oversampled rate.
    juce::dsp::IIR::Filter<double> liftFilterLeft, liftFilterRight;
    juce::dsp::LadderFilter<float> keyFilter;

    std::unique_ptr<juce::AudioProcessorValueTreeState> valueTreeState;
    const SettingsReader settingsReader { *valueTreeState };
    std::unique_ptr<ProcessorPresetManager> presetManager;

    float envelopeAttackSeconds = 0.01f, envelopeReleaseSeconds = 0.05f;

    int lastOversamplingIndex = -1;
    int maximumBlockSize = 0; // What the oversamplers have room for; 0 until prepared
    std::unique_ptr<juce::dsp::Oversampling<float>> mainOversampler, keyOversampler, dryOversampler;

    // Of these, only inputRmsLeft and inputRmsRight are fed yet.
    std::unique_ptr<PeakFollower> peakFollower1, peakFollower2, peakFollower3, peakFollower4;
    RmsBlockMeter inputRmsLeft, inputRmsRight, secondRmsLeft, secondRmsRight;
    std::unique_ptr<EnvelopeFollower> envelopeFollower;

    juce::dsp::Gain<float> inputGain, makeupGain, dryGain, wetGain;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuipluginAudioProcessor)
};

} // namespace trevantix
