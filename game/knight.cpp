#include "knight.h"

#include <array>

namespace game {
namespace {

// The figure, as offsets from the top left corner of its box of 15 by 26 pixels.
struct Stroke {
  Point from;
  Point to;
};

constexpr Point head{5, 5};
constexpr std::array<Stroke, 5> body_and_limbs{{
    {{5, 0}, {5, 20}},    // body
    {{0, 17}, {5, 13}},   // left arm
    {{10, 17}, {5, 13}},  // right arm
    {{0, 25}, {5, 20}},   // left leg
    {{10, 25}, {5, 20}},  // right leg
}};
constexpr Stroke sword{{0, 19}, {0, 10}};
constexpr Point shield{10, 15};

constexpr float last_pass = 5;

void paint_pass(Game& game, StepRun steps, float knight, Colour body, Colour weapons) {
  Frame& frame = game.frame;
  const State& state = game.state;
  // Each draw looks the knight up for itself, so that a bad number fails every one of them.
  const auto ring = [&](Point centre, float radius, Colour colour) {
    frame.draw_circle(steps.next(), position_of(game, knight) + centre, radius, colour);
  };
  const auto line = [&](Stroke stroke, Colour colour) {
    const Point corner = position_of(game, knight);
    frame.draw_line(steps.next(), corner + stroke.from, corner + stroke.to, colour);
  };

  ring(head, state.draw_pass, body);
  // Every pass redraws the arm, which keeps it visible in front of the shield.
  for (const Stroke& stroke : body_and_limbs) {
    line(stroke, body);
  }
  line(sword, weapons);
  ring(shield, state.draw_pass - 1, weapons);
}

void draw_knight(Game& game, StepRun steps, float knight, const Side& side) {
  paint_pass(game, steps, knight, side.colour, Colour::white);
}

void erase_knight(Game& game, StepRun steps, float knight) {
  paint_pass(game, steps, knight, Colour::black, Colour::black);
}

// Each of these two loops takes the first of the steps, and hands the rest to its body.

template <typename Body>
void for_each_pass(Game& game, StepRun steps, Body body) {
  const Step loop = steps.next();
  game.frame.count(loop, game.state.draw_pass, 1, last_pass, [&] { body(steps); });
}

template <typename Body>
void for_each_pass_and_knight(Game& game, StepRun steps, const Side& side, Body body) {
  for_each_pass(game, steps, [&](StepRun inner) {
    const Step loop = inner.next();
    game.frame.count(loop, game.state.knight_no, side.knights.front(), side.knights.back(),
                     [&] { body(inner); });
  });
}

}  // namespace

Point position_of(Game& game, float knight) {
  return {game.frame.read(game.state.knight_x, knight),
          game.frame.read(game.state.knight_y, knight)};
}

void advance_knight(Game& game, Step step, Table<float>& axis, float knight, float goal,
                    float stride) {
  Frame& frame = game.frame;
  if (frame.takes(step, short_of(frame.read(axis, knight), goal, stride))) {
    frame.add(step, axis, knight, stride);
  }
}

void draw_walker(Game& game, StepRun steps, const Side& side) {
  for_each_pass(game, steps,
                [&](StepRun draws) { draw_knight(game, draws, game.state.walker, side); });
}

void erase_walker(Game& game, StepRun steps) {
  for_each_pass(game, steps, [&](StepRun draws) { erase_knight(game, draws, game.state.walker); });
}

void draw_army(Game& game, StepRun steps, const Side& side) {
  for_each_pass_and_knight(game, steps, side, [&](StepRun draws) {
    draw_knight(game, draws, game.state.knight_no, side);
  });
}

void erase_army(Game& game, StepRun steps, const Side& side) {
  for_each_pass_and_knight(game, steps, side,
                           [&](StepRun draws) { erase_knight(game, draws, game.state.knight_no); });
}

}  // namespace game
