// A page of colour indices, which one thread may read while another draws on it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

#include "colour.h"
#include "geometry.h"

namespace platform {

// Pixels are relaxed atomics: a reader may catch a drawing half done, which costs one odd frame
// and saves a lock. The height is plain, and changes only while nobody reads (see ScreenSwitch).
class Page {
 public:
  static constexpr int width = 640;
  static constexpr int text_mode_height = 400;
  static constexpr int graphics_mode_height = 480;

  int height() const { return height_; }
  Rectangle bounds() const { return {0, 0, width - 1, height_ - 1}; }

  // The pixel must lie on the page.
  Colour at(Pixel pixel) const { return pixels_[offset(pixel)].load(std::memory_order_relaxed); }

  // These two leave out whatever lies off the page.
  void set(Pixel pixel, Colour colour) {
    if (bounds().contains(pixel)) {
      pixels_[offset(pixel)].store(colour, std::memory_order_relaxed);
    }
  }
  void fill(Rectangle area, Colour colour);

  void switch_to_graphics_mode() { height_ = graphics_mode_height; }
  void copy_from(const Page& other);

 private:
  static constexpr std::size_t offset(Pixel pixel) {
    return static_cast<std::size_t>(pixel.y) * width + static_cast<std::size_t>(pixel.x);
  }

  int height_ = text_mode_height;
  std::array<std::atomic<Colour>, std::size_t{width} * graphics_mode_height> pixels_{};
};

}  // namespace platform
