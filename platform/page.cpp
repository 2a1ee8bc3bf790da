/*
 * Fills rectangles, clipped to the page, and copies whole pages.
 */
#include "page.h"

#include <algorithm>

namespace platform {

void Page::fill(Rectangle area, Colour colour) {
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, height_ - 1); ++y) {
    for (int x = std::max(area.left, 0); x <= std::min(area.right, width - 1); ++x) {
      set({x, y}, colour);
    }
  }
}

void Page::copy_from(const Page& other) {
  // Must come first, because set() drops pixels below height_: at 400, rows 400 to 479 of a taller
  // page would be lost.
  height_ = other.height_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width; ++x) {
      set({x, y}, other.at({x, y}));
    }
  }
}

}  // namespace platform
