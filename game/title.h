// The title screen: the game's name, the board and the digit of each cell.
#pragma once

#include "game.h"

namespace game {

void draw_start_screen(Game& game);

}  // namespace game
