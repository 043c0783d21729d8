#pragma once

#include "Canvas.h"

namespace trevantix::artwork
{

/** The slots of the three switches, each in the coordinates of its button. */
namespace slots
{
inline constexpr Box autoGain { 5.0, 2.0, 27.0, 46.0, 4.0 };
inline constexpr Box sideChain { 2.0, 2.0, 48.0, 22.0, 4.0 };
inline constexpr Box transX { 2.0, 3.0, 48.0, 22.0, 4.0 };
} // namespace slots

/** The thumb slides right, or up in an upright slot, and uncovers a lit ON. */
void drawSlideSwitch (Canvas& canvas, Box slot, bool on);

enum class Icon
{
    save,
    remove,
    previous,
    next
};

void drawPushButton (Canvas& canvas, Box bounds, Icon icon, bool pressed);

} // namespace trevantix::artwork
