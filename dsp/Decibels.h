#pragma once

#include <cmath>

// Conversions for the per-frame path, in base 2 because log2 and exp2 cost far less than log10 and pow.

namespace trevantix
{

/** 10 log10 (2): the decibels in a doubling of power. */
template <typename Sample>
inline constexpr auto dbPerPowerDoubling = Sample (3.010299956639812);

template <typename Sample>
Sample powerToDb (Sample power) noexcept
{
    return dbPerPowerDoubling<Sample> * std::log2 (power);
}

template <typename Sample>
Sample dbToGain (Sample dB) noexcept
{
    return std::exp2 (dB * (Sample (0.5) / dbPerPowerDoubling<Sample>) );
}

} // namespace trevantix
