/*
 * Draws the gain reduction meter in separate layers, the lit face with its scale and the needle
 * for a given frame, and also an LED column. Decibels reach an angle in two steps: needleFrameFor
 * applies the processor's needle scale and yields a frame, and angleOfFrame spreads the frames
 * over the arc. The marks take the same route as the needle, so a change to the scale moves both
 * together.
 */
#include "Meters.h"

#include "Lettering.h"
#include "Shading.h"
#include "processor/NeedleScale.h"

#include <array>

namespace trevantix::artwork
{
namespace
{

// In the coordinates of a needle's area. The face ends where the area does: the needle rises from behind the rim.
constexpr Point pivot { layout::leftNeedle.width / 2.0, 96.0 };
constexpr Box face { pivot.x - 76.0, layout::leftNeedle.height - 74.0, 152.0, 74.0, 4.0 };

constexpr double needleLength = 92.0;
constexpr double arcRadius = 84.0;
constexpr double figureRadius = 100.5;
// No reduction lies at +37 degrees, on the right, and 20 dB at −37. The needle may run 4 degrees
// past either end.
constexpr double restAngle = degrees (37);
constexpr double endStopAngle = degrees (41);

constexpr std::array labelledDb { 0, 1, 2, 3, 6, 10, 20 };
constexpr std::array unlabelledDb { 0.5, 4.0, 5.0, 8.0, 15.0 };

/** Marks and needle both go by whole frames, so the needle covers a mark exactly. */
double angleOfFrame (int frame)
{
    // The last label must stay the largest, because its frame marks the left end of the arc. That
    // frame gives −37 degrees, the frame of 0 dB gives +37, and one halfway between them points
    // straight up. Frames outside continue the line until the end stops hold them.
    const auto first = needleFrameFor (labelledDb.back()), rest = needleFrameFor (0.0);
    const auto angle = std::lerp (-restAngle, restAngle, double (frame - first) / (rest - first));
    return std::clamp (angle, -endStopAngle, endStopAngle);
}

double angleFor (double reductionDb)
{
    return angleOfFrame (needleFrameFor (reductionDb));
}

Colour backlight (Point p)
{
    const auto fromBulb = p - Point { pivot.x, face.bottom() };
    // Distance is measured from the middle of the lower edge in fractions of the face: 0.5 at the
    // lower corners, 0.55 at the top centre and 0.74 in the upper corners, which therefore turn
    // darkest.
    const auto distance = Point { fromBulb.x / face.width, 0.55 * fromBulb.y / face.height }.length();
    const auto paper = mix (palette::lamp, palette::amber, 0.72 * smoothStep (-0.1, 0.8, distance));
    const auto fibres = 0.012 * noise (p * 1.3);
    return mix (paper, palette::ember * 0.8, 0.55 * smoothStep (0.4, 0.95, distance)) * (1.0 + fibres);
}

/** The lamp's reflection in the cover glass, which ends in a shallow slant. */
Colour glare (Point p)
{
    // Depth is 0 in the upper left corner and grows to the right as well as downwards. The
    // reflection ends at 0.5, which is 37 below the top on the left edge and about 13 below it on
    // the right.
    const auto depth = (p.y - face.y + 0.16 * (p.x - face.x)) / face.height;
    return palette::white.withAlpha ((0.17 - 0.2 * depth) * smoothStep (0.5, 0.47, depth));
}

void drawScale (Canvas& canvas)
{
    const auto drawTick = [&] (double db, double length, double width)
    {
        canvas.stroke (
            { pivot + polar (arcRadius - 0.7, angleFor (db)), pivot + polar (arcRadius + length, angleFor (db)) },
            width, palette::ink);
    };

    canvas.strokeArc (pivot, arcRadius - 3.2, angleFor (20.0), angleFor (10.0), 3.0, palette::ember);
    canvas.strokeArc (pivot, arcRadius, -restAngle, restAngle, 1.4, palette::ink);

    for (const auto db : unlabelledDb)
        drawTick (db, 4.5, 1.1);

    for (const auto db : labelledDb)
    {
        drawTick (db, 7.5, 1.7);
        drawText (canvas, formatNumber (db), pivot + polar (figureRadius, angleFor (db)),
                  { "Inter-SemiBold", 8.0, 0.0, palette::ink });
    }

    // In the corner, which the needle never crosses.
    drawText (canvas, "dB", { face.right() - 17.0, face.bottom() - 12.0 },
              { "Inter-SemiBold", 8.0, 0.3, palette::ink.withAlpha (0.85) });
}

} // namespace

int needleFrameFor (double reductionDb)
{
    // The needle scale counts reduction as negative, hence the sign. The conversion to int cuts
    // off the fraction, so a frame holds until the next one is fully reached.
    return int (needle::positionFromGain (needle::gainFromReduction (-reductionDb)) * float (layout::needleFrames));
}

void drawMeterFace (Canvas& canvas, layout::Area needleArea)
{
    canvas.at (Box::of (needleArea).origin(),
               [&]
               {
                   // The layers go from back to front. The shadow and the glare come after the
                   // scale because they have to fall on the printing as well as on the paper.
                   drawHaze (canvas, face, 14.0, palette::ember.withAlpha (0.3));
                   drawRaised (canvas, face.grown (3.0), 2.0, materials::gunmetal);
                   canvas.fill (face.grown (1.0), palette::black);
                   canvas.shade (face, backlight);
                   drawScale (canvas);
                   drawInnerShadow (canvas, face, 9.0, (palette::ember * 0.25).withAlpha (0.8));
                   canvas.shade (face, glare);
                   drawText (canvas, "GAIN REDUCTION", { pivot.x, face.bottom() + 18.5 }, styles::caption);
               });
}

void drawNeedle (Canvas& canvas, int frame)
{
    const auto angle = angleOfFrame (frame);
    const auto tip = pivot + polar (needleLength, angle);
    const auto across = polar (1.0, angle + degrees (90));

    const auto drawBlade = [&] (Point shift, double halfWidth, Colour colour)
    {
        // The blade tapers: the needle itself is 1.5 wide at the tip and 3.9 at the pivot.
        const auto atTip = across * halfWidth, atPivot = across * (halfWidth + 1.2);
        canvas.at (shift,
                   [&] {
                       canvas.fillPolygon ({ pivot - atPivot, tip - atTip, tip + atTip, pivot + atPivot }, colour);
                   });
    };

    // Three faint blades of growing width make a soft shadow. The middle lies under all of them
    // and reaches an opacity of about 0.17, while the edge has only 0.06. The shift points down
    // and to the right, away from the lamp.
    for (const auto halfWidth : { 0.6, 1.4, 2.2 })
        drawBlade ({ 1.0, 2.8 }, halfWidth, (palette::ember * 0.5).withAlpha (0.06));

    drawBlade ({}, 0.75, palette::ink);
}

void drawLedColumn (Canvas& canvas, Box column, int litRows)
{
    canvas.shade (column,
                  [&] (Point p)
                  {
                      const auto row = column.bottom() - p.y, level = row / column.height;
                      const auto warm = mix (palette::plate, palette::amber, smoothStep (0.0, 0.7, level));
                      // One unit of height is one row. The colour depends on the height alone, so
                      // a row keeps its colour while the column fills above it, and with litRows
                      // at 0 the column stays clear.
                      return row < litRows ? mix (warm, palette::red, smoothStep (0.7, 1.0, level)) : palette::clear;
                  });
}

} // namespace trevantix::artwork
