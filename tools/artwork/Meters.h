#pragma once

#include "Canvas.h"

namespace trevantix::artwork
{

/** The frame of the needle strip that the editor shows for a gain reduction, given as a positive figure. */
int needleFrameFor (double reductionDb);

/** The lit face behind a needle's area, in panel coordinates. */
void drawMeterFace (Canvas& canvas, layout::Area needleArea);

/** In the coordinates of a needle's area. */
void drawNeedle (Canvas& canvas, int frame);

/** Lights the bottom rows of the column. */
void drawLedColumn (Canvas& canvas, Box column, int litRows);

} // namespace trevantix::artwork
