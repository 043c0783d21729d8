#pragma once

#include "Canvas.h"

namespace trevantix::artwork
{

/** Everything on the panel that does not move. */
void drawFaceplate (Canvas& canvas);

} // namespace trevantix::artwork
