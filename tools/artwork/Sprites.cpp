/*
 * Describes each image as a size, a frame count and a callback that draws one frame, and turns
 * such a description into a finished sheet. The helpers only gather geometry; nothing is drawn
 * until renderSheet runs the callback, once for each frame. A callback therefore has to carry what
 * it needs from its helper.
 */
#include "Sprites.h"

#include "Dials.h"
#include "Faceplate.h"
#include "Meters.h"
#include "Switches.h"

namespace trevantix::artwork
{
namespace
{

using enum Sprite::Kind;

// The callback holds the dial by reference, so the Dial must outlive the returned Sprite.
Sprite knobStrip (const Dial& dial)
{
    const auto draw = [&dial] (Canvas& canvas, int frame)
    {
        drawDialFrame (canvas, dial, frame);
    };
    // A default between two frames takes the upper one: with 101 frames, a position of 0.255 is
    // 25.5 and becomes frame 26.
    const auto defaultFrame = int (std::ceil (dial.defaultPosition * (dial.frames() - 1)));
    return {
        dial.fileName, strip, dial.area.width, dial.area.height, dial.frames(), draw, { dial.area }, defaultFrame
    };
}

Sprite switchPair (const char* fileName, int width, int height, Box slot, std::vector<layout::Area> places = {})
{
    // The slot is captured by value, since the parameter is gone by the time the callback runs.
    // Frame 1 is on.
    const auto draw = [slot] (Canvas& canvas, int frame)
    {
        drawSlideSwitch (canvas, slot, frame == 1);
    };
    return { fileName, pair, width, height, 2, draw, std::move (places) };
}

/** The editor draws a preset button in the left half of its area. */
Sprite buttonPair (const char* fileName, Icon icon, layout::Area area)
{
    // Halved as an integer, like the Sprite's width below, so the two agree: an area 41 wide gives
    // 20 for both.
    const auto bounds = Box::of ({ 0, 0, area.width / 2, area.height }, 4.0);
    const auto draw = [=] (Canvas& canvas, int frame)
    {
        drawPushButton (canvas, bounds, icon, frame == 1);
    };
    return { fileName, pair, area.width / 2, area.height, 2, draw, { area } };
}

/** The strip has one frame more than the editor shows. */
Sprite needleStrip()
{
    return { "Needle_130x56px_129_Frames.png",
             strip,
             layout::leftNeedle.width,
             layout::leftNeedle.height,
             layout::needleFrames + 1,
             drawNeedle,
             { layout::leftNeedle, layout::rightNeedle },
             needleFrameFor (0.0) };
}

/** Just enough frames to reach the needle's rest. */
Sprite largeNeedleStrip()
{
    constexpr int width = 201, height = 79, frames = 96;

    const auto draw = [] (Canvas& canvas, int frame)
    {
        // The height sets the scale, and the spare width is split evenly. A needle area of 130 by
        // 56 would become about 183 wide, leaving 9 on either side.
        constexpr auto scale = double (height) / layout::leftNeedle.height;
        // Moving before scaling keeps the offset in pixels of this frame.
        cairo_translate (canvas, (width - scale * layout::leftNeedle.width) / 2, 0.0);
        cairo_scale (canvas, scale, scale);
        drawNeedle (canvas, frame);
    };

    return { "vu_needle.png", strip, width, height, frames, draw };
}

Sprite ledStrip()
{
    constexpr int width = 4, height = layout::ledFrames - 1;
    const auto draw = [] (Canvas& canvas, int frame)
    {
        drawLedColumn (canvas, { 0, 0, width, height }, frame);
    };
    return { "meter_led.png", strip, width, height, layout::ledFrames, draw };
}

Sprite clipLed()
{
    constexpr int width = 4, height = 2;
    const auto draw = [] (Canvas& canvas, int)
    {
        canvas.fill ({ 0, 0, width, height }, palette::red);
    };
    return { "clip_led.png", opaque, width, height, 1, draw };
}

Sprite faceplate()
{
    constexpr layout::Area whole { 0, 0, layout::designWidth, layout::designHeight };
    const auto draw = [] (Canvas& canvas, int)
    {
        drawFaceplate (canvas);
    };
    return { "TREVANTIX.png", opaque, whole.width, whole.height, 1, draw, { whole } };
}

} // namespace

std::vector<Sprite> sprites()
{
    std::vector<Sprite> all {
        faceplate(),
        needleStrip(),
        switchPair ("AutoGain_74_52px.png", 37, 52, slots::autoGain, { layout::autoGainButton }),
        switchPair ("SideChain_124x31px.png", 62, 31, slots::sideChain, { layout::sideChainButton }),
        switchPair ("TransX_52x58px.png", 52, 28, slots::transX, { layout::transXButton }),
        buttonPair ("btn_save.png", Icon::save, layout::saveButton),
        buttonPair ("btn_delete.png", Icon::remove, layout::deleteButton),
        buttonPair ("btn_left.png", Icon::previous, layout::previousPresetButton),
        buttonPair ("btn_right.png", Icon::next, layout::nextPresetButton),

        // Embedded, but not on the panel.
        ledStrip(),
        clipLed(),
        largeNeedleStrip(),
        switchPair ("switch_auto.png", 55, 31, { 2, 4, 51, 23, 4 }),
        switchPair ("switch_CL.png", 108, 46, { 14, 6, 80, 34, 5 }),
        switchPair ("switch_SC.png", 41, 64, { 5, 4, 31, 56, 4 }),
    };

    for (const auto& dial : dials())
        all.push_back (knobStrip (dial));

    return all;
}

Surface renderSheet (const Sprite& sprite)
{
    // A pair fills one row, the other kinds one column. Two frames of 37 by 52 give 74 by 52; a
    // strip of 96 frames, each 79 high, is 7584 high.
    const auto columns = sprite.kind == pair ? sprite.frames : 1;
    const auto sheet = makeImage (sprite.width * columns, sprite.height * sprite.frames / columns,
                                  sprite.kind == opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    Canvas sheetCanvas (sheet);

    // Each frame is rendered by itself, so what it draws past its edges cannot reach its
    // neighbour. Frame 1 of a pair lands at x = width, frame 1 of a strip at y = height.
    for (int frame = 0; frame < sprite.frames; ++frame)
        sheetCanvas.paint (render (sprite.width, sprite.height, [&] (Canvas& canvas) { sprite.draw (canvas, frame); }),
                           { double (frame % columns * sprite.width), double (frame / columns * sprite.height) });

    return sheet;
}

} // namespace trevantix::artwork
