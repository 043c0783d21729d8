/*
 * Passes a new sample rate on to the gain computer's followers and smoothers, and derives the
 * knee's edges from threshold and width.
 */
#include "dsp/CompressorCore.h"

namespace trevantix
{

template <typename Sample>
void CompressorCore<Sample>::prepare (float sampleRate) noexcept
{
    for (auto* follower : { &envelopeA, &envelopeB, &saturator.gainFollower })
        follower->setSampleRate (sampleRate);

    for (auto* smoother : { &saturator.mixSmoother, &rmsSmoother, &ratioSmoother, &thresholdSmoother, &spareSmoother })
        smoother->setSampleRate (sampleRate);
}

template <typename Sample>
void CompressorCore<Sample>::updateKneeBounds() noexcept
{
    // A threshold of -20 dB with a 12 dB knee gives -26 and -14.
    kneeLowerDb = thresholdDb - kneeDb / 2;
    kneeUpperDb = thresholdDb + kneeDb / 2;
}

template class CompressorCore<float>;
template class CompressorCore<double>;

} // namespace trevantix
