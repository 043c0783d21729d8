#pragma once

#include "Canvas.h"

/** One lamp, above the panel and a little to the left, lights every part. */
namespace trevantix::artwork
{

struct Material
{
    Colour colour;
    double gloss;     // the brightness of the lamp's reflection
    double sharpness; // the higher, the smaller the reflection
};

namespace materials
{
inline constexpr Material aluminium { rgb (0xa9a9a8), 0.45, 10.0 };
inline constexpr Material steel { rgb (0x575b62), 0.55, 12.0 };
inline constexpr Material gunmetal { rgb (0x33363c), 0.38, 14.0 };
inline constexpr Material resin { rgb (0x1d1e21), 0.34, 14.0 };
} // namespace materials

/** The colour of a surface that leans towards `tilt`, whose length is the tangent of the slope. */
Colour lit (const Material& material, Point tilt);

/** The brightness, around 1, of lathe-turned metal at an offset from its centre. */
double spunSheen (Point offset);

/** Smooth noise from -1 to 1 with features one unit wide; the same on every run. */
double noise (Point p);

/** A patch with a blurred edge: a shadow or a glow. */
void drawHaze (Canvas& canvas, Box box, double blur, Colour colour);

/** The shadow of a part that stands `height` above the panel. */
void drawShadow (Canvas& canvas, Box box, double height);

/** The shadow that the rim of an opening casts on what lies `depth` behind it. */
void drawInnerShadow (Canvas& canvas, Box box, double depth, Colour colour);

/** A block with rounded edges and a slightly domed top. */
void drawRaised (Canvas& canvas, Box box, double bevel, const Material& material);

/** An opening with a chamfered rim and a dark floor. */
void drawRecess (Canvas& canvas, Box box);

} // namespace trevantix::artwork
