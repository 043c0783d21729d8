/*
 * Checks the gain curve, the blend of two envelopes, the saturator and the automatic release by
 * writing the fields of a core or an engine directly. Most tests feed a constant through settle
 * and compare the last output, or the reduction that the core reports, with values worked out by
 * hand.
 */
#include "dsp/CompressorEngine.h"
#include "tests/dsp/BothPrecisions.h"
#include "tests/support/Signals.h"

namespace trevantix::test
{
namespace
{

/** Feeds both channels a constant for a tenth of a second, and returns the last output. */
template <typename Sample>
double settle (CompressorCore<Sample>& core, double input)
{
    Sample left {}, right {};

    for (int i = 0; i < 4410; ++i)
    {
        left = right = static_cast<Sample> (input);
        core.computeGain (&left, &right, 0);
    }

    EXPECT_EQ (left, right);
    return left;
}

template <typename Sample>
void setCurve (CompressorCore<Sample>& core, float thresholdDb, float ratio, float kneeDb)
{
    core.thresholdDb = thresholdDb;
    core.ratio = ratio;
    core.kneeDb = kneeDb;
    // The knee bounds are derived from the fields above, and writing those does not update them.
    core.updateKneeBounds();
}

} // namespace

SUITE_IN_BOTH_PRECISIONS (GainComputer);

TYPED_TEST (GainComputer, ReductionMatchesTheWorkedValues)
{
    const struct
    {
        float thresholdDb, ratio, kneeDb;
        // Within the knee the excess is (over + knee / 2)^2 / (2 * knee). At the threshold that is
        // 6^2 / 24 = 1.5 dB, and times 1 / 4 - 1 it gives -1.125. In the last case -96 is 4 dB
        // over -100, which 2:1 turns into -2.
        double levelDb, expectedDb;
    } cases[] {
        { -20, 4, 12, -26, 0 },    { -20, 4, 12, -20, -1.125 }, { -20, 4, 12, -14, -4.5 },
        { -20, 4, 12, -10, -7.5 }, { -20, 2, 0, -20, 0 },       { -20, 2, 0, -10, -5 },
        { -20, 1, 0, 0, 0 },       { -100, 2, 0, -140, -2 }, // Anything below the floor counts as -96 dB
    };

    for (const auto& c : cases)
    {
        CompressorCore<TypeParam> core;
        setCurve (core, c.thresholdDb, c.ratio, c.kneeDb);

        EXPECT_NEAR (toDb (settle (core, toGain (c.levelDb))) - c.levelDb, c.expectedDb, 1e-3) << c.levelDb << " dB";
        EXPECT_NEAR (core.gainReductionDb, c.expectedDb, 1e-3);
    }
}

TYPED_TEST (GainComputer, TheDualEnvelopeBlendsASlowAndAnInstantEnvelope)
{
    CompressorCore<TypeParam> core;
    setCurve (core, -20, 2, 0);
    core.dualEnvelope = true;
    core.envelopeBlend = 0.25;
    core.envelopeA.setReleaseMs (200);

    settle (core, 1.0);
    EXPECT_NEAR (core.gainReductionDb, -10, 1e-3);

    // After half its release time envelopeA has a tenth left, and envelopeB nothing.
    settle (core, 0.0);
    // envelopeA has gone from -10 to -1 dB and weighs 1 - 0.25, so -0.75 dB is left.
    EXPECT_NEAR (core.gainReductionDb, -0.75, 1e-2);
}

TYPED_TEST (GainComputer, TheSaturatorIsDrivenByTheReductionAndSurvivesSilence)
{
    const struct
    {
        float thresholdDb;
        // At full scale and 2:1 a threshold of -6 dB means 3 dB of reduction, which mixes in half
        // of the saturated signal. Reductions of 12 and 20 dB both give all of it.
        double wet;
    } cases[] { { 0, 0.0 }, { -6, 0.5 }, { -24, 1.0 }, { -40, 1.0 } };

    for (const auto& c : cases)
    {
        CompressorCore<TypeParam> core;
        setCurve (core, c.thresholdDb, 2, 0);
        core.saturationOn = true;
        core.saturationAmount = 1;

        EXPECT_EQ (settle (core, 0.0), 0.0);
        // At 2:1 the reduction of a full-scale input is half the threshold. Dividing by it leaves
        // what the saturator did to a sample of 1.
        EXPECT_NEAR (settle (core, 1.0) / toGain (c.thresholdDb / 2), std::lerp (1.0, std::tanh (1.0), c.wet), 1e-4)
            << c.thresholdDb << " dB";
    }
}

TYPED_TEST (GainComputer, TheAutomaticReleaseFollowsTheCrestFactor)
{
    const struct
    {
        // The time is 100 + 2300 / (1 + crest in dB), so 9 dB gives 100 + 230 = 330.
        double crestDb, releaseMs;
    } cases[] { { 0, 2400 }, { 9, 330 }, { 20, 209.5 } };

    for (const auto& c : cases)
    {
        BasicCompressorEngine<TypeParam> engine;
        EXPECT_NEAR (engine.crestCoefficient, 1.13644e-4, 6e-8);

        // In silence both averages decay alike, so the crest factor stays as it is set here.
        engine.autoRelease = true;
        // For 0 dB both averages are zero, so that case also covers an engine that has heard
        // nothing yet.
        engine.meanSquare = c.crestDb > 0 ? 1 : 0;
        engine.peakSquare = engine.meanSquare * static_cast<TypeParam> (toGain (2 * c.crestDb));

        for (int i = 0; i < 44100; ++i)
        {
            TypeParam left = 0, right = 0;
            engine.processSample (&left, &right, 0);
        }

        EXPECT_NEAR (engine.envelopeA.releaseMs, c.releaseMs, 0.6) << c.crestDb << " dB";
    }
}

TEST (DoubleEngine, HoldsItsOwnConstants)
{
    const CompressorEngineDouble engine;

    EXPECT_EQ (engine.envelopeA.logConstant, -4.605000019073486);
    EXPECT_EQ (engine.rmsSmoother.logConstant, -1.0023934841156006);
    EXPECT_DOUBLE_EQ (engine.floorLinear, 1.584893192461114e-05);
    // expm1 keeps the digits that 1 - exp (x) would lose at an x of about 1e-4. The last factor is
    // 0.001f widened to double.
    EXPECT_NEAR (engine.crestCoefficient, -std::expm1 (-1.00239343 / (200 * 44100 * 0.0010000000474974513)), 1e-15);
}

} // namespace trevantix::test
