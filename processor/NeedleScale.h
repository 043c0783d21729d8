#pragma once

#include <algorithm>
#include <cmath>

/** The law of the gain-reduction meters, shared by the processor and by the tool that prints their faces. */
namespace trevantix::needle
{

/** The linear gain that the meter shows for a gain reduction of 0 dB or less. */
inline double gainFromReduction (double gainReductionDb)
{
    constexpr auto restBelowFullScaleDb = 2.15;
    return std::pow (10.0, (gainReductionDb - restBelowFullScaleDb) / 20.0);
}

/** The needle's travel, 0 to 1. It rests at 0.7419 and falls as the reduction grows. */
inline float positionFromGain (double v)
{
    const auto position =
        0.000265126 + v * (0.3941142 + v * (1.47376 + v * (-2.784559 + v * (3.744436 - v * 1.828593))));

    return std::clamp (static_cast<float> (position), 0.0f, 1.0f);
}

} // namespace trevantix::needle
