// The end of the game: the winner's march, the cheer, the banner and the end prompt.
#pragma once

#include <string_view>

#include "game.h"
#include "side.h"

namespace game {

struct Victory {
  const Side& side;
  std::string_view banner;
  float march_length;  // the march ends once march_clock has passed this
  Step first_step;
};

inline constexpr Victory red_victory{red, "RED WINS!", 2000, 744};
inline constexpr Victory green_victory{green, "GREEN WINS!", 1500, 790};

[[noreturn]] void celebrate(Game& game, const Victory& victory);

}  // namespace game
