/*
 * Holds the colour type, its arithmetic and the named colours that the drawing code shares.
 */
#pragma once

#include <cmath>

namespace trevantix::artwork
{

/** sRGB, 0 to 1, not premultiplied. */
struct Colour
{
    double red, green, blue, alpha = 1.0;

    constexpr Colour withAlpha (double newAlpha) const { return { red, green, blue, newAlpha }; }
    // The result is not clamped, so highlights may exceed 1, and alpha is left alone, so a gain
    // changes brightness but not opacity.
    constexpr Colour operator* (double gain) const { return { red * gain, green * gain, blue * gain, alpha }; }
    constexpr Colour operator+ (double white) const { return { red + white, green + white, blue + white, alpha }; }
};

constexpr Colour rgb (unsigned hex)
{
    // Expects 0xRRGGBB. The red part is not masked, so higher bits would push it above 1. For
    // example, 0xffa938 becomes 1.0, 0.663 and 0.220.
    return { (hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0 };
}

constexpr Colour mix (Colour a, Colour b, double t)
{
    // Alpha is mixed along with the colour. A t outside 0 to 1 extrapolates.
    return { std::lerp (a.red, b.red, t), std::lerp (a.green, b.green, t), std::lerp (a.blue, b.blue, t),
             std::lerp (a.alpha, b.alpha, t) };
}

namespace palette
{
inline constexpr auto clear = Colour { 0.0, 0.0, 0.0, 0.0 };
inline constexpr auto black = rgb (0x000000);
inline constexpr auto white = rgb (0xffffff);

inline constexpr auto plate = rgb (0x2e3136);
inline constexpr auto glass = rgb (0x0c0d10);

inline constexpr auto ivory = rgb (0xf0ebe0);
inline constexpr auto silver = rgb (0xd0d1d0);
inline constexpr auto pewter = rgb (0xb4b8bd);
inline constexpr auto ink = rgb (0x1d140c);

inline constexpr auto amber = rgb (0xffa938);
inline constexpr auto ember = rgb (0xb4500e);
inline constexpr auto lamp = rgb (0xffefc4);
inline constexpr auto red = rgb (0xf0301e);
} // namespace palette

} // namespace trevantix::artwork
