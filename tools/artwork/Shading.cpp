/*
 * Computes light and shadow for the other drawing code. A surface is described by its tilt, the
 * sideways part of a normal whose third component is 1, so an empty Point is a flat surface facing
 * the viewer. Shadows are shifted by multiples of the same lampTilt that lights the materials,
 * which keeps the light consistent. The soft shapes all come from fading a colour by the signed
 * distance to a box.
 */
#include "Shading.h"

#include <cstdint>

namespace trevantix::artwork
{
namespace
{

// Each light is given as the tilt of a surface that faces it. The weak one is the lamp's bounce off the desk.
constexpr Point lampTilt { -0.45, -1.5 };
constexpr Point lampMirrorTilt { -0.22, -0.72 };
constexpr Point bounceMirrorTilt { 0.5, 1.1 };
constexpr double bounceStrength = 0.22;
constexpr double ambient = 0.3;

/** The cosine of the angle between two surfaces, or 0 if they face apart. */
double facing (Point a, Point b)
{
    const auto dot = [] (Point u, Point v)
    {
        return u.x * v.x + u.y * v.y + 1.0;
    };
    return std::max (dot (a, b) / std::sqrt (dot (a, a) * dot (b, b)), 0.0);
}

double latticeValue (double column, double row)
{
    // A hash instead of a random generator gives the same grain on every run. Unsigned arithmetic
    // wraps, so negative coordinates work too, and the result lies from −1 up to just below 1.
    auto hash = std::uint32_t (int (column)) * 0x9e3779b1u + std::uint32_t (int (row)) * 0x85ebca77u;

    for (int round = 0; round < 3; ++round)
        hash = (hash ^ hash >> 15) * 0x2c1b3c6du;

    return hash / double (0x80000000u) - 1.0;
}

} // namespace

Colour lit (const Material& material, Point tilt)
{
    // Scaled so that a flat surface gets exactly 1 and shows its plain colour. One that faces the
    // lamp gets about 1.86, and one turned away gets 0 and keeps the ambient 0.3.
    const auto diffuse = facing (tilt, lampTilt) / facing ({}, lampTilt);
    const auto reflection = std::pow (facing (tilt, lampMirrorTilt), material.sharpness)
                            + std::pow (facing (tilt, bounceMirrorTilt), material.sharpness) * bounceStrength;

    return material.colour * std::lerp (diffuse, 1.0, ambient) + material.gloss * reflection;
}

double spunSheen (Point offset)
{
    const auto along = std::cos (offset.angle() - lampTilt.angle());
    // Even powers brighten both the side towards the lamp and the one opposite; the last term adds
    // a weaker fan at right angles. Before the tool marks, the sum with the base is 1.46 towards
    // the lamp, 1.34 opposite and 0.87 across.
    const auto fans = 0.46 * std::pow (along, 10) + 0.2 * along * along + 0.13 * std::pow (1.0 - along * along, 8);
    // Depends on the distance only, which makes the marks concentric rings.
    const auto toolMarks = 0.04 * noise ({ offset.length() * 1.7, 0.0 });
    return 0.74 + fans + 0.06 * along + toolMarks;
}

double noise (Point p)
{
    const auto column = std::floor (p.x), row = std::floor (p.y);

    const auto alongRow = [&] (double y)
    {
        return std::lerp (latticeValue (column, y), latticeValue (column + 1, y), smoothStep (0, 1, p.x - column));
    };

    // Interpolates between four lattice values. Easing the fractions hides the grid lines.
    return std::lerp (alongRow (row), alongRow (row + 1), smoothStep (0, 1, p.y - row));
}

void drawHaze (Canvas& canvas, Box box, double blur, Colour colour)
{
    // The colour is full at blur inside the edge, half at the edge and gone at blur outside it, so
    // the shaded area has to grow by that much.
    canvas.shade (box.grown (blur), [&] (Point p)
                  { return colour.withAlpha (colour.alpha * smoothStep (blur, -blur, box.distance (p))); });
}

void drawShadow (Canvas& canvas, Box box, double height)
{
    // A wide, distant shadow and a tight one near the contact. For a height of 10 they shift by
    // about (2.5, 8.3) and (0.7, 2.3).
    drawHaze (canvas, box.moved (lampTilt * (-0.55 * height)), height, palette::black.withAlpha (0.6));
    drawHaze (canvas, box.moved (lampTilt * (-0.15 * height)), 0.35 * height, palette::black.withAlpha (0.7));
}

void drawInnerShadow (Canvas& canvas, Box box, double depth, Colour colour)
{
    // The lit area moves away from the lamp, so the shadow is thickest along the top and left
    // edges.
    const auto litFloor = box.moved (lampTilt * (-0.3 * depth));
    canvas.shade (box, [&] (Point p)
                  { return colour.withAlpha (colour.alpha * smoothStep (-depth, depth / 2, litFloor.distance (p))); });
}

void drawRaised (Canvas& canvas, Box box, double bevel, const Material& material)
{
    canvas.shade (box,
                  [&] (Point p)
                  {
                      // The tilt is 1.6 outwards at the edge and fades to nothing one bevel
                      // further in. The dome adds up to 0.15, which makes the upper half slightly
                      // brighter.
                      const auto edge = box.outward (p) * (1.6 * smoothStep (-bevel, 0.0, box.distance (p)));
                      const Point dome { 0.0, 0.3 * (p.y - box.centre().y) / box.height };
                      return lit (material, edge + dome);
                  });
}

void drawRecess (Canvas& canvas, Box box)
{
    // The negative tilt faces inwards, so the lower lip catches the lamp. The fill that follows
    // leaves only a rim 1 wide.
    canvas.shade (box.grown (1.0), [&] (Point p) { return lit (materials::resin, box.outward (p) * -1.1) * 0.85; });
    canvas.fill (box, palette::glass);
    drawInnerShadow (canvas, box, 3.0, palette::black);
}

} // namespace trevantix::artwork
