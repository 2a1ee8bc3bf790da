/*
 * Runs a turn for either side from a constant record of its moves, its key string in the game
 * state and its step numbers. Each pass polls once, offers the key to the moves and steps the
 * dashes, and an empty key starts another pass.
 */
#include "turn.h"

#include <optional>
#include <string>

#include "dashes.h"
#include "move.h"
#include "wins.h"

namespace game {

struct Turn {
  std::string State::* key;
  const Moves& moves;
  struct {
    Step pass;
    std::optional<StepRun> win_tests;
    Step poll;
    StepRun dashes;
    Step no_key_test;
  } steps;
};

// The win tests in RED's pass are the ones that find the line of GREEN's last move.
constexpr Turn red_turn{
    &State::red_key,
    red_move,
    {.pass = 59, .win_tests = StepRun{61}, .poll = 78, .dashes{89}, .no_key_test = 99},
};

constexpr Turn green_turn{
    &State::green_key,
    green_move,
    {.pass = 149, .win_tests = std::nullopt, .poll = 151, .dashes{162}, .no_key_test = 172},
};

void play_turn(Game& game, const Turn& turn) {
  Frame& frame = game.frame;
  // A reference into the state, so the loop test sees the key that this pass has just polled.
  std::string& key = game.state.*turn.key;
  do {
    frame.label(turn.steps.pass);
    if (turn.steps.win_tests) {
      check_wins(game, *turn.steps.win_tests);
    }
    frame.assign(turn.steps.poll, key, game.platform.poll_key());
    try_moves(game, turn.moves, key);
    step_dashes(game, turn.steps.dashes);
  } while (frame.takes(turn.steps.no_key_test, platform::strings_equal(key, "")));
}

}  // namespace game
