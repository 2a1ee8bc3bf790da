/*
 * Turns a picture of 32 rows of 32 characters into the window's icon. Each character is matched to
 * a Colour, which is looked up in the platform's palette. The resulting pixels are wrapped in a
 * temporary SDL surface that is handed to SDL and then freed.
 */
#include "icon.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "colour.h"

namespace desktop {
namespace {

using platform::Colour;

constexpr std::size_t size = 32;

// A red and a green knight, with a crossing of the grid between them.
// clang-format off
constexpr std::array<std::string_view, size> picture{
    "................................",
    ".....RRR.......##...............",
    "....RRRRR......##...............",
    "....RRRRR......##...............",
    ".....RRR.......##...............",
    "...#..R........##...............",
    "...#.RRR.##....##...............",
    "...#R.R.####...##...............",
    "...#..R.####...##...............",
    "......R..##....##...............",
    ".....R.R.......##...............",
    "....R...R......##...............",
    "...R.....R.....##...............",
    "...............##...............",
    "...............##...............",
    ".##############################.",
    ".##############################.",
    "...............##...............",
    "...............##...............",
    "...............##.....GGG.......",
    "...............##....GGGGG......",
    "...............##....GGGGG......",
    "...............##.....GGG.......",
    "...............##...#..G........",
    "...............##...#.GGG.##....",
    "...............##...#G.G.####...",
    "...............##...#..G.####...",
    "...............##......G..##....",
    "...............##.....G.G.......",
    "...............##....G...G......",
    "...............##...G.....G.....",
    "................................",
};
// clang-format on

constexpr Colour colour_of(char mark) {
  // A mark with no case of its own, such as '.', becomes black background.
  switch (mark) {
    case 'R':
      return Colour::red;
    case 'G':
      return Colour::green;
    case '#':
      return Colour::white;
    default:
      return Colour::black;
  }
}

}  // namespace

void set_icon() {
  std::array<Uint32, size * size> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The row is i / 32 and the column i % 32: i = 69 is row 2, column 5, an 'R', and so red.
    pixels[i] = platform::palette[static_cast<std::size_t>(colour_of(picture[i / size][i % size]))];
  }
  // SDL does not copy the pixels here, so the array must outlive the surface. The masks read a
  // pixel as 0xRRGGBB, and the alpha mask of 0 means no transparency.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceFrom(pixels.data(), size, size, 32, size * sizeof(Uint32), 0xFF0000,
                               0x00FF00, 0x0000FF, 0),
      SDL_FreeSurface);
  // Without a surface the program goes on with no icon of its own.
  if (icon) {
    SDL_WM_SetIcon(icon.get(), nullptr);
  }
}

}  // namespace desktop
