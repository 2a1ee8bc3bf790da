// A knight's walk from its home column to a claimed cell, one pixel at a time.
#pragma once

#include <cstddef>
#include <optional>

#include "game.h"
#include "side.h"

namespace game {

struct Walk {
  const Side& side;
  std::size_t cell;
  Step first_step;
};

// A subroutine: it ends in a return, and gives what that return found (see Frame::return_from).
// When all five knights have left home, it moves and draws nothing.
std::optional<ReturnPoint> walk_to_cell(Game& game, const Walk& walk);

}  // namespace game
