/*
 * Sets up the engine's detector and derives the coefficients of its input filter and crest
 * detector from their fields, which must be current before each call.
 */
#include "dsp/CompressorEngine.h"

#include <type_traits>

namespace trevantix
{

template <typename Sample>
BasicCompressorEngine<Sample>::BasicCompressorEngine() noexcept
{
    this->rmsDetection = true;
    // Assigning the time does not update the coefficient, so the next line has to.
    this->rmsSmoother.timeMs = 0.5;
    this->rmsSmoother.updateCoefficient();

    updateCrestCoefficient();
    redesignInputFilter();
}

template <typename Sample>
void BasicCompressorEngine<Sample>::redesignInputFilter() noexcept
{
    filterLeft.coefficients = filterRight.coefficients =
        designBiquad<double> (filterType, filterFrequency, filterQ, filterGainDb, filterSampleRate);
}

template <typename Sample>
void BasicCompressorEngine<Sample>::updateCrestCoefficient() noexcept
{
    // ln 0.367 again, but here the double engine has it to more digits than its smoothers do.
    constexpr auto logConstant = std::is_same_v<Sample, float> ? Sample (logConstant63Percent) : Sample (-1.00239343);
    const auto timeInSamples = crestTimeMs * Sample (crestSampleRate) * Sample (secondsPerMs);

    // A time of 0 would divide by zero, so it gives 1. At 44100 Hz, 200 ms is 8820 samples and the
    // result about 0.000114.
    crestCoefficient = timeInSamples == 0 ? 1 : 1 - std::exp (logConstant / timeInSamples);
}

template class BasicCompressorEngine<float>;
template class BasicCompressorEngine<double>;

} // namespace trevantix
