/*
 * Draws an A4 page whose dark banner holds the title and a picture of the panel, with two columns
 * of headings and entries below it. writeGuide opens the PDF surface, and one Canvas on it
 * receives the banner first and then the columns, which start at a height derived from the
 * banner's. The panel picture is made from the same sprites that Main.cpp exports, so it follows
 * changes to them. Nothing here starts a second page, so the entries must fit below the banner.
 */
#include "Guide.h"

#include "Lettering.h"
#include "Sprites.h"

#include <cairo-pdf.h>

#include <span>
#include <sstream>

namespace trevantix::artwork
{
namespace
{

// In points.
constexpr Box page { 0.0, 0.0, 595.0, 842.0 }; // A4
// The columns hang off the outer margins: 595 − 2 × 40 leaves 515, two columns take 490, and 25
// stay free between them. Inside a column, the text beside a name gets 245 − 72 = 173.
constexpr double margin = 40.0;
constexpr double columnWidth = 245.0;
constexpr double nameWidth = 72.0;
constexpr double lineHeight = 12.0;
constexpr double bannerHeight = 330.0;

constexpr TextStyle headingStyle { "Inter-Bold", 6.5, 1.2, palette::ember };
constexpr TextStyle nameStyle { "Inter-SemiBold", 6.5, 0.0, palette::glass };
constexpr TextStyle bodyStyle { "Inter-Regular", 6.5, 0.0, palette::plate };

/** A heading if it has no text. A tilde is a space at which the line must not break. */
struct Entry
{
    const char* name;
    const char* text = nullptr;
};

constexpr Entry leftColumn[] {
    { "FIRST STEPS" },
    { "1  Set", "Start with Ratio 4, Attack 10~ms and Release on Auto." },
    { "2  Compress", "Turn Threshold clockwise until the needles reach about 3~dB on the loudest passages." },
    { "3  Match", "Raise Makeup until the level matches the bypassed signal." },
    { "COMPRESSOR" },
    { "Threshold", "The level at which compression sets in, from +10 down to −24~dB. Clockwise compresses more." },
    { "Ratio", "2, 4, 10 or 20 to 1. The higher the ratio, the softer the knee." },
    { "Attack", "0.1 to 30~ms. Slower settings let more of each transient through." },
    { "Release", "0.1 to 2.4~s. Auto adapts the time to the programme." },
    { "Makeup", "−48 to +24~dB on the compressed signal." },
    { "Auto Gain",
      "Adds 1~dB of makeup for every 3~dB that the threshold lies below 0~dB, and takes away as much above it." },
    { "Meters", "Both show the gain reduction. They rest at 0 and swing to the left." },
};

constexpr Entry rightColumn[] {
    { "DRIVE, MIX AND LOW END" },
    { "Input", "−48 to +24~dB ahead of everything else. Raising it also lowers the threshold by the same amount." },
    { "Wet/Dry", "Blends the uncompressed signal back in, for parallel compression." },
    { "TransX", "A soft clip after the compressor. It rounds off peaks and raises quiet signals by about 2~dB." },
    { "Sidechain", "The low end drives the compressor, with the threshold 10~dB lower. A source with no bass is hardly "
                   "compressed." },
    { "Freq", "How far up the side-chain listens, 30 to 185~Hz. It also sets the centre of the Lift, 40 to 150~Hz." },
    { "Lift", "Up to 6~dB of bass boost after the compressor." },
    { "SETTINGS" },
    { "Oversampling", "Off, 2x, 4x or 8x. Higher factors reduce aliasing and take more processing power." },
    { "Preset",
      "Pick one from the list. The buttons save, delete, step back and step forward. A star marks a changed preset." },
    { "Size", "Drag the bottom right corner." },
};

void drawPanelAtDefaults (Canvas& canvas)
{
    // A sprite used in several places is drawn once for each of them. Moving the origin to the
    // place lets draw work in the sprite's own coordinates.
    for (const auto& sprite : sprites())
        for (const auto area : sprite.places)
            canvas.at (Box::of (area).origin(),
                       [&]
                       {
                           canvas.within (Box::of ({ 0, 0, sprite.width, sprite.height }),
                                          [&] { sprite.draw (canvas, sprite.defaultFrame); });
                       });

    // The sprites leave these two boxes without a value, so sample texts go on top of them. Only
    // the first pair names its type; the second, in bare braces, takes it over.
    for (const auto& [area, text] : { std::pair { layout::presetBox, "Mix Bus" }, { layout::oversamplingBox, "off" } })
    {
        const auto box = Box::of (area);
        const Point arrow { box.right() - 20.0, box.centre().y };
        drawText (canvas, text, { box.x + 6.0, arrow.y }, { "Inter-Regular", 10.0, 0.0, palette::white }, Align::left);
        canvas.stroke ({ arrow + Point { -7, -2 }, arrow + Point { 0, 3 }, arrow + Point { 7, -2 } }, 2.0,
                       palette::white);
    }
}

void drawBanner (Canvas& canvas)
{
    constexpr int density = 2;
    constexpr auto titleY = 46.0, panelY = 80.0;
    // The picture is designWidth × density pixels wide. Dividing by that width makes it span the
    // 515 points between the margins whatever the density, so density changes only the sharpness.
    constexpr auto scale = (page.width - 2 * margin) / (layout::designWidth * density);

    canvas.fill ({ 0.0, 0.0, page.width, bannerHeight }, palette::glass);
    drawText (canvas, "Trevantix quick guide", { margin, titleY }, { "Inter-SemiBold", 15.0, 0.0, palette::ivory },
              Align::left);
    drawText (canvas, "COMPRESSOR BY MARROW PEAK", { page.width - margin, titleY + 4.0 },
              headingStyle.in (palette::amber), Align::right);
    canvas.paint (render (layout::designWidth, layout::designHeight, drawPanelAtDefaults, density), { margin, panelY },
                  scale);
}

std::vector<std::string> wrap (Canvas& canvas, const char* text, double width)
{
    std::vector<std::string> lines;
    std::istringstream words (text);

    for (std::string word; words >> word;)
    {
        // This must come after the split at white space: "10~ms" arrives as one word and only then
        // becomes "10 ms". Replaced earlier, the space would be a place to break.
        std::ranges::replace (word, '~', ' ');

        // Greedy filling: a word joins the last line if the result still fits. A word that is too
        // wide by itself gets its own line and sticks out. The measuring style has to stay the one
        // in which drawColumn draws the text.
        if (lines.empty() || textWidth (canvas, lines.back() + ' ' + word, bodyStyle) > width)
            lines.push_back (word);
        else
            lines.back() += ' ' + word;
    }

    return lines;
}

void drawColumn (Canvas& canvas, std::span<const Entry> entries, double x)
{
    auto y = bannerHeight + 2 * lineHeight;

    for (const auto& [name, text] : entries)
    {
        // A heading takes three line heights, 36 points: the text is centred 12 down and the rule
        // lies at 23. Skipping the rest also keeps the null text away from wrap, which would build
        // a string from it.
        if (text == nullptr)
        {
            drawText (canvas, name, { x, y + lineHeight }, headingStyle, Align::left);
            canvas.fill ({ x, y + 2 * lineHeight - 1.0, columnWidth, 0.5 }, palette::silver);
            y += 3 * lineHeight;
            continue;
        }

        drawText (canvas, name, { x, y }, nameStyle, Align::left);

        // The name shares the height of the first text line. Each line moves y on by 12 and the
        // entry ends with a gap of 6, so one with three lines takes 42.
        for (const auto& line : wrap (canvas, text, columnWidth - nameWidth))
        {
            drawText (canvas, line, { x + nameWidth, y }, bodyStyle, Align::left);
            y += lineHeight;
        }

        y += lineHeight / 2;
    }
}

} // namespace

void writeGuide (const std::filesystem::path& file)
{
    const Surface pdf (cairo_pdf_surface_create (file.string().c_str(), page.width, page.height),
                       cairo_surface_destroy);
    // Cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer, so this is where a path that cannot be written shows up.
    throwIfFailed (cairo_surface_status (pdf.get()), file);

    cairo_pdf_surface_set_metadata (pdf.get(), CAIRO_PDF_METADATA_TITLE, "Trevantix quick guide");
    cairo_pdf_surface_set_metadata (pdf.get(), CAIRO_PDF_METADATA_AUTHOR, "Marrow Peak");

    // A fixed date makes every run write the same bytes.
    cairo_pdf_surface_set_metadata (pdf.get(), CAIRO_PDF_METADATA_CREATE_DATE, "2026-01-01T00:00:00Z");

    Canvas canvas (pdf);
    drawBanner (canvas);
    drawColumn (canvas, leftColumn, margin);
    drawColumn (canvas, rightColumn, page.width - margin - columnWidth);
    // A Cairo context keeps its first error and ignores later drawing, so one check after the last
    // call covers the banner and both columns.
    throwIfFailed (cairo_status (canvas), file);

    // Finishing writes out what is still pending. The status is asked again afterwards because an
    // error in that last write cannot show any earlier.
    cairo_surface_finish (pdf.get());
    throwIfFailed (cairo_surface_status (pdf.get()), file);
}

} // namespace trevantix::artwork
