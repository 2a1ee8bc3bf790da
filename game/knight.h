// The stick-figure knight: moved, and drawn or erased alone or with its whole army.
//
// A figure takes five passes of eight draws. Each pass adds one ring to the head and one to the
// shield. Erasing makes the same draws in black, and so cuts whatever else lies under them.
#pragma once

#include "game.h"
#include "side.h"

namespace game {

// The top left corner of the knight's box.
Point position_of(Game& game, float knight);

// One conditional step: moves the knight by `stride` on one axis, if it is still short of `goal`.
void advance_knight(Game& game, Step step, Table<float>& axis, float knight, float goal,
                    float stride);

// The knight `walker`. The steps: the loop over the passes, then the eight draws.
void draw_walker(Game& game, StepRun steps, const Side& side);
void erase_walker(Game& game, StepRun steps);

// All five knights, pass by pass. The steps: the loop over the passes, the loop over the knights,
// then the eight draws.
void draw_army(Game& game, StepRun steps, const Side& side);
void erase_army(Game& game, StepRun steps, const Side& side);

}  // namespace game
