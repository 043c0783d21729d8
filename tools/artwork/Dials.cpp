/*
 * Holds the table of the panel's knobs and draws them in two layers. Helpers turn a parameter's
 * range or a table of steps into marks, whose positions the knob's angleAt() then turns into
 * angles. drawDialScale() prints shadow, marks and name at the dial's place on the panel;
 * drawDialFrame() draws the knob alone, in one position, for an image of its own. Both use the
 * same travel from 0 to 1, so a change to the positions of one must be matched in the other, or
 * the knob no longer points at its marks.
 */
#include "Dials.h"

#include "Lettering.h"
#include "dsp/CompressorTables.h"
#include "processor/FreqRows.h"
#include "processor/Parameters.h"

namespace trevantix::artwork
{
namespace
{

constexpr double majorTickLength = 5.0;
constexpr double minorTickLength = 3.0;

/** Frames are linear in the value, whatever the parameter's skew. */
double positionOf (const parameters::Knob& parameter, double value)
{
    return (value - parameter.minimum) / (parameter.maximum - parameter.minimum);
}

/** A mark every `spacingDb` across the range of a parameter that is set to `valueForDb`. */
std::vector<Mark> decibelMarks (const parameters::Knob& parameter, double (*valueForDb) (double), double spacingDb,
                                std::initializer_list<double> labelledDb)
{
    // The spacings in use, such as 6 or 0.5, are exact in binary, so the sum hits the labelled
    // values and the end exactly. Input gain runs from -48 to 24 in steps of 6: 13 marks, of which
    // 3 have a label. The mark at 0 dB is accented.
    std::vector<Mark> marks;

    for (auto db = std::min (labelledDb); db <= std::max (labelledDb); db += spacingDb)
        marks.push_back ({ positionOf (parameter, valueForDb (db)),
                           std::ranges::count (labelledDb, db) > 0 ? formatSigned (db) : "", db == 0 });

    return marks;
}

double asGain (double db)
{
    // For parameters that are themselves in decibels.
    return db;
}

double asFactor (double db)
{
    // For a parameter that holds a linear factor: 6 dB becomes about 2, so equal steps in decibels
    // lie further apart towards the top.
    return std::pow (10.0, db / 20.0);
}

/** The knob's law is its own inverse. */
double asThreshold (double db)
{
    return parameters::thresholdDbFor (float (db), 0.0f);
}

std::vector<Mark> stepMarks (const auto& table, auto labelFor)
{
    std::vector<Mark> marks;

    // The number of marks so far is the index of the row: five rows give 0, 0.25, 0.5, 0.75 and 1.
    // The table needs at least two rows, or this divides by zero.
    for (const auto& row : table)
        marks.push_back ({ double (marks.size()) / double (table.size() - 1), labelFor (row) });

    return marks;
}

std::string releaseLabel (float ms)
{
    // The exact comparison works because the value comes from the same table. Other times are
    // shown in seconds, 100 ms as 0.1.
    return ms == tables::releaseMs[tables::autoReleaseIndex] ? "Auto" : formatNumber (ms / 1000.0);
}

std::string freqLabel (const FreqRow& row)
{
    return formatNumber (row.keyCutoffHz);
}

std::vector<Mark> wetDryMarks()
{
    constexpr int divisions = 10;
    std::vector<Mark> marks { { 0.0, "Wet" }, { 0.5, "50%" }, { 1.0, "Dry" } };

    // The middle already has its "50%" mark, so i = 5 is left out.
    for (int i = 1; i < divisions; ++i)
        if (2 * i != divisions)
            marks.push_back ({ double (i) / divisions, "" });

    return marks;
}

bool isSmall (const Dial& dial)
{
    return dial.area.width < layout::thresholdKnob.width;
}

void drawTick (Canvas& canvas, const Dial& dial, const Mark& mark)
{
    const auto centre = Box::of (dial.area).centre();

    if (dial.stepped)
    {
        // A stepped knob has a lamp at each position instead of a line. The dark shape reaches one
        // pixel further on every side than the pewter one and so leaves a rim around it.
        const auto lamp = stepLamp (dial.knob, centre, mark.position);
        canvas.fill (lamp.grown (0.7), palette::glass);
        canvas.fill (lamp.grown (-0.3), palette::pewter);
        return;
    }

    const auto major = ! mark.label.empty();
    const auto angle = dial.knob.angleAt (mark.position);
    const auto start = dial.knob.scaleRadius(), end = start + (major ? majorTickLength : minorTickLength);
    const auto colour = mark.accented ? palette::amber : major ? palette::ivory : palette::pewter;
    canvas.stroke ({ centre + polar (start, angle), centre + polar (end, angle) }, major ? 1.7 : 1.2, colour);
}

/** Every label is placed as if it had two digits and then grows outwards, so that opposite labels share a line. */
void drawLabel (Canvas& canvas, const Dial& dial, const Mark& mark)
{
    const auto style = isSmall (dial) ? styles::minorFigure : styles::figure;
    const auto clearance = dial.knob.scaleRadius() + majorTickLength + (dial.stepped ? 2.2 : 3.2);
    // Starts on the knob's centre and is pushed outwards below until its outline, not its middle,
    // clears the marks. A wide label therefore moves further at the side of the knob than at the
    // top.
    auto label = Box::around ({}, textWidth (canvas, "00", style), style.capHeight, 2.0);
    auto angle = dial.knob.angleAt (mark.position);

    // The small knobs stand so close that their end labels must tuck in under the marks.
    if (isSmall (dial) && std::abs (angle) > degrees (110))
        angle += std::copysign (degrees (18), angle);

    while (label.distance ({}) < clearance)
        label = label.moved (polar (0.1, angle));

    // Moves the text sideways by half its extra width, in full at three and nine o'clock and not
    // at all at twelve. A label 30 wide in a box of 12 shifts by 9 at three o'clock, which keeps
    // its inner edge in place.
    const Point growth { std::sin (angle) * (textWidth (canvas, mark.label, style) - label.width) / 2, 0.0 };
    drawText (canvas, mark.label, Box::of (dial.area).centre() + label.centre() + growth,
              mark.accented ? style.in (palette::amber) : style);
}

void drawName (Canvas& canvas, const Dial& dial)
{
    constexpr auto upperBaseline = 182.0, lowerBaseline = 342.0;
    const auto centre = Box::of (dial.area).centre();
    // Names stand on one of two shared lines, chosen by whether the knob's centre lies above the
    // upper one.
    const auto baseline = centre.y < upperBaseline ? upperBaseline : lowerBaseline;
    const auto style = isSmall (dial) ? styles::minorName : styles::name;

    // The joint is the right end of the name; the unit starts 4 pixels after it. A name 60 wide
    // with a unit 12 wide puts it 23 right of the centre, so the pair reaches from -37 to 39 and
    // looks centred as a whole.
    const auto joint =
        centre.x + (textWidth (canvas, dial.name, style) - textWidth (canvas, dial.unit, styles::note)) / 2 - 1.0;

    drawText (canvas, dial.name, { joint, baseline - style.capHeight / 2 }, style, Align::right);
    drawText (canvas, dial.unit, { joint + 4.0, baseline - styles::note.capHeight / 2 }, styles::note, Align::left);
}

} // namespace

int Dial::frames() const
{
    // A smooth knob needs one frame more than it has steps, as both ends of its travel get one.
    return stepped ? int (marks.size()) : layout::continuousKnobSteps + 1;
}

// Built on the first call and shared from then on. INPUT and MAKEUP give a default position; the
// other dials keep 0.
const std::vector<Dial>& dials()
{
    using parameters::inputGain, parameters::threshold, parameters::makeupGain, parameters::lift;

    // clang-format off
    static const std::vector<Dial> all {
        { "Mix_60x60px_128_Frames.png", "WET/DRY", "", layout::wetDryKnob, models::small, false, wetDryMarks() },
        { "Input_60x60pix_128_Frames.png", "INPUT", "dB", layout::inputGainKnob, models::small, false,
          decibelMarks (inputGain, asGain, 6, { -48, 0, 24 }), positionOf (inputGain, inputGain.defaultValue) },
        { "Threshold_117_117px_128_Frames.png", "THRESHOLD", "dB", layout::thresholdKnob, models::large, false,
          decibelMarks (threshold, asThreshold, 1, { 10, 6, 0, -6, -12, -18, -24 }) },
        { "Ratio_117x117px_3_Frames.png", "RATIO", "", layout::ratioKnob, models::selector, true,
          stepMarks (tables::ratio, formatNumber) },
        { "Attack_117x117px_6_Frames.png", "ATTACK", "ms", layout::attackKnob, models::selector, true,
          stepMarks (tables::attackMs, formatNumber) },
        { "Release_117x117px_6_Frames.png", "RELEASE", "s", layout::releaseKnob, models::selector, true,
          stepMarks (tables::releaseMs, releaseLabel) },
        { "MarkUpGain_117x117px_128_Frames.png", "MAKEUP", "dB", layout::makeupGainKnob, models::large, false,
          decibelMarks (makeupGain, asGain, 2, { -48, -24, -12, 0, 12, 24 }),
          positionOf (makeupGain, makeupGain.defaultValue) },
        { "Freq_60x60pix_5_frames.png", "FREQ", "Hz", layout::freqKnob, models::smallSelector, true,
          stepMarks (freqRows, freqLabel) },
        { "Lift_60x60pix_128_Frames.png", "LIFT", "dB", layout::liftKnob, models::small, false,
          decibelMarks (lift, asFactor, 0.5, { 0, 3, 6 }) },
    };
    // clang-format on

    return all;
}

void drawDialScale (Canvas& canvas, const Dial& dial)
{
    // The shadow goes down first, so that it does not darken the marks and labels.
    drawShadow (canvas, Box::circle (Box::of (dial.area).centre(), dial.knob.radius), 0.3 * dial.knob.radius);

    for (const auto& mark : dial.marks)
    {
        drawTick (canvas, dial, mark);

        if (! mark.label.empty())
            drawLabel (canvas, dial, mark);
    }

    drawName (canvas, dial);
}

void drawDialFrame (Canvas& canvas, const Dial& dial, int frame)
{
    // A frame has its own origin, so only the size of the area counts here, not its place on the
    // panel.
    const Point centre { dial.area.width / 2.0, dial.area.height / 2.0 };
    // Frame 0 is position 0 and the last frame is position 1. With 128 frames, frame 64 of a
    // smooth knob shows 63.5 / 127, exactly the middle.
    const auto last = dial.frames() - 1;

    // The editor rounds up to a frame, so an inner frame of a smooth knob stands for the values just below it.
    const auto lag = dial.stepped || frame == 0 || frame == last ? 0.0 : 0.5;
    (dial.stepped ? drawSelector : drawKnob) (canvas, dial.knob, centre, (frame - lag) / last);
}

} // namespace trevantix::artwork
