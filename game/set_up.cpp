/*
 * Clears the screen and stores the starting coordinates that later drawing reads, without painting
 * a knight itself.
 */
#include "set_up.h"

#include <array>

#include "dashes.h"
#include "side.h"

namespace game {
namespace {

// One coordinate of one army.
struct HomePositions {
  Step step;
  const Side& side;
  Table<float> State::* table;
  PerKnight values;
};

constexpr PerKnight home_column(const Side& side) {
  PerKnight column{};
  column.fill(side.home_x);
  return column;
}

// Rows 50 apart leave 24 pixels clear between figures 26 high.
constexpr PerKnight home_rows{10, 60, 110, 160, 210};

constexpr Step clear_step = 20;
constexpr std::array<HomePositions, 4> home_positions{{
    {21, red, &State::knight_x, home_column(red)},
    {22, green, &State::knight_x, home_column(green)},
    {23, red, &State::knight_y, home_rows},
    {24, green, &State::knight_y, home_rows},
}};
constexpr Step dashes_step = 25;

}  // namespace

void set_up_armies(Game& game) {
  game.frame.run(clear_step, [&] { game.platform.clear_screen(); });
  for (const HomePositions& home : home_positions) {
    for (std::size_t i = 0; i < army_size; ++i) {
      // Five stores share one step: under 24, green's third knight gets 110 at index 8.
      game.frame.store(home.step, game.state.*home.table, home.side.knights[i], home.values[i]);
    }
  }
  // Only x is set: y is still 0, so the first step_dashes picks a height.
  line_up_dashes(game, dashes_step);
}

}  // namespace game
