// The red and the green dash that race across the top of the screen while a side waits for its key.
#pragma once

#include "game.h"

namespace game {

void line_up_dashes(Game& game, Step step);

// Ten steps that move both dashes by one pixel.
void step_dashes(Game& game, StepRun steps);

}  // namespace game
