#pragma once

#include <array>

namespace trevantix
{

/** What one step of the Freq knob selects: the colour of the side-chain key and the shape of the Lift. */
struct FreqRow
{
    float keyCutoffHz, keyResonance, liftCentreHz, liftQ, keyGain;
};

// clang-format off
inline constexpr std::array freqRows {
    FreqRow {  30.0f, 0.1f,  40.0f, 0.1f, 3.0f },
    FreqRow {  60.0f, 0.3f,  60.0f, 0.3f, 0.5f },
    FreqRow { 105.0f, 0.5f,  80.0f, 0.3f, 0.2f },
    FreqRow { 125.0f, 0.7f, 100.0f, 0.5f, 0.2f },
    FreqRow { 185.0f, 1.0f, 150.0f, 1.0f, 0.1f },
};
// clang-format on

/** For a knob value that is none of the steps: the key is muted. */
inline constexpr FreqRow fallbackFreqRow { 40.0f, 0.1f, 40.0f, 0.1f, 0.0f };

} // namespace trevantix
