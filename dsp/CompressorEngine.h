#pragma once

#include "dsp/Biquad.h"
#include "dsp/CompressorCore.h"
#include "dsp/CompressorTables.h"
#include "dsp/DenormalMode.h"

namespace trevantix
{

/** The gain computer and what surrounds it: an input high-pass, a release time that can follow the crest factor, and
    an output trim. */
template <typename Sample>
class BasicCompressorEngine : public CompressorCore<Sample>
{
public:
    BasicCompressorEngine() noexcept;

    /** Designs both sections from the filter fields, and keeps their state. */
    void redesignInputFilter() noexcept;

    void updateCrestCoefficient() noexcept;

    /** Processes one frame in place. With the high-pass on, it leaves the thread flushing denormals to zero. */
    void processSample (Sample* left, Sample* right, Sample key) noexcept
    {
        if (inputHighPassOn)
        {
            flushDenormalsToZero();
            *left = static_cast<Sample> (filterLeft.process (*left));
            *right = static_cast<Sample> (filterRight.process (*right));
        }

        trackCrest (this->detectorValue (*left, *right, key));

        if (autoRelease)
            this->envelopeA.setReleaseMs (releaseSmoother.step (releaseTargetMs()));

        this->computeGain (left, right, key);

        const auto trim = outputSmoother.step (outputGainTarget);
        *left *= trim;
        *right *= trim;
    }

    Sample outputGainTarget = 1;
    OnePoleSmoother<Sample> outputSmoother { 20, 1, logConstant99Percent };

    // Double in both engines: at oversampled rates the poles of a 20 Hz filter lie closer to 1 than a float resolves.
    BiquadSection<double> filterLeft, filterRight;
    float filterSampleRate = defaultSampleRate;
    Sample filterFrequency = tables::inputHighPassHz[tables::activeHighPassIndex];
    Sample filterQ = 0.5;
    Sample filterGainDb = 0;
    std::int32_t filterType = highPass;

    float crestSampleRate = defaultSampleRate;
    Sample crestTimeMs = 200;
    Sample crestCoefficient = 1;
    Sample peakSquare = 0, meanSquare = 0;

    AttackReleaseSmoother<Sample> releaseSmoother { 100, 10, 0, logConstant63Percent };
    bool autoRelease = false;
    Sample releaseMinMs = 100, releaseMaxMs = 2400;

    bool inputHighPassOn = false;

private:
    void trackCrest (Sample detector) noexcept
    {
        const auto square = detector * detector;

        peakSquare = std::max (peakSquare + (square - peakSquare) * crestCoefficient, square);
        meanSquare += (square - meanSquare) * crestCoefficient;
    }

    /** Peaky material gets a short release, steady material a long one. */
    Sample releaseTargetMs() const noexcept
    {
        const auto crestDb = meanSquare == 0 ? 0 : powerToDb (peakSquare / meanSquare);
        return crestDb > 0 ? releaseMinMs + (releaseMaxMs - releaseMinMs) / (crestDb + 1) : releaseMaxMs;
    }
};

using CompressorEngine = BasicCompressorEngine<float>;
using CompressorEngineDouble = BasicCompressorEngine<double>;

} // namespace trevantix
