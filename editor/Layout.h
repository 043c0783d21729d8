#pragma once

/** The design space, shared by the editor and by the tool that draws its artwork. All figures are design pixels. */
namespace trevantix::layout
{

struct Area
{
    int x, y, width, height;
};

inline constexpr int designWidth = 900;
inline constexpr int designHeight = 388;

// Where two areas overlap, the control that the editor adds later gets the mouse.
// clang-format off
inline constexpr Area wetDryKnob           {  84, 259,  60,  60 };
inline constexpr Area inputGainKnob        { 149, 259,  60,  60 };
inline constexpr Area thresholdKnob        { 242, 212, 117, 117 };
inline constexpr Area ratioKnob            { 355, 212, 117, 117 };
inline constexpr Area attackKnob           { 475, 212, 117, 117 };
inline constexpr Area releaseKnob          { 592, 212, 117, 117 };
inline constexpr Area makeupGainKnob       { 710, 212, 117, 117 };
inline constexpr Area freqKnob             { 681, 104,  60,  60 };
inline constexpr Area liftKnob             { 756, 104,  60,  60 };
inline constexpr Area presetBox            {  75,  55, 150,  30 };
inline constexpr Area saveButton           {  90,  93,  52,  21 };
inline constexpr Area deleteButton         { 120,  93,  52,  21 };
inline constexpr Area previousPresetButton { 152,  93,  52,  21 };
inline constexpr Area nextPresetButton     { 184,  93,  52,  21 };
inline constexpr Area autoGainButton       { 424,  92,  74,  52 };
inline constexpr Area sideChainButton      { 713,  62,  62,  31 };
inline constexpr Area transXButton         {  82, 218,  52,  58 };
inline constexpr Area leftNeedle           { 261,  84, 130,  56 };
inline constexpr Area rightNeedle          { 494,  84, 130,  56 };
inline constexpr Area inputMeter           {  10, 294,  16, 147 };
inline constexpr Area secondMeter          { 278, 294,  16, 147 };
inline constexpr Area oversamplingBox      { 765,  30,  75,  21 };
// clang-format on

/** The index of the last frame in the filmstrip of a knob without steps. */
inline constexpr int continuousKnobSteps = 128;

/** How many frames the value range of a needle and of an LED column is divided into. */
inline constexpr int needleFrames = 129;
inline constexpr int ledFrames = 141;

} // namespace trevantix::layout
