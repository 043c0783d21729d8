/*
 * Sets text with Cairo one character at a time, and draws the wordmark and the maker's mark from
 * plain strokes and polygons. Measuring and drawing share layOut, which selects the font and adds
 * up advances, tracking and kerning, so an aligned text ends up exactly as wide as it was
 * measured. Fonts are looked up by PostScript name on first use and then kept for the rest of the
 * run.
 */
#include "Lettering.h"

#include <cairo-ft.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace trevantix::artwork
{
namespace
{

// Turns the height of the capitals, by which styles are given, into the font size that Cairo
// expects: 8 / 0.7275 is about 11.
constexpr double capHeightPerEm = 0.7275;

/** Lists the font instead of matching it, because a match falls back on another typeface without a word. */
cairo_font_face_t* loadFont (const std::string& name)
{
    const std::unique_ptr<FcPattern, decltype (&FcPatternDestroy)> wanted (
        FcPatternBuild (nullptr, FC_POSTSCRIPT_NAME, FcTypeString, name.c_str(), nullptr), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype (&FcFontSetDestroy)> found (FcFontList (nullptr, wanted.get(), nullptr),
                                                                          FcFontSetDestroy);
    if (found == nullptr || found->nfont == 0)
        throw std::runtime_error ("the font " + name + " is not installed (Debian package fonts-inter)");

    return cairo_ft_font_face_create_for_pattern (found->fonts[0]);
}

void selectFont (Canvas& canvas, const TextStyle& style)
{
    static std::map<std::string, cairo_font_face_t*> fonts;

    if (! fonts.contains (style.font))
        fonts[style.font] = loadFont (style.font);

    auto* options = cairo_font_options_create();
    cairo_font_options_set_antialias (options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style (options, CAIRO_HINT_STYLE_NONE);
    // Without this, advances could be rounded to whole pixels, and the spacing of small text would
    // become uneven.
    cairo_font_options_set_hint_metrics (options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options (canvas, options);
    cairo_font_options_destroy (options);

    cairo_set_font_face (canvas, fonts[style.font]);
    cairo_set_font_size (canvas, style.capHeight / capHeightPerEm);
}

/** In cap heights. Cairo does not kern, and these pairs gape without it. */
double kerning (const std::string& pair)
{
    // The pair is cut as two bytes, which is enough for these ASCII letters. After the last
    // character it holds a single byte and matches nothing.
    return pair == "AT" || pair == "TA" || pair == "AU" ? -0.1 : 0.0;
}

/** Walks along the UTF-8 text, hands each character and its offset to `place`, and returns the width. */
double layOut (Canvas& canvas, const std::string& text, const TextStyle& style,
               const std::function<void (const std::string&, double)>& place)
{
    selectFont (canvas, style);
    auto x = 0.0;

    for (std::size_t start = 0, end = 0; start < text.size(); start = end)
    {
        // Bytes of the form 10xxxxxx continue a character. The minus sign "−" is e2 88 92, so end
        // moves on by three. The increment comes before the test, so the loop advances even on
        // malformed text.
        while (++end < text.size() && (text[end] & 0xc0) == 0x80)
            continue;

        const auto character = text.substr (start, end - start);
        place (character, x);

        cairo_text_extents_t extents;
        cairo_text_extents (canvas, character.c_str(), &extents);
        x += extents.x_advance + style.tracking + kerning (text.substr (start, 2)) * style.capHeight;
    }

    // Tracking belongs between characters. Taking off the last one keeps centred and right-aligned
    // text from sitting too far left.
    return x - style.tracking;
}

/** A letter of the wordmark, 18 high. Its strokes overshoot, and the wordmark trims them level. */
struct Letter
{
    // To the left edge of the next letter, so it includes the gap.
    double advance;
    std::vector<std::vector<Point>> strokes;
    Colour colour = palette::ivory;
};

std::vector<Point> bowlOfR()
{
    // Up the stem, round a half circle from (14, 1.5) at the top to (14, 10.5), and back to the
    // stem. Angle 0 points up and grows clockwise.
    std::vector<Point> points { { 1.5, 18 }, { 1.5, 1.5 } };

    for (int angle = 0; angle <= 180; angle += 10)
        points.push_back (Point { 14, 6 } + polar (4.5, degrees (angle)));

    points.push_back ({ 1.5, 10.5 });
    return points;
}

} // namespace

double textWidth (Canvas& canvas, const std::string& text, const TextStyle& style)
{
    return layOut (canvas, text, style, [] (const auto&, auto) {});
}

void drawText (Canvas& canvas, const std::string& text, Point anchor, const TextStyle& style, Align align)
{
    const auto width = textWidth (canvas, text, style);
    const auto left = anchor.x - (align == Align::left ? 0.0 : align == Align::centre ? width / 2 : width);
    // The foot of the capitals lands on a whole unit: an anchor at 46 with a cap height of 15
    // gives 53.5, rounded to 54. A whole cap height then puts the top on one as well.
    const auto baseline = std::round (anchor.y + style.capHeight / 2);

    canvas.setColour (style.colour);
    layOut (canvas, text, style,
            [&] (const std::string& character, double offset)
            {
                cairo_move_to (canvas, left + offset, baseline);
                cairo_show_text (canvas, character.c_str());
            });
}

std::string formatNumber (double value)
{
    std::ostringstream text;
    // The stream drops trailing zeros, so 20.0 becomes "20" and 0.5 stays "0.5". The absolute
    // value keeps the stream from adding a hyphen of its own after the minus sign.
    text << (value < 0.0 ? "−" : "") << std::abs (value);
    return text.str();
}

std::string formatSigned (double value)
{
    return std::string (value > 0.0 ? "+" : "").append (formatNumber (value));
}

void drawWordmark (Canvas& canvas, Point centre)
{
    constexpr auto width = 225.0, height = 18.0, strokeWidth = 3.0;

    const Letter t { 28, { { { 0, 1.5 }, { 21, 1.5 } }, { { 10.5, 0 }, { 10.5, 18 } } } };
    const Letter r { 29, { bowlOfR(), { { 11, 10.5 }, { 20, 20 } } } };
    const Letter e { 25, { { { 18, 1.5 }, { 1.5, 1.5 }, { 1.5, 16.5 }, { 18, 16.5 } }, { { 0, 9 }, { 16, 9 } } } };
    const Letter v { 24, { { { 0.5, -2 }, { 11.5, 17.5 }, { 22.5, -2 } } } };
    const Letter a { 30, { { { 0.5, 20 }, { 11.5, 0.5 }, { 22.5, 20 } } } };
    const Letter n { 28, { { { 1.5, 18 }, { 1.5, 0.8 }, { 19.5, 17.2 }, { 19.5, 0 } } } };
    const Letter i { 11, { { { 1.5, 0 }, { 1.5, 18 } } } };
    const Letter x { 0, { { { 0, -2 }, { 22, 20 } }, { { 22, -2 }, { 0, 20 } } }, palette::amber };

    const auto drawLetters = [&]
    {
        // Upright strokes are 3 wide around 1.5, so they span 0 to 3. A whole starting position
        // keeps those edges on pixel boundaries.
        cairo_translate (canvas, std::round (centre.x - width / 2), centre.y - height / 2);

        for (const auto& letter : { t, r, e, v, a, n, t, i, x })
        {
            for (const auto& points : letter.strokes)
                canvas.stroke (points, strokeWidth, letter.colour);

            cairo_translate (canvas, letter.advance, 0.0);
        }
    };

    // The box has exactly the height of the letters, which trims the overshooting strokes, but it
    // is one stroke wider than they are, so the outer edges stay whole.
    canvas.within (Box::around (centre, width + strokeWidth, height), drawLetters);
}

void drawMakerMark (Canvas& canvas, Point centre)
{
    canvas.at (centre,
               [&]
               {
                   canvas.fillPolygon ({ { -19, 1 }, { -8, -13 }, { -3.5, -7.3 }, { -10, 1 } }, palette::silver);
                   canvas.fillPolygon ({ { -7, 1 }, { 6, -16 }, { 19, 1 }, { 12.5, 1 }, { 6, -7.5 }, { -0.5, 1 } },
                                       palette::amber);
                   drawText (canvas, "MARROW PEAK", { 0, 13 }, { "Inter-SemiBold", 8.0, 2.2, palette::silver });
               });
}

} // namespace trevantix::artwork
