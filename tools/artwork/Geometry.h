/*
 * Provides the points, angles and rounded boxes on which the drawing code is built. A Box is a
 * plain value: moved() and grown() return a new one. Its distance() also serves shading, as it
 * tells how near a sample is to an edge, and outward() derives from it which way that edge faces.
 */
#pragma once

#include "editor/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

/** Lengths are design pixels with y pointing down; angles are radians, clockwise from twelve o'clock. */
namespace trevantix::artwork
{

constexpr double degrees (double angle)
{
    return angle * std::numbers::pi / 180.0;
}

/** Goes from 0 at `from` to 1 at `to`, without a kink at either. */
constexpr double smoothStep (double from, double to, double value)
{
    // The clamp holds the result at 0 or 1 outside the range. `from` may be the larger, which
    // makes the curve fall as the value grows, but the two must differ.
    const auto t = std::clamp ((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

struct Point
{
    double x, y;

    constexpr Point operator+ (Point other) const { return { x + other.x, y + other.y }; }
    constexpr Point operator- (Point other) const { return { x - other.x, y - other.y }; }
    constexpr Point operator* (double factor) const { return { x * factor, y * factor }; }

    double length() const { return std::sqrt (x * x + y * y); }
    // With y pointing down, these arguments give 0 for straight up and a quarter turn for right.
    // Results lie between minus and plus half a turn.
    double angle() const { return std::atan2 (x, -y); }
};

inline Point polar (double radius, double angle)
{
    // The reverse of length() and angle(): radius 1 at 90 degrees gives (1, 0).
    return { radius * std::sin (angle), -radius * std::cos (angle) };
}

/** A rectangle with rounded corners. */
struct Box
{
    double x, y, width, height, corner = 0.0;

    static constexpr Box of (layout::Area area, double corner = 0.0)
    {
        return { double (area.x), double (area.y), double (area.width), double (area.height), corner };
    }

    static constexpr Box around (Point middle, double width, double height, double corner = 0.0)
    {
        return { middle.x - width / 2, middle.y - height / 2, width, height, corner };
    }

    static constexpr Box circle (Point middle, double radius)
    {
        // A square whose corner radius is half its side has no straight edges left.
        return around (middle, 2 * radius, 2 * radius, radius);
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return { x, y }; }
    constexpr Point centre() const { return { x + width / 2, y + height / 2 }; }
    constexpr Box moved (Point by) const { return { x + by.x, y + by.y, width, height, corner }; }

    constexpr Box grown (double by) const
    {
        // The centre stays put and the corner grows along, so the new outline runs parallel to the
        // old. A negative amount shrinks the box; the corner then stops at 0.
        return around (centre(), width + 2 * by, height + 2 * by, std::max (corner + by, 0.0));
    }

    /** The distance from the outline, negative inside. */
    double distance (Point p) const
    {
        // Measured from the inner rectangle on which the corner arcs are centred. For a 10 by 10
        // box with corner 2, a point 8 right of the centre has dx = 5 and dy = -3, so the distance
        // is 5 + 0 - 2 = 3. The centre gives -3 - 2 = -5.
        const auto dx = std::abs (p.x - centre().x) - width / 2 + corner;
        const auto dy = std::abs (p.y - centre().y) - height / 2 + corner;
        return Point { std::max (dx, 0.0), std::max (dy, 0.0) }.length() + std::min (std::max (dx, dy), 0.0) - corner;
    }

    /** The direction in which the nearest part of the outline faces. */
    Point outward (Point p) const
    {
        // The slope of distance() over a small step in x and y; its length is close to 1 wherever
        // one part of the outline is clearly nearest.
        constexpr auto step = 0.01;
        const auto here = distance (p);
        return Point { distance ({ p.x + step, p.y }) - here, distance ({ p.x, p.y + step }) - here } * (1.0 / step);
    }
};

} // namespace trevantix::artwork
