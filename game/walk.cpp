#include "walk.h"

#include <array>

#include "knight.h"

namespace game {
namespace {

using platform::truth;

// Where the top left corner of a knight's box stops, for the cells 1 to 9.
constexpr std::array<Point, 9> cell_targets{{
    {205, 290},
    {280, 290},
    {380, 290},
    {205, 190},
    {280, 190},
    {380, 190},
    {205, 110},
    {280, 110},
    {380, 110},
}};

struct WalkSteps {
  Step entry;
  StepRun pick;
  Step pass;
  StepRun erase;
  Step across;
  Step down;
  std::optional<Step> up;
  StepRun draw;
  Step end_test;
  Step leave;
};

// All walks are laid out alike, but the bottom row lies below every home, so its walks have no
// step upwards and their later steps come one sooner.
constexpr WalkSteps steps_of(const Walk& walk) {
  const bool climbs = walk.cell > 3;
  const Step first = walk.first_step;
  const Step draw = first + (climbs ? 20 : 19);
  return {.entry = first,
          .pick{first + 1},
          .pass = first + 6,
          .erase{first + 7},
          .across = first + 17,
          .down = first + 18,
          .up = climbs ? std::optional(first + 19) : std::nullopt,
          .draw{draw},
          .end_test = draw + 10,
          .leave = draw + 11};
}

// The last match stands, so an army leaves from its fifth knight to its first. False when nobody
// is left at home.
bool pick_walker(Game& game, StepRun steps, const Side& side) {
  Frame& frame = game.frame;
  bool found = false;
  for (const float knight : side.knights) {
    const Step step = steps.next();
    if (frame.takes(step, frame.read(game.state.knight_x, knight) == side.home_x)) {
      frame.assign(step, game.state.walker, knight);
      found = true;
    }
  }
  return found;
}

void approach(Game& game, const WalkSteps& steps, const Side& side, Point target) {
  State& state = game.state;
  advance_knight(game, steps.across, state.knight_x, state.walker, target.x, side.heading);
  advance_knight(game, steps.down, state.knight_y, state.walker, target.y, +1);
  if (steps.up) {
    advance_knight(game, *steps.up, state.knight_y, state.walker, target.y, -1);
  }
}

platform::Truth stands_on(Game& game, Point target) {
  const Point position = position_of(game, game.state.walker);
  return truth(position.x == target.x) & truth(position.y == target.y);
}

}  // namespace

std::optional<ReturnPoint> walk_to_cell(Game& game, const Walk& walk) {
  Frame& frame = game.frame;
  const WalkSteps steps = steps_of(walk);
  const Point target = cell_targets[walk.cell - 1];

  frame.label(steps.entry);
  if (pick_walker(game, steps.pick, walk.side)) {
    do {
      frame.label(steps.pass);
      erase_walker(game, steps.erase);
      approach(game, steps, walk.side, target);
      draw_walker(game, steps.draw, walk.side);
    } while (!frame.loop_ends(steps.end_test, stands_on(game, target)));
  }
  return frame.return_from(steps.leave);
}

}  // namespace game
