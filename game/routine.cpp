#include "routine.h"

#include <memory>
#include <new>

#include "field.h"
#include "set_up.h"
#include "title.h"
#include "turn.h"
#include "wins.h"

namespace game {
namespace {

constexpr Step screen_switch = 1;
constexpr Step round_start = 26;
constexpr StepRun tests_after_red_key{101};

constexpr RedrawSteps redraw_at_round_start{
    .draw_grid{28}, .draw_green_army{34}, .draw_red_army{47}};
constexpr RedrawSteps redraw_after_red_key{
    .draw_grid{118}, .draw_green_army{124}, .draw_red_army{137}};

// The only memory that the variables ever need: their texts are short enough to live inside their
// strings.
std::unique_ptr<State> create_variables(platform::Platform& platform) {
  try {
    return std::make_unique<State>();
  } catch (const std::bad_alloc&) {
    platform.critical_error_box("Critical Error #4", "Out of memory");
  }
}

}  // namespace

void run(platform::Platform& platform) {
  const std::unique_ptr<State> state = create_variables(platform);
  Game game{platform, *state};
  play(game);
}

void play(Game& game) {
  game.frame.run(screen_switch, [&] { game.platform.set_screen_mode(); });
  draw_start_screen(game);
  set_up_armies(game);

  // Only a line of three leads out of the rounds; a full board plays on.
  for (;;) {
    game.frame.label(round_start);
    redraw_field(game, redraw_at_round_start);
    play_turn(game, red_turn);
    check_wins(game, tests_after_red_key);
    redraw_field(game, redraw_after_red_key);
    play_turn(game, green_turn);
  }
}

}  // namespace game
