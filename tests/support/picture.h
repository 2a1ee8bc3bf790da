// Pictures for tests: what a page or a window shows, and what it ought to show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "page.h"

namespace tests {

using platform::Colour;
using platform::Pixel;
using platform::Rectangle;

// Where a knight stands in the cells 1 to 9.
inline constexpr std::array<Pixel, 10> stand_point{{{},
                                                    {205, 290},
                                                    {280, 290},
                                                    {380, 290},
                                                    {205, 190},
                                                    {280, 190},
                                                    {380, 190},
                                                    {205, 110},
                                                    {280, 110},
                                                    {380, 110}}};

inline constexpr Rectangle whole_page{0, 0, 639, 479};
inline constexpr Rectangle below_dashes{0, 102, 639, 479};

class Picture {
 public:
  explicit Picture(int width = 640, int height = 480);
  explicit Picture(const platform::Page& page);

  // The grid, with a knight on each cell that `board` marks 'R' or 'G' (cells 1 to 9 from the
  // left), and the rest of both armies at home.
  static Picture field(std::string_view board);

  int height() const { return height_; }
  Colour at(Pixel pixel) const { return pixels_.at(offset(pixel)); }
  int count(Colour colour) const;

  // The cells of a text row: '#' for one with any white in it, ' ' otherwise; trimmed at the end.
  std::string inked_cells(int row) const;

  Picture& fill(Rectangle area, Colour colour);
  Picture& add_grid();
  Picture& add_knight(Pixel corner, Colour side);
  // '#' is white, 'S' is `side`, and anything else leaves the pixel as it is.
  Picture& add(Pixel corner, std::span<const std::string_view> rows, Colour side = Colour::white);

  testing::AssertionResult matches(const Picture& expected, Rectangle area = whole_page) const;

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  std::size_t offset(Pixel pixel) const;

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// What inked_cells gives for a row that holds only `text`, from `column` on.
std::string ink_of(std::string_view text, int column);

}  // namespace tests
