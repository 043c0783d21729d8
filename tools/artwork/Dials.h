#pragma once

#include "Knobs.h"

#include <string>

namespace trevantix::artwork
{

struct Mark
{
    double position;   // 0 to 1 along the knob's travel
    std::string label; // empty on a minor mark
    bool accented = false;
};

/** A knob in its place on the panel, with what is printed around it. */
struct Dial
{
    const char* fileName;
    const char* name;
    const char* unit;
    layout::Area area;
    Knob knob;
    bool stepped;
    std::vector<Mark> marks;
    double defaultPosition = 0.0;

    int frames() const;
};

const std::vector<Dial>& dials();

/** The part that stands still: shadow, scale and name, in panel coordinates. */
void drawDialScale (Canvas& canvas, const Dial& dial);

/** The part that moves, in the coordinates of the dial's area. */
void drawDialFrame (Canvas& canvas, const Dial& dial, int frame);

} // namespace trevantix::artwork
