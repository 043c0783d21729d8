/*
 * Paints the still background of the panel from back to front. The chassis covers the whole area
 * first; then come the meter window, the combo box windows, the lettering and the scales of the
 * dials, each over what is already there. Places come from the editor's layout, so the artwork
 * follows when a control moves, apart from the heights and offsets written here as numbers. Metal
 * and glass are computed per sample through Canvas::shade(), while lines and flat shapes are plain
 * fills and strokes.
 */
#include "Faceplate.h"

#include "Dials.h"
#include "Lettering.h"
#include "Meters.h"
#include "Switches.h"

namespace trevantix::artwork
{
namespace
{

constexpr Box panel { 0.0, 0.0, layout::designWidth, layout::designHeight };
constexpr double earWidth = 48.0;
constexpr double screwInset = 44.0; // from the top and the bottom; clears the editor's resize grip
constexpr double seamY = 199.0;

// Slots are given relative to their button, so each is moved by the button's origin into panel
// coordinates.
constexpr auto autoGainSlot = slots::autoGain.moved (Box::of (layout::autoGainButton).origin());
constexpr auto sideChainSlot = slots::sideChain.moved (Box::of (layout::sideChainButton).origin());
constexpr auto transXSlot = slots::transX.moved (Box::of (layout::transXButton).origin());
// Centred on the auto gain slot, so that the wordmark and the "AUTO GAIN" legend, which use the
// window's middle, line up with the switch. It reaches from y = 16 to 182.
constexpr auto meterBridge = Box::around ({ autoGainSlot.centre().x, 99.0 }, 409.0, 166.0, 7.0);

Colour brushedMetal (Point p)
{
    // The noise is stretched across and squeezed down the panel, which makes horizontal streaks:
    // one unit of it spans 90 pixels in x but about 0.6 in y. The second layer adds shorter ones.
    const auto brushing = 0.04 * noise ({ p.x / 90.0, p.y * 1.7 }) + 0.06 * noise ({ p.x / 11.0, p.y * 2.3 });
    // The sheen is 1 at 46% of the width and fades on both sides, to reach 0 at 62% of the width
    // from there.
    const auto sheen = smoothStep (0.62 * panel.width, 0.0, std::abs (p.x - 0.46 * panel.width));
    const auto light = std::lerp (1.12, 0.76, p.y / panel.height) + 0.26 * sheen;
    return palette::plate * (light * (1.0 + brushing));
}

/** One sheet of the front, with the light catching its edges. */
void drawSheet (Canvas& canvas, Box sheet, double brightness)
{
    canvas.shade (sheet,
                  [&] (Point p)
                  {
                      // The edge is 0 until 2 pixels inside the outline and rises to 1 on it, so
                      // only this rim is tilted towards its side and shines. The metal is taken at
                      // panel coordinates, so its pattern does not start afresh on each sheet.
                      const auto edge = smoothStep (-2.0, 0.0, sheet.distance (p));
                      return lit ({ brushedMetal (p) * brightness, 0.2 * edge, 8.0 }, sheet.outward (p) * (1.3 * edge));
                  });
}

void drawScrew (Canvas& canvas, Point centre, double turn)
{
    const auto washer = Box::circle (centre, 10.5), head = Box::circle (centre, 8.5);

    // Built from the bottom up: slot in the plate, shadow, washer, head, and last the socket.
    drawRecess (canvas, Box::around (centre, 31.0, 13.0, 6.5));
    drawShadow (canvas, washer, 3.0);
    drawRaised (canvas, washer, 1.5, materials::resin);
    canvas.shade (head,
                  [&] (Point p)
                  {
                      const auto rim = head.outward (p) * smoothStep (-2.5, 0.0, head.distance (p));
                      return lit (materials::steel, rim) * spunSheen (p - centre);
                  });

    std::vector<Point> socket;

    // Six corners 60 degrees apart make a hexagonal socket.
    for (int angle = 0; angle < 360; angle += 60)
        socket.push_back (centre + polar (3.7, turn + degrees (angle)));

    // A pale copy lies slightly lower, and the dark socket then covers all but a thin light line
    // along its lower edge.
    canvas.at ({ 0.2, 0.8 }, [&] { canvas.fillPolygon (socket, palette::white.withAlpha (0.35)); });
    canvas.fillPolygon (socket, palette::glass);
}

void drawChassis (Canvas& canvas)
{
    const auto innerWidth = panel.width - 2 * earWidth;

    // This dark ground shows through the gaps of one pixel between the sheets: the upper one ends
    // at 198 and the lower starts at 199, and each ear stops one pixel short of them.
    canvas.fill (panel, palette::glass);
    drawSheet (canvas, { earWidth, 0.0, innerWidth, seamY - 1.0, 1.5 }, 0.86);
    drawSheet (canvas, { earWidth, seamY, innerWidth, panel.height - seamY, 1.5 }, 1.08);

    for (const auto left : { 0.0, panel.width - earWidth + 1.0 })
    {
        const Box ear { left, 0.0, earWidth - 1.0, panel.height, 2.5 };
        drawSheet (canvas, ear, 0.8);

        // The turn follows from the screw's place. A hexagon repeats every 60 degrees, so the
        // noise is scaled to that.
        for (const auto y : { screwInset, panel.height - screwInset })
            drawScrew (canvas, { ear.centre().x, y }, degrees (60) * noise ({ left, y }));
    }
}

/** A dark window, with the reflection of the lamp across its top. */
void drawGlass (Canvas& canvas, Box pane)
{
    drawRecess (canvas, pane);
    // The arguments run upwards: the reflection is 0 from the middle of the pane down and grows to
    // 5.5% white at its top.
    canvas.shade (pane.grown (-1.0), [&] (Point p)
                  { return palette::white.withAlpha (0.055 * smoothStep (pane.centre().y, pane.y, p.y)); });
}

void drawMeterBridge (Canvas& canvas)
{
    const auto middle = meterBridge.centre().x;

    drawGlass (canvas, meterBridge);
    drawWordmark (canvas, { middle, meterBridge.y + 24.0 });
    drawMeterFace (canvas, layout::leftNeedle);
    drawMeterFace (canvas, layout::rightNeedle);
    // A raised frame that stands 3 pixels out around the switch's slot.
    drawRaised (canvas, autoGainSlot.grown (3.0), 2.0, materials::gunmetal);
    drawText (canvas, "AUTO", { middle, autoGainSlot.y - 26.0 }, styles::minorName);
    drawText (canvas, "GAIN", { middle, autoGainSlot.y - 14.0 }, styles::minorName);
}

void drawComboBoxWindows (Canvas& canvas)
{
    const auto preset = Box::of (layout::presetBox, 4.0), oversampling = Box::of (layout::oversamplingBox, 4.0);

    drawGlass (canvas, preset);
    // Takes its height from the oversampling box, so that both captions stand on one line.
    drawText (canvas, "PRESET", { preset.centre().x, oversampling.centre().y }, styles::minorName);
    drawGlass (canvas, oversampling);
    drawText (canvas, "OVERSAMPLING", { oversampling.x - 8.0, oversampling.centre().y }, styles::minorName,
              Align::right);

    // Oversampling has nothing to do with the side-chain's controls below it.
    const auto left = meterBridge.right() + 15.0;
    canvas.fill ({ left, oversampling.bottom() + 5.0, oversampling.right() - left, 1.0 },
                 palette::pewter.withAlpha (0.25));
}

void drawSwitchLegend (Canvas& canvas, Box slot, const char* name, const char* note)
{
    // The two lines of text sit above and below the middle of the slot, 8 pixels to its right.
    const Point anchor { slot.right() + 8.0, slot.centre().y };
    drawText (canvas, name, anchor - Point { 0.0, 6.0 }, styles::minorName, Align::left);
    drawText (canvas, note, anchor + Point { 0.0, 6.5 }, styles::note, Align::left);
}

/** A bracket under a run of knobs, with the group's name in a gap. */
void drawGroup (Canvas& canvas, const char* name, layout::Area first, layout::Area last, double overhang)
{
    constexpr auto y = 364.5, hook = 5.0, gap = 9.0;
    // A negative overhang draws the bracket in from the edges of the knobs' areas: -3.5 starts it
    // 3.5 pixels inside the first one.
    const auto left = first.x - overhang, right = Box::of (last).right() + overhang;
    const auto middle = (left + right) / 2, halfOpening = textWidth (canvas, name, styles::caption) / 2 + gap;

    // Each half runs from its hook along the line to the gap, which is the caption's width plus 9
    // pixels on either side.
    for (const auto& [outer, inner] : { std::pair { left, middle - halfOpening }, { right, middle + halfOpening } })
        canvas.stroke ({ { outer, y - hook }, { outer, y }, { inner, y } }, 1.2, palette::pewter.withAlpha (0.45));

    drawText (canvas, name, { middle, y }, styles::caption.in (palette::amber * 0.92));
}

} // namespace

void drawFaceplate (Canvas& canvas)
{
    // Must come first, as it fills the whole panel and would cover anything drawn before it.
    drawChassis (canvas);
    drawMeterBridge (canvas);
    drawComboBoxWindows (canvas);
    drawMakerMark (canvas, { Box::of (layout::presetBox).centre().x, 158.0 });
    drawSwitchLegend (canvas, sideChainSlot, "SIDECHAIN", "Low-end key");
    drawSwitchLegend (canvas, transXSlot, "TRANSX", "Soft clip");
    drawGroup (canvas, "DRIVE & MIX", layout::wetDryKnob, layout::inputGainKnob, 8.5);
    drawGroup (canvas, "COMPRESSOR", layout::thresholdKnob, layout::releaseKnob, -3.5);
    // The group holds a single knob, which is therefore both its first and its last.
    drawGroup (canvas, "OUTPUT", layout::makeupGainKnob, layout::makeupGainKnob, -8.5);

    for (const auto& dial : dials())
        drawDialScale (canvas, dial);
}

} // namespace trevantix::artwork
