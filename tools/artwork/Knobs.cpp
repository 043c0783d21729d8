/*
 * Paints a knob by computing a colour for each point of its disc from the distance and angle to
 * the centre. The position becomes an angle once, in drawKnob, and that turn moves only the flutes
 * and the pointer; the light stays where it is, as on a real knob. The pointer goes over the
 * finished body, and a selector adds a glowing lamp outside the disc at the same angle.
 */
#include "Knobs.h"

namespace trevantix::artwork
{
namespace
{

// Where each ring ends, in radii, from the centre outwards. The skirt takes the rest.
constexpr double capEnd = 0.62;
constexpr double chamferEnd = 0.68;
constexpr double gripEnd = 0.87;

Colour shadeCap (const Knob& knob, Point offset)
{
    const auto sheen = spunSheen (offset);
    return knob.cap.colour * sheen + knob.cap.gloss * 0.6 * std::max (sheen - 0.85, 0.0);
}

Colour shadeGrip (const Knob& knob, Point offset, double flutePhase)
{
    const auto descent = smoothStep (chamferEnd - 0.04, gripEnd, offset.length() / knob.radius);
    // The sideways tilt of the flute walls grows with both their depth and their number, as the
    // slope of a wave does. For the large knob its peak is 0.025 × 36 × 1.1 = 0.99.
    const auto ridge = std::sin (flutePhase) * knob.fluteDepth * knob.flutes * 1.1 * descent;
    const auto tilt = polar (0.25 + 0.85 * descent, offset.angle()) + polar (ridge, offset.angle() + degrees (90));
    const auto occlusion = 1.0 - 0.24 * descent * (1.0 - std::cos (flutePhase));
    return lit (materials::gunmetal, tilt) * occlusion;
}

Colour shadeSkirt (const Knob& knob, Point offset, double beyondGrip)
{
    const auto rim = smoothStep (knob.radius - 1.6, knob.radius, offset.length());
    const auto contactShadow = std::lerp (0.25, 1.0, smoothStep (-0.01, 0.07, beyondGrip));
    return lit (materials::resin, polar (0.3 + 1.1 * rim, offset.angle())) * contactShadow;
}

Colour shadeBody (const Knob& knob, Point offset, double turn)
{
    const auto radii = offset.length() / knob.radius;
    // The number of flutes is whole, so the phase stays continuous where the angle wraps round.
    const auto flutePhase = (offset.angle() - turn) * knob.flutes;
    // Negative inside the wavy edge of the grip. On the large knob that edge lies at 0.87 radii on
    // a crest and at 0.87 − 0.025 = 0.845 in a valley.
    const auto beyondGrip = radii - gripEnd + knob.fluteDepth * (1.0 - std::cos (flutePhase)) / 2;

    if (radii < capEnd)
        return shadeCap (knob, offset);

    if (radii < chamferEnd)
        return lit (materials::aluminium, polar (0.9, offset.angle())) * 0.9;

    return beyondGrip < 0.0 ? shadeGrip (knob, offset, flutePhase) : shadeSkirt (knob, offset, beyondGrip);
}

void drawPointer (Canvas& canvas, const Knob& knob, Point centre, double turn)
{
    const auto width = 1.5 + 0.035 * knob.radius;

    // The end leaves room for the round cap. On the large knob the line is 2.725 wide and stops at
    // 32.075, so its dark outline reaches 34.84 of 35.
    const std::vector line { polar (0.24 * knob.radius, turn), polar (knob.radius - width - 0.2, turn) };

    canvas.at (centre,
               [&]
               {
                   cairo_set_line_cap (canvas, CAIRO_LINE_CAP_ROUND);
                   canvas.stroke (line, width + 2.8, palette::glass);
                   canvas.stroke (line, width, knob.pointer);
               });
}

} // namespace

Box stepLamp (const Knob& knob, Point centre, double position)
{
    return Box::circle (centre + polar (knob.scaleRadius() + 2.0, knob.angleAt (position)), 2.0);
}

void drawKnob (Canvas& canvas, const Knob& knob, Point centre, double position)
{
    const auto turn = knob.angleAt (position);
    canvas.shade (Box::circle (centre, knob.radius), [&] (Point p) { return shadeBody (knob, p - centre, turn); });
    drawPointer (canvas, knob, centre, turn);
}

void drawSelector (Canvas& canvas, const Knob& knob, Point centre, double position)
{
    drawKnob (canvas, knob, centre, position);

    const auto lamp = stepLamp (knob, centre, position);
    drawHaze (canvas, lamp.grown (0.5), 3.0, palette::amber.withAlpha (0.55));
    canvas.fill (lamp.grown (0.2), palette::amber);
    drawHaze (canvas, lamp.grown (-1.0), 0.8, palette::lamp);
}

} // namespace trevantix::artwork
