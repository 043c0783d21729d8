/*
 * Translates the compressor's settings into fields of its engine, which the per-frame code then
 * reads. A setter whose field feeds a derived value, such as the knee bounds or the filter
 * coefficients, refreshes that value at once. Nothing is locked, so setters and processing must
 * not overlap.
 */
#include "dsp/Compressor.h"

#include <cassert>
#include <cstddef>

namespace trevantix
{
namespace
{

template <std::size_t numRows>
float row (const std::array<float, numRows>& table, int index) noexcept
{
    assert (index >= 0 && static_cast<std::size_t> (index) < numRows);
    return table[static_cast<std::size_t> (index)];
}

} // namespace

template <typename Sample>
void BasicCompressor<Sample>::prepare (float sampleRate)
{
    assert (sampleRate > 0 && std::isfinite (sampleRate));

    engine->filterLeft.clear();
    engine->filterRight.clear();
    engine->filterSampleRate = sampleRate;
    // Must follow the new filterSampleRate, which the design reads.
    engine->redesignInputFilter();

    // Reaches only the gain computer's own smoothers; the crest detector and the engine's two
    // smoothers are set below.
    engine->prepare (sampleRate);

    engine->crestSampleRate = sampleRate;
    engine->updateCrestCoefficient();
    engine->peakSquare = engine->meanSquare = 0;

    engine->releaseSmoother.setSampleRate (sampleRate);
    engine->outputSmoother.setSampleRate (sampleRate);
}

template <typename Sample>
void BasicCompressor<Sample>::setAttack (int index) noexcept
{
    engine->envelopeA.setAttackMs (row (tables::attackMs, index));
}

template <typename Sample>
void BasicCompressor<Sample>::setRelease (int index) noexcept
{
    engine->envelopeA.setReleaseMs (row (tables::releaseMs, index));
    // With this on, the engine overwrites the envelope's release time before each gain
    // computation, so the 0 ms in that row does not last.
    engine->autoRelease = index == tables::autoReleaseIndex;
}

template <typename Sample>
void BasicCompressor<Sample>::setRatio (int index) noexcept
{
    engine->ratio = row (tables::ratio, index);
    engine->kneeDb = row (tables::kneeDb, index);
    engine->updateKneeBounds();
}

template <typename Sample>
void BasicCompressor<Sample>::setOutputGainDb (Sample dB) noexcept
{
    engine->outputGainTarget = std::pow (Sample (10), dB / 20);
}

template <typename Sample>
void BasicCompressor<Sample>::setInputHighPass (int index) noexcept
{
    engine->inputHighPassOn = index == tables::activeHighPassIndex;

    // Skips the trigonometry of a redesign when the frequency is unchanged.
    if (const Sample frequency = row (tables::inputHighPassHz, index); frequency != engine->filterFrequency)
    {
        engine->filterFrequency = frequency;
        engine->redesignInputFilter();
    }
}

template class BasicCompressor<float>;
template class BasicCompressor<double>;

void CompressorFloat::setThreshold (float dB) noexcept
{
    engine->thresholdDb = dB;
    engine->updateKneeBounds();
}

} // namespace trevantix
