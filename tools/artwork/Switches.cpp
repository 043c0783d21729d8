/*
 * Draws the two kinds of button from a box and a flag, back to front, so that later layers cover
 * earlier ones. The slide switch takes its direction from the shape of its slot, and one helper
 * places both the thumb and the window beside it.
 */
#include "Switches.h"

#include "Lettering.h"
#include "Shading.h"

namespace trevantix::artwork
{
namespace
{

constexpr double thumbShare = 0.44;
constexpr TextStyle onStyle { "Inter-Bold", 8.0, 0.2, palette::ink };
constexpr TextStyle offStyle { "Inter-Bold", 7.0, 0.2, palette::pewter };

bool isUpright (Box slot)
{
    return slot.height > slot.width;
}

/** A stretch at the far or the near end of the slot, taking a share of its length. */
Box endOf (Box slot, double share, bool far)
{
    // The two rounded shares still add up: in a slot 46 long, 20.24 becomes 20 for the thumb and
    // 25.76 becomes 26 for the window.
    const auto length = std::round (share * std::max (slot.width, slot.height));

    // y grows downwards, so the far end of an upright slot is its top.
    if (isUpright (slot))
        return { slot.x, far ? slot.y : slot.bottom() - length, slot.width, length, slot.corner };

    return { far ? slot.right() - length : slot.x, slot.y, length, slot.height, slot.corner };
}

void drawLitFloor (Canvas& canvas, Box floor, Point bulb)
{
    canvas.fill (floor, palette::amber);
    canvas.within (floor, [&] { drawHaze (canvas, Box::circle (bulb, 11.0), 11.0, palette::lamp.withAlpha (0.45)); });
    // Comes last, so that the rim's shadow also darkens the glow.
    drawInnerShadow (canvas, floor, 4.0, palette::ember);
}

void drawThumb (Canvas& canvas, Box thumb, bool upright)
{
    drawShadow (canvas, thumb, 3.0);
    drawRaised (canvas, thumb, 2.0, materials::steel);

    for (const auto offset : { -4.0, 0.0, 4.0 })
    {
        const auto rib = upright ? Box::around (thumb.centre() + Point { 0.0, offset }, thumb.width - 9.0, 2.0, 1.0)
                                 : Box::around (thumb.centre() + Point { offset, 0.0 }, 2.0, thumb.height - 8.0, 1.0);
        // The light copy goes under the dark rib and shows mainly along its lower right edge.
        canvas.fill (rib.moved ({ 0.7, 0.7 }), palette::white.withAlpha (0.3));
        canvas.fill (rib, palette::glass.withAlpha (0.85));
    }
}

// The shapes are centred on the origin, which the caller must first move to the middle of the key.
void drawIcon (Canvas& canvas, Icon icon, Colour colour)
{
    switch (icon)
    {
        case Icon::save:
            canvas.fillPolygon ({ { -5, -5.5 }, { 2.5, -5.5 }, { 5, -3 }, { 5, 5.5 }, { -5, 5.5 } }, colour);
            canvas.fill ({ -3, -4.5, 5, 3 }, palette::glass);
            canvas.fill (Box::circle ({ 0, 2 }, 1.9), palette::glass);
            break;

        case Icon::remove:
            canvas.fill ({ -2, -5.5, 4, 2, 0.5 }, colour);
            canvas.fill ({ -5, -4.2, 10, 1.7, 0.5 }, colour);
            canvas.fillPolygon ({ { -4, -1.5 }, { 4, -1.5 }, { 3, 5.5 }, { -3, 5.5 } }, colour);
            break;

        case Icon::previous: canvas.stroke ({ { 2, -4.2 }, { -2.2, 0 }, { 2, 4.2 } }, 2.0, colour); break;
        case Icon::next: canvas.stroke ({ { -2, -4.2 }, { 2.2, 0 }, { -2, 4.2 } }, 2.0, colour); break;
    }
}

} // namespace

void drawSlideSwitch (Canvas& canvas, Box slot, bool on)
{
    // The window is the end that the thumb leaves. For a slot from x = 2 to 50 that is on, the
    // thumb's end starts at 29 and the window runs from 2 to 29.
    const auto window = endOf (slot, 1.0 - thumbShare, ! on).centre();
    const auto thumb = endOf (slot, thumbShare, on).grown (-1.0);

    drawRecess (canvas, slot);

    if (on)
        drawLitFloor (canvas, slot.grown (-1.0), window);

    drawText (canvas, on ? "ON" : "OFF", window, on ? onStyle : offStyle);
    // Clipping stops the thumb's shadow at the edge of the slot.
    canvas.within (slot, [&] { drawThumb (canvas, thumb, isUpright (slot)); });
}

void drawPushButton (Canvas& canvas, Box bounds, Icon icon, bool pressed)
{
    const auto key = bounds.grown (-1.0);

    canvas.fill (bounds, palette::black.withAlpha (0.85));
    drawRaised (canvas, key, 1.8, pressed ? materials::resin : materials::gunmetal);

    if (pressed)
        drawInnerShadow (canvas, key, 4.0, palette::black);

    canvas.at (key.centre() + Point { 0.0, pressed ? 1.0 : 0.0 },
               [&] { drawIcon (canvas, icon, pressed ? palette::amber : palette::silver); });
}

} // namespace trevantix::artwork
