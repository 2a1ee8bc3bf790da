/*
 * Draws the grid first and the armies over it, so that figures cover the lines where they meet.
 */
#include "field.h"

#include <array>

#include "knight.h"

namespace game {
namespace {

struct GridLine {
  Point from;
  Point to;
};

constexpr std::array<GridLine, 4> grid{{
    {{250, 100}, {250, 350}},
    {{350, 100}, {350, 350}},
    {{175, 175}, {425, 175}},
    {{175, 275}, {425, 275}},
}};

}  // namespace

// `steps` is a copy: a run from 28 uses 28 to 31, and the caller's stays at 28.
void draw_grid(Game& game, StepRun steps) {
  for (const GridLine& line : grid) {
    game.frame.draw_line(steps.next(), line.from, line.to, platform::foreground);
  }
}

void redraw_field(Game& game, const RedrawSteps& steps) {
  draw_grid(game, steps.draw_grid);
  draw_army(game, steps.draw_green_army, green);
  draw_army(game, steps.draw_red_army, red);
}

}  // namespace game
