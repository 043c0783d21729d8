#pragma once

#include "Canvas.h"

namespace trevantix::artwork
{

/** One image file: a run of equally large frames. */
struct Sprite
{
    enum class Kind
    {
        strip, // frames from top to bottom
        pair,  // off on the left, on on the right
        opaque // one frame without an alpha channel
    };

    const char* fileName;
    Kind kind;
    int width, height, frames;
    std::function<void (Canvas&, int frame)> draw;

    std::vector<layout::Area> places {}; // where the editor shows it
    int defaultFrame = 0;
};

/** Every image, the faceplate first. */
std::vector<Sprite> sprites();

Surface renderSheet (const Sprite& sprite);

} // namespace trevantix::artwork
