#include "dashes.h"

#include <array>
#include <cmath>

#include "side.h"

namespace game {
namespace {

struct Dash {
  const Side& side;
  float State::* x;
  float State::* y;
  float start;
  float finish;
};

constexpr std::array<Dash, 2> dashes{{
    {red, &State::red_dash_x, &State::red_dash_y, 20, 590},
    {green, &State::green_dash_x, &State::green_dash_y, 590, 20},
}};

constexpr Point to_far_corner{5, 2};
constexpr float height_due = 0;

// From 1 to 99. The product is exact only in double precision: in single, a few would round up.
float new_height(Game& game) {
  return static_cast<float>(std::floor(double{game.platform.next_random()} * 99) + 1);
}

void paint(Game& game, Step step, const Dash& dash, Colour colour) {
  const Point corner{game.state.*dash.x, game.state.*dash.y};
  game.frame.draw_box(step, corner, corner + to_far_corner, colour);
}

// Takes the next three of the steps.
void advance(Game& game, StepRun& steps, const Dash& dash) {
  Frame& frame = game.frame;
  float& x = game.state.*dash.x;
  float& y = game.state.*dash.y;

  if (const Step step = steps.next(); frame.takes(step, y == height_due)) {
    frame.assign(step, y, new_height(game));
  }
  if (const Step step = steps.next();
      frame.takes(step, short_of(x, dash.finish, dash.side.heading))) {
    frame.assign(step, x, x + dash.side.heading);
  }
  // The new height comes in the next pass, so a dash shows once at the very top between two laps.
  if (const Step step = steps.next(); frame.takes(step, x == dash.finish)) {
    frame.assign(step, y, height_due);
    frame.assign(step, x, dash.start);
  }
}

}  // namespace

void line_up_dashes(Game& game, Step step) {
  for (const Dash& dash : dashes) {
    game.frame.assign(step, game.state.*dash.x, dash.start);
  }
}

void step_dashes(Game& game, StepRun steps) {
  for (const Dash& dash : dashes) {
    paint(game, steps.next(), dash, Colour::black);
  }
  for (const Dash& dash : dashes) {
    advance(game, steps, dash);
  }
  for (const Dash& dash : dashes) {
    paint(game, steps.next(), dash, dash.side.colour);
  }
}

}  // namespace game
