// The built-in font: printable ASCII in cells of 8 by 16 pixels.
#pragma once

#include "page.h"

namespace platform {

inline constexpr int cell_width = 8;
inline constexpr int cell_height = 16;

// Paints the whole cell whose top left pixel is `corner`. A character without a glyph is a blank.
void paint_character(Page& page, Pixel corner, char character, Colour ink, Colour paper);

}  // namespace platform
