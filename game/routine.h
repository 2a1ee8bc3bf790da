// The game from its first step to its last.
#pragma once

#include "game.h"

namespace game {

// All that the game thread does: creates the variables, then plays.
[[noreturn]] void run(platform::Platform& platform);

// From step 1 on. It is left only by the end of the game thread.
[[noreturn]] void play(Game& game);

}  // namespace game
