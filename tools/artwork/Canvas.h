#pragma once

#include "Geometry.h"
#include "Palette.h"

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace trevantix::artwork
{

using Surface = std::shared_ptr<cairo_surface_t>;

Surface makeImage (int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
void writePng (const Surface& image, const std::filesystem::path& file);
void throwIfFailed (cairo_status_t status, const std::filesystem::path& file);

/** Draws on a Cairo surface. */
class Canvas
{
public:
    explicit Canvas (const Surface& target) : context (cairo_create (target.get()), cairo_destroy) {}

    operator cairo_t*() const { return context.get(); }

    void setColour (Colour colour);
    void fill (Box box, Colour colour);
    void fillPolygon (const std::vector<Point>& corners, Colour colour);
    void stroke (const std::vector<Point>& points, double width, Colour colour);
    void strokeArc (Point centre, double radius, double fromAngle, double toAngle, double width, Colour colour);
    void paint (const Surface& image, Point origin, double scale = 1.0);

    /** Covers the box with the colour that the shader gives for each sample point. */
    void shade (Box box, const std::function<Colour (Point)>& shader);

    /** Runs `draw` with the origin moved. */
    void at (Point origin, const std::function<void()>& draw);

    /** Runs `draw` clipped to the box. */
    void within (Box box, const std::function<void()>& draw);

private:
    void trace (Box box);
    void trace (const std::vector<Point>& points);

    std::unique_ptr<cairo_t, decltype (&cairo_destroy)> context;
};

/** Draws supersampled and averages down to `density` image pixels per design pixel, which must be 1, 2 or 4. */
Surface render (int width, int height, const std::function<void (Canvas&)>& draw, int density = 1);

} // namespace trevantix::artwork
