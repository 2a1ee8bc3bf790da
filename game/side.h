// What tells RED from GREEN.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "colour.h"

namespace game {

inline constexpr std::size_t army_size = 5;

// One number for each knight of an army, first to fifth.
using PerKnight = std::array<float, army_size>;

struct Side {
  std::string_view name;  // as it stands in the board's cells
  platform::Colour colour;
  PerKnight knights;
  float home_x;
  float heading;  // along x, from home towards the board
};

inline constexpr Side red{"RED", platform::Colour::red, {1, 2, 3, 4, 5}, 10, +1};
inline constexpr Side green{"GREEN", platform::Colour::green, {6, 7, 8, 9, 10}, 600, -1};

// Whether something at `position` that moves along `heading` has `goal` still ahead of it.
constexpr bool short_of(float position, float goal, float heading) {
  return heading > 0 ? position < goal : position > goal;
}

}  // namespace game
