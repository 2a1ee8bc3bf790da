/*
 * Keeps a grid of colours that is either copied from a page or painted by hand, and compares two
 * of them. The painting methods return the picture itself, so calls can be chained, and later ones
 * cover earlier ones. All positions go through offset, which lays the rows out one after another.
 * Knights are drawn from the character map below.
 */
#include "picture.h"

#include <algorithm>

namespace tests {
namespace {

// clang-format off
constexpr std::array<std::string_view, 26> knight{
    "...SSSSS.......",
    "..S.SSS.S......",
    ".S.SSSSS.S.....",
    "S.SSSSSSS.S....",
    "SSSS.S.SSSS....",
    "SSSSSSSSSSS....",
    "SSSS.S.SSSS....",
    "S.SSSSSSS.S....",
    ".S.SSSSS.S.....",
    "..S.SSS.S......",
    "#..SSSSS.......",
    "#....S...###...",
    "#....S..#####..",
    "#....S.#######.",
    "#...SS###.#.###",
    "#.SS.S#SS######",
    "#S...S###S#.###",
    "#....S.###S###.",
    "#....S..#####..",
    "#....S...###...",
    ".....S.........",
    "....S.S........",
    "...S...S.......",
    "..S.....S......",
    ".S.......S.....",
    "S.........S....",
};
// clang-format on

template <typename Visit>
void for_each_pixel(Rectangle area, Visit visit) {
  // Right and bottom belong to the area, so {5, 5, 5, 5} is one pixel, and an area with right
  // below left has none.
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      visit(Pixel{x, y});
    }
  }
}

}  // namespace

// The pixels start as the colour with the value zero.
Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

// Takes its height from the page, which may be 400 or 480.
Picture::Picture(const platform::Page& page) : Picture(platform::Page::width, page.height()) {
  for_each_pixel(page.bounds(), [&](Pixel pixel) { pixels_[offset(pixel)] = page.at(pixel); });
}

Picture Picture::field(std::string_view board) {
  Picture picture;
  picture.add_grid();
  const auto add_army = [&](char mark, Colour colour, int home_x) {
    for (std::size_t cell = 1; cell <= board.size(); ++cell) {
      // Cells count from 1 but the text from 0, while stand_point has an unused entry at 0 to
      // match the cells.
      if (board[cell - 1] == mark) {
        picture.add_knight(stand_point.at(cell), colour);
      }
    }
    // An army has five knights. With two on the board, three stand at home, at y = 10, 60 and 110,
    // filled from the top whichever knights have left.
    for (int i = 0; i < 5 - std::ranges::count(board, mark); ++i) {
      picture.add_knight({home_x, 10 + 50 * i}, colour);
    }
  };
  add_army('R', Colour::red, 10);
  add_army('G', Colour::green, 600);
  return picture;
}

int Picture::count(Colour colour) const {
  return static_cast<int>(std::ranges::count(pixels_, colour));
}

std::string Picture::inked_cells(int row) const {
  std::string cells(80, ' ');
  // Row 30 covers y = 464 to 479.
  for_each_pixel({0, 16 * (row - 1), 639, 16 * row - 1}, [&](Pixel pixel) {
    if (at(pixel) == Colour::white) {
      cells[static_cast<std::size_t>(pixel.x / 8)] = '#';
    }
  });
  // When no cell is inked rfind gives npos, and adding 1 wraps it to 0, so the result is empty.
  return cells.substr(0, cells.rfind('#') + 1);
}

Picture& Picture::fill(Rectangle area, Colour colour) {
  for_each_pixel(area, [&](Pixel pixel) { pixels_.at(offset(pixel)) = colour; });
  return *this;
}

Picture& Picture::add_grid() {
  // Areas are left, top, right, bottom, so these are two upright and two level lines, each one
  // pixel thick.
  return fill({250, 100, 250, 350}, Colour::white)
      .fill({350, 100, 350, 350}, Colour::white)
      .fill({175, 175, 425, 175}, Colour::white)
      .fill({175, 275, 425, 275}, Colour::white);
}

Picture& Picture::add_knight(Pixel corner, Colour side) { return add(corner, knight, side); }

Picture& Picture::add(Pixel corner, std::span<const std::string_view> rows, Colour side) {
  Pixel pixel = corner;
  for (const std::string_view row : rows) {
    for (const char mark : row) {
      if (mark == '#' || mark == 'S') {
        // Other marks don't touch the pixel, so the background shows through a knight.
        pixels_.at(offset(pixel)) = mark == '#' ? Colour::white : side;
      }
      ++pixel.x;
    }
    // Goes back to the corner's column, so rows may differ in length and an empty one just skips a
    // line.
    pixel = {corner.x, pixel.y + 1};
  }
  return *this;
}

testing::AssertionResult Picture::matches(const Picture& expected, Rectangle area) const {
  // Checked first, since a picture may be smaller than the default area of a whole page, and
  // reading past it would throw or hit the wrong pixel.
  if (area.right >= width_ || area.bottom >= height_) {
    return testing::AssertionFailure() << "the picture is only " << width_ << " by " << height_;
  }
  int wrong = 0;
  Pixel last;
  for_each_pixel(area, [&](Pixel pixel) {
    if (at(pixel) != expected.at(pixel)) {
      ++wrong;
      // The message names the last differing pixel in reading order, along with the number of them
      // all.
      last = pixel;
    }
  });
  if (wrong == 0) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << wrong << " pixels differ; (" << last.x << ", " << last.y << ") has colour "
         << static_cast<int>(at(last)) << ", not " << static_cast<int>(expected.at(last));
}

std::size_t Picture::offset(Pixel pixel) const {
  // In a picture 640 wide, (3, 2) is at 2 * 640 + 3 = 1283. An x outside the width would name a
  // pixel of another row, which at() can't notice.
  const int offset = pixel.y * width_ + pixel.x;
  return static_cast<std::size_t>(offset);
}

std::string ink_of(std::string_view text, int column) {
  // Column 79 gives 78 blanks first. Spaces at the end of `text` are kept here but trimmed by
  // inked_cells, so a text to compare must not end in one.
  std::string cells(static_cast<std::size_t>(column - 1), ' ');
  for (const char character : text) {
    cells += character == ' ' ? ' ' : '#';
  }
  return cells;
}

}  // namespace tests
