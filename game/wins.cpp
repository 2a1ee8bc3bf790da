/*
 * Tests the board for eight lines, for RED before GREEN, and starts the celebration at the first
 * line whose three cells all hold the side's name.
 */
#include "wins.h"

#include <array>

#include "victory.h"

namespace game {
namespace {

using WinLine = std::array<float, 3>;

// The order decides at which step a line is tested: 1, 4, 7 takes the fourth step for RED and the
// twelfth for GREEN.
constexpr std::array<WinLine, 8> win_lines{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
    {1, 5, 9},
    {3, 5, 7},
}};

platform::Truth owns(Game& game, const Side& side, const WinLine& line) {
  const auto owns_cell = [&](float cell) {
    return platform::strings_equal(game.frame.read(game.state.board, cell), side.name);
  };
  return owns_cell(line[0]) & owns_cell(line[1]) & owns_cell(line[2]);
}

}  // namespace

void check_wins(Game& game, StepRun steps) {
  for (const Victory* victory : {&red_victory, &green_victory}) {
    for (const WinLine& line : win_lines) {
      if (game.frame.takes(steps.next(), owns(game, victory->side, line))) {
        celebrate(game, *victory);
      }
    }
  }
}

}  // namespace game
