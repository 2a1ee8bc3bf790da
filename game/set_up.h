// Where everything stands before the first round.
#pragma once

#include "game.h"

namespace game {

// Clears the screen, and puts the armies into their home columns and the dashes at their starts.
void set_up_armies(Game& game);

}  // namespace game
