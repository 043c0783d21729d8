/*
 * Computes the output, input levels, needle position and latency expected for given parameter
 * values. Fill Model::values first, then call prepare, then process for each block. A block passes
 * the input gain and the level measurement, then splits into oversampled wet, key and dry copies.
 * The compressor works on the wet copy one sample pair at a time, steered by the key if side chain
 * is on; lift filter, optional clipping and gains follow. Finally wet and dry are added and
 * brought back to the host's rate.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/** The whole audio path once more, as plainly as it can be put and sharing no code with the product.

    Whatever is a float here has to be one: at high rates a coefficient keeps only a few bits and the smoothers stall
    short of their targets, which moves the output by far more than the comparison allows.
*/
namespace trevantix::test::reference
{

// Natural logarithms of the distance still left: exp gives about 0.01 for the first and 0.367 for
// the second.
constexpr auto to99Percent = -4.605f, to63Percent = -1.0023935f;

// The share of the remaining distance covered per sample, such that after ms milliseconds exp
// (logRemainder) of it is left. For 20 ms at 48000 Hz and 99 percent this is 1 - exp (-4.605 /
// 960), about 0.0048.
inline float coefficient (float ms, float rate, float logRemainder)
{
    return 1.0f - std::exp (logRemainder / (ms * 0.001f * rate));
}

inline float follow (float state, float input, float rising, float falling)
{
    return state + (input - state) * (input > state ? rising : falling);
}

/** A one-pole that jumps to its target once rounding has stalled it. */
struct Glide
{
    void prepare (float newCoefficient)
    {
        speed = newCoefficient;
        // Made to differ from current, because step takes a returning value for a stall. The value
        // of current itself survives a new prepare.
        previous = current != 0.0f ? -current : 1.0f;
    }

    float step (float target)
    {
        // previous is the value before current, so a standstill is noticed one step after the
        // first repeat, and flutter between two values is caught as well. Once on the target it
        // stays there until the target moves.
        const auto next = current + (target - current) * speed;
        const auto stalled = next == previous;
        previous = stalled ? target : current;
        current = stalled ? target : next;
        return current;
    }

    // current has no default, so each Glide is given its starting value where it is declared.
    float current, previous = 0, speed = 0;
};

// A second-order high-pass whose cosine and alpha are set by Compressor::prepare. The history
// stays in double and only the result is rounded to float. For constant input x - 2 * x1 + x2 is
// zero, so the output dies away.
struct HighPass20Hz
{
    float process (double x)
    {
        const auto b = (1 + cosine) / 2;
        const auto y = (b * (x - 2 * x1 + x2) + 2 * cosine * y1 - (1 - alpha) * y2) / (1 + alpha);
        x2 = std::exchange (x1, x);
        y2 = std::exchange (y1, y);
        return static_cast<float> (y);
    }

    double cosine = 0, alpha = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct Compressor
{
    // Clears the filters and both crest averages but keeps reductionDb, autoMs and the current
    // value of each Glide. A change of oversampling therefore continues from the gain reduction
    // reached so far.
    void prepare (float newRate)
    {
        rate = newRate;
        const auto omega = 20.0 * juce::MathConstants<double>::twoPi / rate;
        highPass.fill ({ std::cos (omega), 0.75 * std::sin (omega) });
        peakSquare = meanSquare = 0;
        power.prepare (coefficient (0.5f, rate, to63Percent));

        for (auto* glide : { &threshold, &ratio, &trim })
            glide->prepare (coefficient (20, rate, to99Percent));
    }

    // Peaky signals release faster: a crest of 0 dB gives 2400 ms, 9 dB gives 100 + 2300 / 10 =
    // 330 ms. The result lengthens over 100 ms and shortens over 10 ms. autoMs moves only while
    // the automatic release is selected.
    float automaticReleaseMs (float crestDb)
    {
        const auto target = crestDb > 0 ? 100 + 2300 / (crestDb + 1) : 2400;
        return autoMs =
                   follow (autoMs, target, coefficient (100, rate, to63Percent), coefficient (10, rate, to63Percent));
    }

    // Both channels get the same reduction, found from the average of their magnitudes or from the
    // key alone. The high-pass stays in the audio path even when a key replaces the detection.
    void process (std::array<float, 2>& frame, std::optional<float> key)
    {
        frame = { highPass[0].process (frame[0]), highPass[1].process (frame[1]) };
        const auto detected = key ? std::abs (*key) : (std::abs (frame[0]) + std::abs (frame[1])) * 0.5f;
        const auto square = detected * detected;

        const auto crestSpeed = coefficient (200, rate, to63Percent);
        // Jumps up with the signal and falls back at the speed of the mean, so it is not below the
        // latest square.
        peakSquare = std::max (square, peakSquare + (square - peakSquare) * crestSpeed);
        meanSquare += (square - meanSquare) * crestSpeed;
        const auto crestDb = meanSquare == 0 ? 0 : 20 * std::log10 (std::sqrt (peakSquare / meanSquare));

        const auto rms = std::sqrt (std::max (power.step (square), 0.0f));
        // The limit is -96 dB as a gain, and it also keeps zero away from the logarithm.
        const auto levelDb = rms < std::pow (10.0f, -4.8f) ? -96 : 20 * std::log10 (rms);
        // A ratio of 4 gives a slope of 0.75. The ratio glides up from 1, where the slope is 0 and
        // nothing is reduced.
        const auto slope = 1 - 1 / ratio.step (std::array { 2.0f, 4.0f, 10.0f, 20.0f }[ratioIndex]);
        const auto kneeDb = std::array { 0.0f, 12.0f, 24.0f, 36.0f }[ratioIndex];
        const auto kneeStartDb = thresholdDb - kneeDb / 2;
        auto wantedDb = (levelDb - threshold.step (thresholdDb)) * slope;

        // With ratio 4, a 12 dB knee and a threshold of -20, a level of -20 gives 6 / 12 * 0.5 *
        // 0.75 * 6 = 1.125 dB. At -14 it would give 4.5, the same as the straight line. A knee of
        // 0 leaves no level between the limits, so there is no division by zero.
        if (kneeStartDb < levelDb && levelDb < thresholdDb + kneeDb / 2)
            wantedDb = (levelDb - kneeStartDb) / kneeDb * 0.5f * slope * (levelDb - kneeStartDb);

        const auto attackMs = std::array { 0.1f, 0.3f, 1.0f, 3.0f, 10.0f, 30.0f }[attackIndex];
        // Index 5 selects the automatic release and has to be handled first, since the table ends
        // at index 4.
        const auto releaseMs = releaseIndex == 5
                                   ? automaticReleaseMs (crestDb)
                                   : std::array { 100.0f, 300.0f, 600.0f, 1200.0f, 2400.0f }[releaseIndex];
        reductionDb = follow (reductionDb, std::max (wantedDb, 0.0f), coefficient (attackMs, rate, to99Percent),
                              coefficient (releaseMs, rate, to99Percent));

        const auto trimGain = trim.step (std::pow (10.0f, 1.0f / 20));

        for (auto& sample : frame)
            sample = sample * std::pow (10.0f, -reductionDb / 20) * trimGain;
    }

    size_t ratioIndex = 0, attackIndex = 0, releaseIndex = 0;
    float thresholdDb = 0, rate = 0, peakSquare = 0, meanSquare = 0, autoMs = 0, reductionDb = 0;
    Glide power { 0 }, threshold { 0 }, ratio { 1 }, trim { 1 };
    std::array<HighPass20Hz, 2> highPass;
};

class Model
{
public:
    /** Raw parameter values by ID. */
    std::map<std::string, float> values;
    std::array<float, 2> inputLevels {};
    float needle = 0;
    int latency = 0;

    void prepare (double sampleRate, int blockSize, int numChannels)
    {
        host = { sampleRate, static_cast<juce::uint32> (blockSize), static_cast<juce::uint32> (numChannels) };
        prepareAgain();
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        const juce::ScopedNoDenormals noDenormals;

        // A new oversampling setting takes effect at the start of the next block, before anything
        // is processed.
        if (index ("os") != stages)
            prepareAgain();

        const auto row = freqRows[index ("knob8") - 1];
        const auto keyed = isOn ("sideChain power"), clipped = isOn ("transX power");
        applyKnobs (row, keyed);

        juce::dsp::AudioBlock<float> block (buffer);
        run (inputGain, block);
        // Must come after the input gain and before the wet path writes its result back into the
        // same buffer.
        measure (buffer);
        // Each path needs its own oversampler, because the returned block lies in that object's
        // memory and its filters keep a history. The dry copy passes the same filters so that it
        // stays in step with the wet one.
        auto wet = wetPath->processSamplesUp (block);
        auto key = keyPath->processSamplesUp (block);
        auto dry = dryPath->processSamplesUp (block);
        run (keyFilter, key);

        for (size_t i = 0; i < wet.getNumSamples(); ++i)
        {
            // In mono both entries are the same channel, so the average in the compressor equals
            // that channel's magnitude.
            std::array frame { wet.getChannelPointer (0)[i], wet.getChannelPointer (host.numChannels - 1)[i] };
            compressor.process (frame,
                                keyed ? std::optional (key.getChannelPointer (0)[i] * row.keyGain) : std::nullopt);

            for (size_t channel = 0; channel < host.numChannels; ++channel)
            {
                const auto lifted = static_cast<float> (lift[channel].processSample (frame[channel]));
                // 0.63661975 is 2 / pi, so an input of 1 stays at 1 and larger ones approach 2.
                wet.getChannelPointer (channel)[i] = clipped ? 2 * (0.63661975f * std::atan (lifted)) : lifted;
            }
        }

        run (makeupGain, wet);
        run (wetGain, wet);
        run (dryGain, dry);
        wet += dry;
        wetPath->processSamplesDown (block);

        // Uses the reduction after the block's last sample. Without reduction v is about 0.781 and
        // the needle stands at about 0.742.
        const auto v = std::pow (10.0, (-compressor.reductionDb - 2.15) / 20);
        needle = static_cast<float> (0.000265126 + 0.3941142 * v + 1.47376 * v * v - 2.784559 * std::pow (v, 3)
                                     + 3.744436 * std::pow (v, 4) - 1.828593 * std::pow (v, 5));
    }

private:
    using Oversampling = juce::dsp::Oversampling<float>;

    struct FreqRow
    {
        float keyHz, keyResonance, liftHz, liftQ, keyGain;
    };

    static constexpr FreqRow freqRows[] { { 30, 0.1f, 40, 0.1f, 3.0f },
                                          { 60, 0.3f, 60, 0.3f, 0.5f },
                                          { 105, 0.5f, 80, 0.3f, 0.2f },
                                          { 125, 0.7f, 100, 0.5f, 0.2f },
                                          { 185, 1.0f, 150, 1.0f, 0.1f } };

    // Rounds, so that a raw value of 2.9999998 still selects 3.
    size_t index (const std::string& id) const { return static_cast<size_t> (std::lround (values.at (id))); }
    bool isOn (const std::string& id) const { return values.at (id) != 0; }

    static void run (auto& stage, juce::dsp::AudioBlock<float>& block)
    {
        stage.process (juce::dsp::ProcessContextReplacing<float> (block));
    }

    void prepareAgain()
    {
        stages = index ("os");
        // Two stages at 48000 Hz and 512 samples give 192000 Hz and 2048 samples.
        oversampled = { host.sampleRate * (1 << stages), host.maximumBlockSize << stages, host.numChannels };

        for (auto* path : { &wetPath, &keyPath, &dryPath })
            path->emplace (host.numChannels, stages, Oversampling::filterHalfBandPolyphaseIIR, true, false)
                .initProcessing (host.maximumBlockSize);

        // The oversamplers are built without integer latency, so the fraction is cut off here.
        latency = static_cast<int> (wetPath->getLatencyInSamples());
        compressor.prepare (static_cast<float> (oversampled.sampleRate));
        keyFilter.setMode (juce::dsp::LadderFilterMode::LPF12);
        keyFilter.prepare (oversampled);

        for (auto& filter : lift)
            filter.reset();

        for (auto* gain : { &inputGain, &makeupGain, &dryGain, &wetGain })
        {
            // The input gain runs before oversampling and the others after it, so each needs its
            // own rate for the ramp to last 20 ms.
            gain->prepare (gain == &inputGain ? host : oversampled);
            gain->setRampDurationSeconds (0.02);
        }

        // Counts whole blocks in 300 ms: 48000 Hz and 512 samples give 28.1, so 28 are kept.
        for (auto& squares : blockSquares)
            squares.assign (static_cast<size_t> (host.sampleRate * 300 / (host.maximumBlockSize * 1000)), 0.0);
    }

    void applyKnobs (const FreqRow& row, bool keyed)
    {
        // The input gain is subtracted: 24 for knob3 and -6 for knob2 give -18 dB. A key lowers
        // the compressor's threshold by a further 10 dB.
        const auto thresholdDb = -values.at ("knob3") - values.at ("knob2");
        compressor.thresholdDb = keyed ? thresholdDb - 10 : thresholdDb;
        compressor.ratioIndex = index ("knob4") - 1;
        compressor.attackIndex = index ("knob5") - 1;
        compressor.releaseIndex = index ("knob6") - 1;

        // knob1 is the dry share in percent, so 0 is fully wet and 100 fully dry.
        dryGain.setGainLinear (values.at ("knob1") / 100);
        wetGain.setGainLinear (1 - values.at ("knob1") / 100);
        inputGain.setGainDecibels (values.at ("knob2"));

        // With AutoGain the target changes twice, so its ramp starts afresh in every block.
        makeupGain.setGainDecibels (values.at ("knob7"));

        // Uses the threshold without the 10 dB for the key. At -18 dB it adds 6 dB of makeup gain.
        if (isOn ("AutoGain power"))
            makeupGain.setGainDecibels (values.at ("knob7") - 2 * thresholdDb / 6);

        keyFilter.setCutoffFrequencyHz (row.keyHz);
        keyFilter.setResonance (row.keyResonance);

        // Replaces the coefficients in each block but leaves the filters' history alone, so the
        // sound carries on across blocks.
        for (auto& filter : lift)
            filter.coefficients = juce::dsp::IIR::Coefficients<double>::makePeakFilter (
                oversampled.sampleRate, row.liftHz, row.liftQ, values.at ("knob9"));
    }

    void measure (const juce::AudioBuffer<float>& buffer)
    {
        for (size_t side = 0; side < 2; ++side)
        {
            auto& squares = blockSquares[side];
            const auto channel = side == 0 ? 0 : buffer.getNumChannels() - 1;
            squares.push_back (std::pow (buffer.getRMSLevel (channel, 0, buffer.getNumSamples()), 2));
            // Adding one block and dropping the oldest keeps the window's length. Squares are
            // averaged rather than levels, and the root is taken at the end.
            squares.erase (squares.begin());
            const auto sum = std::accumulate (squares.begin(), squares.end(), 0.0);
            inputLevels[side] = static_cast<float> (std::sqrt (sum / static_cast<double> (squares.size())));
        }
    }

    juce::dsp::ProcessSpec host {}, oversampled {};
    // The setting that the current stages were built for, which process compares with the
    // parameter.
    size_t stages = 0;
    std::optional<Oversampling> wetPath, keyPath, dryPath;
    juce::dsp::Gain<float> inputGain, makeupGain, dryGain, wetGain;
    juce::dsp::LadderFilter<float> keyFilter;
    std::array<juce::dsp::IIR::Filter<double>, 2> lift;
    std::array<std::vector<double>, 2> blockSquares;
    Compressor compressor;
};

} // namespace trevantix::test::reference
