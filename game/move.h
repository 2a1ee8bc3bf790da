// The moves: the digit of a free cell claims it, and sends a knight there.
#pragma once

#include <array>
#include <string_view>

#include "game.h"
#include "walk.h"

namespace game {

struct Move {
  std::string_view key;
  Step step;
  ReturnPoint return_point;
  Walk walk;
};

// A side's nine moves, for the cells 1 to 9.
using Moves = std::array<Move, 9>;

extern const Moves red_move;
extern const Moves green_move;

// Holds the key against each of the moves in turn. At most one is made.
void try_moves(Game& game, const Moves& moves, std::string_view key);

}  // namespace game
