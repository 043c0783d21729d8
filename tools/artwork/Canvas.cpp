/*
 * Draws shapes and shaded areas through Cairo and turns them into images. render() lets its
 * callback draw on a surface four times as wide and high, then averages blocks of pixels down to
 * the wanted size. Flat shapes become a Cairo path that is filled or stroked, while shade()
 * computes an image at the same fourfold pitch and paints it clipped to the box. Colour, clip and
 * transformation live in the Cairo context, so at() and within() save them before their callback
 * and restore them afterwards.
 */
#include "Canvas.h"

#include <cstdint>
#include <stdexcept>

namespace trevantix::artwork
{
namespace
{

// render() divides this by the density, so a density must go into it without remainder.
constexpr int supersampling = 4;

std::uint32_t* rowOf (const Surface& image, int y)
{
    // The stride counts bytes and may exceed the width, so the row is found before the cast to
    // pixels.
    auto* bytes = cairo_image_surface_get_data (image.get()) + y * cairo_image_surface_get_stride (image.get());
    return reinterpret_cast<std::uint32_t*> (bytes);
}

Surface generateImage (int width, int height, const std::function<std::uint32_t (int, int)>& pixelAt)
{
    const auto image = makeImage (width, height);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rowOf (image, y)[x] = pixelAt (x, y);

    // Cairo must be told of pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty (image.get());
    return image;
}

std::uint32_t premultiplied (Colour colour)
{
    const auto alpha = std::clamp (colour.alpha, 0.0, 1.0);
    std::uint32_t pixel = 0;

    for (const auto channel : { 1.0, colour.red, colour.green, colour.blue })
        pixel = pixel << 8 | std::uint32_t (std::lround (255.0 * alpha * std::clamp (channel, 0.0, 1.0)));

    return pixel;
}

std::uint32_t averageOfSquare (const Surface& image, int left, int top, int side)
{
    const auto count = std::uint32_t (side * side);
    std::uint32_t pixel = 0;

    for (const auto shift : { 24, 16, 8, 0 })
    {
        // Starting at half the count rounds the division to the nearest value. With 16 pixels that
        // sum to 40, (8 + 40) / 16 gives 3 for an average of 2.5.
        auto sum = count / 2;

        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x)
                sum += rowOf (image, y)[x] >> shift & 0xff;

        pixel |= sum / count << shift;
    }

    return pixel;
}

/** Cairo counts from three o'clock. */
double toCairoAngle (double angle)
{
    return angle - degrees (90);
}

} // namespace

Surface makeImage (int width, int height, cairo_format_t format)
{
    return { cairo_image_surface_create (format, width, height), cairo_surface_destroy };
}

void writePng (const Surface& image, const std::filesystem::path& file)
{
    throwIfFailed (cairo_surface_write_to_png (image.get(), file.string().c_str()), file);
}

void throwIfFailed (cairo_status_t status, const std::filesystem::path& file)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error ("cannot write " + file.string() + ": " + cairo_status_to_string (status));
}

void Canvas::setColour (Colour colour)
{
    cairo_set_source_rgba (*this, colour.red, colour.green, colour.blue, colour.alpha);
}

void Canvas::fill (Box box, Colour colour)
{
    trace (box);
    setColour (colour);
    cairo_fill (*this);
}

void Canvas::fillPolygon (const std::vector<Point>& corners, Colour colour)
{
    trace (corners);
    setColour (colour);
    cairo_fill (*this);
}

void Canvas::stroke (const std::vector<Point>& points, double width, Colour colour)
{
    trace (points);
    setColour (colour);
    cairo_set_line_width (*this, width);
    cairo_stroke (*this);
}

void Canvas::strokeArc (Point centre, double radius, double fromAngle, double toAngle, double width, Colour colour)
{
    // Without a new path, Cairo would join the arc to the current point with a line.
    cairo_new_path (*this);
    cairo_arc (*this, centre.x, centre.y, radius, toCairoAngle (fromAngle), toCairoAngle (toAngle));
    setColour (colour);
    cairo_set_line_width (*this, width);
    cairo_stroke (*this);
}

void Canvas::paint (const Surface& image, Point origin, double scale)
{
    // The origin moves before the scale applies, so the scale affects the image but not its place.
    at (origin,
        [&]
        {
            cairo_scale (*this, scale, scale);
            cairo_set_source_surface (*this, image.get(), 0.0, 0.0);
            cairo_paint (*this);
        });
}

void Canvas::shade (Box box, const std::function<Colour (Point)>& shader)
{
    // Samples lie a quarter of a design pixel apart, like the pixels of the surface in render().
    // The grid starts on a whole pixel and covers the box: one from x = 10.3 to 20.6 gets the
    // columns from 10 to 21, which makes 44 samples.
    constexpr auto pitch = 1.0 / supersampling;
    const Point origin { std::floor (box.x), std::floor (box.y) };
    const auto columns = int (std::ceil (box.right()) - origin.x) * supersampling;
    const auto rows = int (std::ceil (box.bottom()) - origin.y) * supersampling;

    const auto sample = [&] (int x, int y)
    {
        // The half steps put each sample in the middle of its pixel.
        return premultiplied (shader (origin + Point { x + 0.5, y + 0.5 } * pitch));
    };

    within (box, [&] { paint (generateImage (columns, rows, sample), origin, pitch); });
}

void Canvas::at (Point origin, const std::function<void()>& draw)
{
    cairo_save (*this);
    cairo_translate (*this, origin.x, origin.y);
    draw();
    cairo_restore (*this);
}

void Canvas::within (Box box, const std::function<void()>& draw)
{
    cairo_save (*this);
    trace (box);
    cairo_clip (*this);
    draw();
    cairo_restore (*this);
}

void Canvas::trace (Box box)
{
    // The corners of the shrunken box are the centres of the four arcs. They run clockwise from
    // the top right, each a quarter turn on from the last, and Cairo adds the straight sides
    // between them.
    const auto core = box.grown (-box.corner);
    auto angle = toCairoAngle (0.0);
    cairo_new_path (*this);

    for (const auto [x, y] : { Point { core.right(), core.y }, Point { core.right(), core.bottom() },
                               Point { core.x, core.bottom() }, core.origin() })
    {
        cairo_arc (*this, x, y, box.corner, angle, angle + degrees (90));
        angle += degrees (90);
    }

    cairo_close_path (*this);
}

void Canvas::trace (const std::vector<Point>& points)
{
    cairo_new_path (*this);

    // With no current point, the first call only moves there. The path stays open for strokes; a
    // fill closes it by itself.
    for (const auto [x, y] : points)
        cairo_line_to (*this, x, y);
}

Surface render (int width, int height, const std::function<void (Canvas&)>& draw, int density)
{
    const auto large = makeImage (width * supersampling, height * supersampling);
    Canvas canvas (large);
    cairo_scale (canvas, supersampling, supersampling);
    draw (canvas);
    // Pending drawing must reach the pixels before averageOfSquare() reads them.
    cairo_surface_flush (large.get());

    // An error stays in the context, so one check after all the drawing is enough.
    if (const auto status = cairo_status (canvas); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error (std::string ("cannot draw: ") + cairo_status_to_string (status));

    // A density of 2 makes each image pixel the average of a 2 by 2 square, a density of 4 copies
    // pixels one to one.
    const auto side = supersampling / density;
    return generateImage (width * density, height * density,
                          [&] (int x, int y) { return averageOfSquare (large, x * side, y * side, side); });
}

} // namespace trevantix::artwork
