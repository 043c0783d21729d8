#pragma once

#include "Canvas.h"

#include <string>

namespace trevantix::artwork
{

struct TextStyle
{
    const char* font; // a PostScript name
    double capHeight; // whole pixels keep the top and the foot of a line sharp
    double tracking;
    Colour colour;

    constexpr TextStyle in (Colour newColour) const { return { font, capHeight, tracking, newColour }; }
};

namespace styles
{
inline constexpr TextStyle name { "Inter-SemiBold", 9.0, 1.2, palette::ivory };
inline constexpr TextStyle minorName { "Inter-SemiBold", 8.0, 0.6, palette::ivory };
inline constexpr TextStyle figure { "Inter-Medium", 8.0, 0.0, palette::silver };
inline constexpr TextStyle minorFigure { "Inter-SemiBold", 7.0, 0.0, palette::silver };
inline constexpr TextStyle note { "Inter-SemiBold", 7.0, 0.5, palette::pewter };
inline constexpr TextStyle caption { "Inter-SemiBold", 7.0, 1.5, palette::pewter };
} // namespace styles

enum class Align
{
    left,
    centre,
    right
};

double textWidth (Canvas& canvas, const std::string& text, const TextStyle& style);

/** The anchor is at half the height of the capitals. Throws if the font is not installed. */
void drawText (Canvas& canvas, const std::string& text, Point anchor, const TextStyle& style,
               Align align = Align::centre);

/** The shortest form, with a true minus sign. */
std::string formatNumber (double value);

/** The same with a plus sign on a positive value. */
std::string formatSigned (double value);

void drawWordmark (Canvas& canvas, Point centre);
void drawMakerMark (Canvas& canvas, Point centre);

} // namespace trevantix::artwork
