/*
 * Checks the one-pole coefficient, a glide towards a fixed target and a follower with separate
 * rise and fall times, in float and in double, against values worked out from the exponential.
 */
#include "dsp/AttackReleaseSmoother.h"
#include "dsp/OnePoleSmoother.h"
#include "tests/dsp/BothPrecisions.h"

#include <limits>

namespace trevantix::test
{

SUITE_IN_BOTH_PRECISIONS (Smoothers);

TYPED_TEST (Smoothers, CoefficientsMatchTheWorkedValues)
{
    const struct
    {
        float timeMs, logConstant;
        // The coefficient is 1 - exp (logConstant / frames): 0.1 ms is 4.41 frames, and 1 - exp
        // (-4.605 / 4.41) = 0.648. A time of 0 gives 1, which is a jump.
        double coefficient;
    } cases[] { { 0.0f, logConstant99Percent, 1.0 },         { 0.1f, logConstant99Percent, 0.64803 },
                { 20.0f, logConstant99Percent, 0.0052075 },  { 2400.0f, logConstant99Percent, 4.351e-5 },
                { 0.5f, logConstant63Percent, 0.0444422 },   { 10.0f, logConstant63Percent, 2.27042e-3 },
                { 100.0f, logConstant63Percent, 2.27274e-4 } };

    for (const auto& c : cases)
        EXPECT_NEAR (onePoleCoefficient<TypeParam> (c.timeMs, 44100, c.logConstant), c.coefficient,
                     c.coefficient * 1e-5 + 6e-8)
            << c.timeMs << " ms";
}

TYPED_TEST (Smoothers, AGlideTakesItsTimeAcrossARateChangeAndLandsExactly)
{
    OnePoleSmoother<TypeParam> smoother { 20, 0, logConstant99Percent };

    const auto glide = [&] (int steps)
    {
        while (--steps > 0)
            smoother.step (1);

        return smoother.step (1);
    };

    EXPECT_NEAR (glide (441), 0.9, 1e-4);
    smoother.setSampleRate (96000);
    // The 20 ms are now 1920 frames, so 960 of them again leave a tenth of the rest: 0.1 * 0.1 =
    // 0.01.
    EXPECT_NEAR (glide (960), 0.99, 1e-4);
    EXPECT_EQ (glide (96000), 1);
}

TYPED_TEST (Smoothers, AFollowerRisesAndFallsInItsOwnTimesAndIgnoresNaN)
{
    AttackReleaseSmoother<TypeParam> follower { 0, 10, 0, logConstant63Percent };

    EXPECT_EQ (follower.step (1), 1);
    EXPECT_EQ (follower.step (std::numeric_limits<TypeParam>::quiet_NaN()), 1);

    follower.setSampleRate (48000);

    for (int i = 0; i < 480; ++i)
        follower.step (0);

    // 480 frames are the whole 10 ms, after which exp (-1.0024) = 0.367 is left.
    EXPECT_NEAR (follower.state, 0.367, 1e-4);
}

} // namespace trevantix::test
