/*
 * Plays the ending for either side from one Victory record and never hands control back. Each pass
 * erases the army, moves it, draws it again and advances the clock in the game state, which
 * decides when the cheer prints and when the march stops. The banner and the end prompt follow.
 */
#include "victory.h"

#include "knight.h"

namespace game {
namespace {

constexpr PerKnight march_targets{50, 150, 250, 350, 450};
// Nobody marches downwards, so a first knight that comes from home keeps its y of 10.
constexpr PerKnight march_row{20, 20, 20, 20, 20};
// The march targets and the places where walks stop are all multiples of 5, so whole strides meet
// a target exactly: from x 205 to 50 is 31 strides.
constexpr float stride = 5;

constexpr float clock_tick = 10;
constexpr float cheer_time = 1000;
constexpr platform::TextPosition cheer_position{3, 35};
constexpr platform::TextPosition banner_position{20, 35};

struct VictorySteps {
  Step entry;
  Step pass;
  StepRun erase;
  StepRun move;
  StepRun draw;
  Step clock;
  Step cheer;
  Step end_test;
  Step banner;
};

// The gaps are the lengths of the runs: the move run holds 15 steps, three sweeps over five
// knights, so drawing starts at 14 + 15 = 29. RED's 744 puts the banner at 788, below GREEN's 790.
constexpr VictorySteps steps_of(const Victory& victory) {
  const Step first = victory.first_step;
  return {.entry = first,
          .pass = first + 1,
          .erase{first + 2},
          .move{first + 14},
          .draw{first + 29},
          .clock = first + 41,
          .cheer = first + 42,
          .end_test = first + 43,
          .banner = first + 44};
}

void advance_army(Game& game, StepRun steps, const Side& side) {
  const auto advance_all = [&](Table<float>& axis, const PerKnight& goals, float by) {
    for (std::size_t i = 0; i < army_size; ++i) {
      advance_knight(game, steps.next(), axis, side.knights[i], goals[i], by);
    }
  };
  advance_all(game.state.knight_y, march_row, -stride);
  advance_all(game.state.knight_x, march_targets, +stride);
  advance_all(game.state.knight_x, march_targets, -stride);
}

}  // namespace

void celebrate(Game& game, const Victory& victory) {
  Frame& frame = game.frame;
  float& march_clock = game.state.march_clock;
  const VictorySteps steps = steps_of(victory);

  frame.label(steps.entry);
  do {
    frame.label(steps.pass);
    erase_army(game, steps.erase, victory.side);
    advance_army(game, steps.move, victory.side);
    draw_army(game, steps.draw, victory.side);
    // Counted from 0, the clock first passes cheer_time at 1010, in pass 101, and RED's march ends
    // at 2010, in pass 201.
    frame.assign(steps.clock, march_clock, march_clock + clock_tick);
    if (frame.takes(steps.cheer, march_clock > cheer_time)) {
      frame.print_at(steps.cheer, cheer_position, "YEAH!");
    }
  } while (!frame.loop_ends(steps.end_test, march_clock > victory.march_length));

  frame.print_at(steps.banner, banner_position, victory.banner);
  game.platform.end_program();
}

}  // namespace game
