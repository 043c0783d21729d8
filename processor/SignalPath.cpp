/*
 * Carries the audio from the host buffer through gain, compression, lift and mix, and publishes
 * the meter values. prepareToPlay sizes everything for the chosen oversampling and has to come
 * before processBlock, which does nothing until then. processBlock takes one snapshot of the
 * settings, prepares again if the oversampling choice differs, and cuts the buffer into slices
 * that fit. In each slice the signal splits after the input gain into a processed, a key and a dry
 * path at the raised rate; processed and dry are summed before the one way back down.
 */
#include "processor/GuipluginAudioProcessor.h"
#include "processor/NeedleScale.h"

#include <span>

namespace trevantix
{
namespace
{

constexpr auto gainRampSeconds = 0.02;
constexpr auto meterWindowMs = 300;
constexpr auto sampleLimit = 1.0e6f;
constexpr auto outputTrimDb = 1.0f;
constexpr auto sideChainThresholdOffsetDb = -10.0f;

template <typename Function>
void transformSamples (juce::dsp::AudioBlock<float> block, Function function)
{
    // An AudioBlock only refers to its samples, so the caller's audio changes although the block
    // is passed by value.
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        for (auto& sample : std::span (block.getChannelPointer (channel), block.getNumSamples()))
            sample = function (sample);
}

/** One infinite or enormous sample would stay in the state of the filters and detectors for good. */
void removeBadSamples (juce::dsp::AudioBlock<float> block)
{
    transformSamples (block,
                      [] (float x) { return std::isfinite (x) ? std::clamp (x, -sampleLimit, sampleLimit) : 0.0f; });
}

/** Maps 1 to 1 and stays below 2; small signals gain 2.1 dB. */
void applyTransX (juce::dsp::AudioBlock<float> block)
{
    // The factor 0.63661975 is 2/pi, which brings atan into -1 to 1 before the doubling; an input
    // of 10 comes out at about 1.87.
    transformSamples (block, [] (float x) { return 2.0f * (0.63661975f * std::atan (x)); });
}

void applyGain (juce::dsp::Gain<float>& gain, juce::dsp::AudioBlock<float> block)
{
    // With no ramp under way one factor serves the whole block, and no array of gains is needed.
    if (! gain.isSmoothing())
    {
        block *= gain.getGainLinear();
        return;
    }

    // Gain keeps a float for each frame on the stack, which a long block at 8x would overflow.
    constexpr size_t maxFrames = 4096;

    // 2048 samples at 8x are 16384 frames, hence four parts. The ramp runs on from part to part
    // because the Gain object holds its position.
    for (size_t start = 0; start < block.getNumSamples(); start += maxFrames)
    {
        auto part = block.getSubBlock (start, std::min (maxFrames, block.getNumSamples() - start));
        gain.process (juce::dsp::ProcessContextReplacing (part));
    }
}

} // namespace

void GuipluginAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // At least 1, because processBlock advances by this amount and takes 0 to mean unprepared.
    maximumBlockSize = std::max (1, maximumExpectedSamplesPerBlock);
    setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);

    const juce::dsp::ProcessSpec base { sampleRate, static_cast<juce::uint32> (maximumBlockSize),
                                        static_cast<juce::uint32> (getTotalNumOutputChannels()) };
    // Comes first, as the rates and block sizes below depend on the factor of the new
    // oversamplers.
    prepareOversamplers (base.numChannels);

    const auto factor = static_cast<juce::uint32> (mainOversampler->getOversamplingFactor());
    const auto oversampledRate = static_cast<float> (sampleRate) * static_cast<float> (factor);
    const juce::dsp::ProcessSpec oversampled { oversampledRate, base.maximumBlockSize * factor, base.numChannels };

    liftFilterLeft.reset();
    liftFilterRight.reset();
    prepareCompressor (oversampledRate);
    keyFilter.reset();
    keyFilter.prepare (oversampled);

    for (auto* gain : { &inputGain, &makeupGain, &dryGain, &wetGain })
    {
        // The input gain works before upsampling, the others after it. The 20 ms ramp is 960
        // frames at 48 kHz and 3840 at 4x.
        gain->prepare (gain == &inputGain ? base : oversampled);
        gain->setRampDurationSeconds (gainRampSeconds);
    }

    prepareMeters (static_cast<float> (sampleRate), oversampledRate);
}

void GuipluginAudioProcessor::prepareOversamplers (size_t numChannels)
{
    using Oversampling = juce::dsp::Oversampling<float>;
    constexpr auto maximumQuality = true, integerLatency = false;

    const auto numStages = settingsReader.read().oversamplingIndex;

    const auto makeOversampler = [&] (size_t width)
    {
        auto oversampler = std::make_unique<Oversampling> (width, numStages, Oversampling::filterHalfBandPolyphaseIIR,
                                                           maximumQuality, integerLatency);
        oversampler->initProcessing (static_cast<size_t> (maximumBlockSize));
        return oversampler;
    };

    // All three use the same stages and filter type, so that the processed, key and dry signals
    // are delayed alike and stay aligned.
    mainOversampler = makeOversampler (numChannels);
    keyOversampler = makeOversampler (1); // The detector hears only the key's first channel
    dryOversampler = makeOversampler (numChannels);

    // Records what was really built: the choice was read anew here and may be later than the
    // snapshot that processBlock compared.
    lastOversamplingIndex = numStages;
    setLatencySamples (static_cast<int> (mainOversampler->getLatencyInSamples()));
}

// Sets starting steps. configureCompressor replaces them, but leaves the last ones in force for a
// knob that stands on none of its steps. The output trim is set only here.
void GuipluginAudioProcessor::prepareCompressor (float oversampledRate)
{
    compressor.prepare (oversampledRate);
    compressor.setSideChain (false);
    compressor.setAttack (0);
    compressor.setRatio (0);
    compressor.setRelease (0);
    compressor.setOutputGainDb (outputTrimDb);
}

void GuipluginAudioProcessor::prepareMeters (float hostRate, float oversampledRate)
{
    // At 48 kHz with blocks of 512, 300 ms hold 28.1 blocks, so 28 slots. Shorter slices take a
    // slot each as well and so shorten the window.
    for (auto* meter : { &inputRmsLeft, &inputRmsRight, &secondRmsLeft, &secondRmsRight })
        meter->reset (hostRate, static_cast<float> (maximumBlockSize), meterWindowMs);

    // A second call reuses the objects; reset clears their state and derives their coefficients
    // from the new rate.
    for (auto* follower : { &peakFollower1, &peakFollower2, &peakFollower3, &peakFollower4 })
    {
        if (*follower == nullptr)
            *follower = std::make_unique<PeakFollower> (oversampledRate);
        else
            (*follower)->reset (oversampledRate);
    }

    if (envelopeFollower == nullptr)
        envelopeFollower =
            std::make_unique<EnvelopeFollower> (oversampledRate, envelopeAttackSeconds, envelopeReleaseSeconds);
    else
        envelopeFollower->reset (oversampledRate);
}

// Clears only the memory of the lift filters. The oversamplers and maximumBlockSize stay as they
// are.
void GuipluginAudioProcessor::releaseResources()
{
    liftFilterLeft.reset();
    liftFilterRight.reset();
}

void GuipluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numChannels = getTotalNumOutputChannels();
    const auto numSamples = buffer.getNumSamples();

    if (maximumBlockSize == 0 || buffer.getNumChannels() < numChannels)
        return;

    for (auto channel = getTotalNumInputChannels(); channel < numChannels; ++channel)
        buffer.clear (channel, 0, numSamples);

    // One snapshot serves all slices, so a knob that moves meanwhile takes effect in the next
    // block.
    const auto settings = settingsReader.read();

    // getBlockSize returns what prepareToPlay stored, so the room per slice stays the same.
    if (settings.oversamplingIndex != lastOversamplingIndex)
        prepareToPlay (getSampleRate(), getBlockSize());

    // Some hosts send more than they announced.
    for (int start = 0; start < numSamples; start += maximumBlockSize)
    {
        // Refers to the host's memory at an offset, so the slice is processed in place. With room
        // for 512, a block of 1000 becomes 512 and 488.
        juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), numChannels, start,
                                        std::min (maximumBlockSize, numSamples - start));
        processSlice (slice, settings);
    }
}

void GuipluginAudioProcessor::processSlice (juce::AudioBuffer<float>& buffer, const BlockSettings& settings)
{
    configureGains (settings);
    configureCompressor (settings);
    configureFilters (settings);

    Block host (buffer);
    removeBadSamples (host);
    applyGain (inputGain, host);

    // The returned block lies in the oversampler's own memory, from which processSamplesDown reads
    // later. The steps between therefore have to change it in place.
    auto processed = mainOversampler->processSamplesUp (host);
    auto key = keyOversampler->processSamplesUp (host.getSingleChannelBlock (0));
    auto dry = dryOversampler->processSamplesUp (host);
    // Has to come before the way down, which overwrites this buffer; the meters thus show the
    // input after its gain.
    publishInputLevels (buffer);

    // Runs even with the side chain off, so that the filter's state is current when it is switched
    // on.
    keyFilter.process (juce::dsp::ProcessContextReplacing (key));
    compressAndLift (processed, key, settings);

    if (settings.transXOn)
        applyTransX (processed);

    applyGain (makeupGain, processed);
    applyGain (wetGain, processed);
    applyGain (dryGain, dry);
    processed += dry;

    mainOversampler->processSamplesDown (host);
    publishNeedle();
}

// Dry and wet shares add up to 1: a knob at 25 gives 0.25 and 0.75. With AutoGain, a threshold of
// -12 dB adds 4 dB to the makeup gain.
void GuipluginAudioProcessor::configureGains (const BlockSettings& settings)
{
    dryGain.setGainLinear (settings.dryShare);
    wetGain.setGainLinear (1.0f - settings.dryShare);
    inputGain.setGainDecibels (settings.inputGainDb);
    makeupGain.setGainDecibels (settings.makeupDb);

    // The second target restarts the ramp in every block, so AutoGain eases in. That is part of its sound.
    if (settings.autoGainOn)
        makeupGain.setGainDecibels (settings.makeupDb - (2.0f * settings.thresholdDb) / 6.0f);
}

void GuipluginAudioProcessor::configureCompressor (const BlockSettings& settings)
{
    if (settings.ratioIndex)
        compressor.setRatio (*settings.ratioIndex);

    if (settings.attackIndex)
        compressor.setAttack (*settings.attackIndex);

    if (settings.releaseIndex)
        compressor.setRelease (*settings.releaseIndex);

    compressor.setInputHighPass (tables::activeHighPassIndex);
    // A knob at 10 with 6 dB of input gain gives -16 dB, and -26 dB with the side chain on.
    compressor.setThreshold (settings.thresholdDb + (settings.sideChainOn ? sideChainThresholdOffsetDb : 0.0f));
}

void GuipluginAudioProcessor::configureFilters (const BlockSettings& settings)
{
    const auto& row = settings.freqRow;

    keyFilter.setCutoffFrequencyHz (row.keyCutoffHz);
    keyFilter.setResonance (row.keyResonance);

    // ArrayCoefficients designs what Coefficients does, without allocating.
    const auto rate = getSampleRate() * static_cast<double> (mainOversampler->getOversamplingFactor());

    // The filters run on oversampled audio, so the design needs that rate. The lift is a linear
    // factor: 1 is flat, 2 raises the centre by 6 dB.
    const auto design = juce::dsp::IIR::ArrayCoefficients<double>::makePeakFilter (rate, row.liftCentreHz, row.liftQ,
                                                                                   settings.liftGain);

    *liftFilterLeft.coefficients = design;
    *liftFilterRight.coefficients = design;
}

void GuipluginAudioProcessor::compressAndLift (Block processed, Block key, const BlockSettings& settings)
{
    auto* left = processed.getChannelPointer (0);
    // Null marks mono, where asking for a second channel would be out of range.
    auto* right = processed.getNumChannels() > 1 ? processed.getChannelPointer (1) : nullptr;
    const auto* keySamples = key.getChannelPointer (0);

    compressor.setSideChain (settings.sideChainOn);

    for (size_t i = 0; i < processed.getNumSamples(); ++i)
    {
        // Both channels share this one key sample; it is zero while the side chain is off.
        const auto keySample = settings.sideChainOn ? keySamples[i] * settings.freqRow.keyGain : 0.0f;

        if (right != nullptr)
        {
            compressor.processStereo (left + i, right + i, keySample);
            right[i] = static_cast<float> (liftFilterRight.processSample (right[i]));
        }
        else
        {
            compressor.processMono (left + i, keySample);
        }

        // Common to mono and stereo, and after the compressor, so the lift does not affect the
        // compression of the same sample.
        left[i] = static_cast<float> (liftFilterLeft.processSample (left[i]));
    }
}

void GuipluginAudioProcessor::publishInputLevels (const juce::AudioBuffer<float>& buffer)
{
    const auto measure = [&] (RmsBlockMeter& meter, int channel)
    {
        meter.push (buffer.getRMSLevel (channel, 0, buffer.getNumSamples()));
        return meter.getLevel();
    };

    const auto leftLevel = measure (inputRmsLeft, 0);

    inputMeterLeft.level = leftLevel;
    // In mono both meters show the one channel, without pushing its level a second time.
    inputMeterRight.level = buffer.getNumChannels() > 1 ? measure (inputRmsRight, 1) : leftLevel;
}

void GuipluginAudioProcessor::publishNeedle()
{
    // No reduction gives a gain of 0.781 and the rest position; 6 dB gives 0.391, which puts the
    // needle at about 0.28.
    gainReductionNeedle = needlePositionFromGain (needle::gainFromReduction (compressor.getGainReductionDb()));
}

} // namespace trevantix
