#pragma once

#include <array>

/** The values behind the table indices that the compressor's setters take. */
namespace trevantix::tables
{

inline constexpr std::array attackMs { 0.1f, 0.3f, 1.0f, 3.0f, 10.0f, 30.0f };

inline constexpr std::array releaseMs { 100.0f, 300.0f, 600.0f, 1200.0f, 2400.0f, 0.0f };

/** The row of releaseMs that hands the release time to the crest detector. */
inline constexpr int autoReleaseIndex = 5;

/** Ratio and knee width share one index: the higher the ratio, the softer the knee. */
inline constexpr std::array ratio { 2.0f, 4.0f, 10.0f, 20.0f };
inline constexpr std::array kneeDb { 0.0f, 12.0f, 24.0f, 36.0f };

inline constexpr std::array inputHighPassHz { 20.0f, 30.0f, 60.0f, 105.0f, 125.0f, 185.0f };

/** The only row of inputHighPassHz with which the filter runs; the others design it and switch it off. */
inline constexpr int activeHighPassIndex = 0;

} // namespace trevantix::tables
