#pragma once

#include "dsp/AttackReleaseSmoother.h"
#include "dsp/Decibels.h"
#include "dsp/OnePoleSmoother.h"
#include "dsp/Saturator.h"

#include <algorithm>
#include <cmath>

namespace trevantix
{

/** The gain computer: level detector, static curve and attack/release envelope, linked across two channels. */
template <typename Sample>
class CompressorCore
{
public:
    virtual ~CompressorCore() = default;

    /** Gives every envelope and smoother the new rate, and resets none of them. */
    virtual void prepare (float sampleRate) noexcept;

    /** Centres the knee on the threshold. Call it after a change of either. */
    void updateKneeBounds() noexcept;

    /** Measures one frame, updates gainReductionDb and applies it to both samples. */
    void computeGain (Sample* left, Sample* right, Sample key) noexcept
    {
        const auto targetDb = staticReductionDb (levelDb (detectorValue (*left, *right, key)));
        auto reductionDb = envelopeA.step (targetDb);

        if (dualEnvelope)
            reductionDb = (1 - envelopeBlend) * reductionDb + envelopeBlend * envelopeB.step (targetDb);

        gainReductionDb = -reductionDb;

        if (saturationOn)
        {
            const auto depth = std::max (gainReductionDb, saturationReferenceDb) / saturationReferenceDb;
            saturator.drivePercent = depth * 100 * saturationAmount;
            saturator.process (left, right);
        }

        const auto gain = dbToGain (gainReductionDb);
        *left *= gain;
        *right *= gain;
    }

    Sample ratio = 1;
    Sample thresholdDb = 0;
    Sample gainReductionDb = 0; // Of the last frame; never positive
    Sample kneeDb = 0;          // Width; 0 is a hard knee
    Sample kneeLowerDb = 0, kneeUpperDb = 0;

    // Neither compressor switches on the saturator or the second envelope.
    bool saturationOn = false;
    Sample saturationAmount = 0;
    Sample saturationReferenceDb = -12; // The gain reduction at which the drive is full
    Sample envelopeBlend = 0.5;         // The weight of envelopeB
    bool dualEnvelope = false;

    bool rmsDetection = false;
    bool externalKey = false;
    Sample spareFloorDb = -96; // Not read
    Sample floorDb = -96;      // The level of anything below floorLinear
    Sample floorLinear = std::pow (Sample (10), floorDb / 20);

    AttackReleaseSmoother<Sample> envelopeA { 0, 0, 0, logConstant99Percent };
    AttackReleaseSmoother<Sample> envelopeB { 0, 0, 0, logConstant99Percent };
    Saturator<Sample> saturator;
    OnePoleSmoother<Sample> rmsSmoother { 30, 0, logConstant63Percent };
    OnePoleSmoother<Sample> ratioSmoother { 20, 1, logConstant99Percent };
    OnePoleSmoother<Sample> thresholdSmoother { 20, 0, logConstant99Percent };
    OnePoleSmoother<Sample> spareSmoother { 20, 1, logConstant99Percent }; // Prepared, never stepped

protected:
    Sample detectorValue (Sample left, Sample right, Sample key) const noexcept
    {
        return externalKey ? std::abs (key) : (std::abs (left) + std::abs (right)) * Sample (0.5);
    }

private:
    Sample levelDb (Sample detector) noexcept
    {
        const auto square = detector * detector;
        const auto power = rmsDetection ? rmsSmoother.step (square) : square;

        return power < floorLinear * floorLinear ? floorDb : powerToDb (power);
    }

    /** The reduction that a steady level asks for, as 0 dB or more. Steps the threshold and ratio smoothers. */
    Sample staticReductionDb (Sample inputDb) noexcept
    {
        const auto smoothedThresholdDb = thresholdSmoother.step (thresholdDb);
        const auto slope = 1 - 1 / ratioSmoother.step (ratio);
        const auto isInKnee = kneeDb > 0 && kneeLowerDb < inputDb && inputDb < kneeUpperDb;

        // The quadratic knee of Giannoulis, Massberg and Reiss, "Digital Dynamic Range Compressor Design" (2012).
        const auto gainDb = isInKnee ? (inputDb - kneeLowerDb) / kneeDb * Sample (0.5) * slope * (kneeLowerDb - inputDb)
                                     : (smoothedThresholdDb - inputDb) * slope;

        return -std::min (gainDb, Sample (0));
    }
};

} // namespace trevantix
