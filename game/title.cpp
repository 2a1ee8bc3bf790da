/*
 * Prints the title, draws the grid and labels the cells, as steps 2 to 16.
 */
#include "title.h"

#include <array>

#include "field.h"

namespace game {
namespace {

struct Caption {
  Step step;
  std::string_view text;
  platform::TextPosition position;
};

constexpr Caption title{2, "TIC TAC TOE!", {1, 35}};
// The four lines take 3 to 6 and the loop's close 7, so the labels start at 8.
constexpr StepRun grid_steps{3};

// Digits lie as on a numeric keypad, with 7 at the top left.
constexpr std::array<Caption, 9> cell_labels{{
    {8, "7", {9, 25}},
    {9, "8", {9, 40}},
    {10, "9", {9, 52}},
    {11, "4", {15, 25}},
    {12, "5", {15, 40}},
    {13, "6", {15, 52}},
    {14, "1", {21, 25}},
    {15, "2", {21, 40}},
    {16, "3", {21, 52}},
}};

}  // namespace

void draw_start_screen(Game& game) {
  game.frame.print_at(title.step, title.position, title.text);
  draw_grid(game, grid_steps);
  for (const Caption& label : cell_labels) {
    game.frame.print_at(label.step, label.position, label.text);
  }
}

}  // namespace game
