// Which pixels make a line, a box and a circle. Points and radii are first rounded to whole
// pixels, and whatever lies off the page is left out.
#pragma once

#include "page.h"

namespace platform {

// One pixel for each step along the longer axis, both ends included.
void paint_line(Page& page, Point from, Point to, Colour colour);

// Filled, between any two opposite corners.
void paint_box(Page& page, Point corner, Point opposite, Colour colour);

// The outline alone; of radius 0, the centre.
void paint_circle(Page& page, Point centre, float radius, Colour colour);

}  // namespace platform
