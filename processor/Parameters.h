#pragma once

#include <array>

/** The host parameters. Projects and presets find them by ID, so an ID can never change. */
namespace trevantix::parameters
{

struct Knob
{
    const char* id;
    const char* name;
    const char* label;
    float minimum, maximum, interval, skew, defaultValue;
};

struct Switch
{
    const char* id;
    const char* name;
};

// clang-format off
//                                 id       name           label    minimum maximum interval skew  default
inline constexpr Knob wetDry     { "knob1", "Wet/Dry",     "Knob1",   0.0f, 100.0f, 0.0001f, 1.0f,   0.0f }; // % dry
inline constexpr Knob inputGain  { "knob2", "Input Gain",  "Knob2", -48.0f,  24.0f, 0.1f,    1.8f,   0.0f }; // dB
inline constexpr Knob threshold  { "knob3", "Threshold",   "Knob3", -10.0f,  24.0f, 0.001f,  1.0f, -10.0f }; // -dB
inline constexpr Knob ratio      { "knob4", "Ratio",       "Knob4",   1.0f,   4.0f, 1.0f,    1.0f,   1.0f }; // step
inline constexpr Knob attack     { "knob5", "Attack",      "Knob5",   1.0f,   6.0f, 1.0f,    1.0f,   1.0f }; // step
inline constexpr Knob release    { "knob6", "Release",     "Knob6",   1.0f,   6.0f, 1.0f,    1.0f,   1.0f }; // step
inline constexpr Knob makeupGain { "knob7", "Makeup Gain", "Knob7", -48.0f,  24.0f, 0.1f,    1.8f,   0.0f }; // dB
inline constexpr Knob freq       { "knob8", "Freq",        "Knob8",   1.0f,   5.0f, 1.0f,    1.0f,   1.0f }; // step
inline constexpr Knob lift       { "knob9", "Lift",        "Knob9",   1.0f,   2.0f, 0.0001f, 1.0f,   1.0f }; // factor

inline constexpr Switch autoGain  { "AutoGain power",  "AutoGain Power" };
inline constexpr Switch sideChain { "sideChain power", "sideChain Power" };
inline constexpr Switch transX    { "transX power",    "transX Power" };
// clang-format on

/** A choice whose index is the number of 2x stages. */
inline constexpr auto oversamplingId = "os";

/** In the order in which the host lists them; the oversampling choice comes last. */
inline constexpr std::array knobs { wetDry, inputGain, threshold, ratio, attack, release, makeupGain, freq, lift };
inline constexpr std::array switches { autoGain, sideChain, transX };

/** The Threshold knob is inverted, so that turning it up compresses more, and the threshold drops by as many
    decibels as the input gain rises. */
constexpr float thresholdDbFor (float thresholdKnob, float inputGainDb)
{
    return -thresholdKnob - inputGainDb;
}

} // namespace trevantix::parameters
