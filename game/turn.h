// A side's turn: it polls for a key, and the first key ends it, with or without a move.
#pragma once

#include "game.h"

namespace game {

struct Turn;

extern const Turn red_turn;
extern const Turn green_turn;

void play_turn(Game& game, const Turn& turn);

}  // namespace game
