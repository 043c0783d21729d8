#pragma once

#include "Shading.h"

namespace trevantix::artwork
{

/** A model of knob. */
struct Knob
{
    double radius;
    double sweep;
    int flutes;
    double fluteDepth; // in radii
    Material cap;
    Colour pointer;

    /** For a position from 0 to 1. */
    constexpr double angleAt (double position) const { return (position - 0.5) * sweep; }

    /** The radius at which the marks of its scale begin. */
    constexpr double scaleRadius() const { return radius + 3.5; }
};

namespace models
{
// clang-format off
inline constexpr Knob large         { 35.0, degrees (270), 36, 0.025, materials::aluminium, palette::amber };
inline constexpr Knob selector      { 28.5, degrees (240), 12, 0.06,   materials::gunmetal,  palette::ivory };
inline constexpr Knob small         { 19.0, degrees (270), 24, 0.04,  materials::aluminium, palette::amber };
inline constexpr Knob smallSelector { 19.0, degrees (240), 10, 0.07,  materials::gunmetal,  palette::ivory };
// clang-format on
} // namespace models

/** The lamp that stands for one step of a selector. */
Box stepLamp (const Knob& knob, Point centre, double position);

/** Without its shadow, which does not turn and belongs to the faceplate. */
void drawKnob (Canvas& canvas, const Knob& knob, Point centre, double position);

/** The knob, and the lamp of the step that it points at. */
void drawSelector (Canvas& canvas, const Knob& knob, Point centre, double position);

} // namespace trevantix::artwork
