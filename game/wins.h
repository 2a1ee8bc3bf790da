// The search for three cells of one side in a line.
#pragma once

#include "game.h"

namespace game {

// Sixteen steps: RED's eight lines, then GREEN's. The first hit leads into that side's victory,
// and the call then never returns.
void check_wins(Game& game, StepRun steps);

}  // namespace game
