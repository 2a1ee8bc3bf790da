// The playing field: the grid and both armies.
#pragma once

#include "game.h"

namespace game {

struct RedrawSteps {
  StepRun draw_grid;
  StepRun draw_green_army;
  StepRun draw_red_army;
};

void draw_grid(Game& game, StepRun steps);

// Erases nothing: it is there to mend what walking knights and dashes have cut.
void redraw_field(Game& game, const RedrawSteps& steps);

}  // namespace game
