// The game's thirteen variables. They belong to the game thread and are never reset.
#pragma once

#include <array>
#include <string>

namespace game {

// Indexed 0 to 10, through the Frame. Knights are 1 to 10 and cells 1 to 9; the rest is unused.
template <typename Element>
using Table = std::array<Element, 11>;

// Every number stored here is whole, so reals can be compared exactly.
struct State {
  Table<float> knight_x{};  // the top left corner of each knight's box
  Table<float> knight_y{};
  float red_dash_x = 0;
  float green_dash_x = 0;
  float draw_pass = 0;       // 1 to 5 while figures are drawn or erased
  float knight_no = 0;       // runs over the knights of an army
  Table<std::string> board;  // each cell's owner: "", "RED" or "GREEN"
  std::string red_key;       // what RED's last poll gave
  float red_dash_y = 0;      // 0 when a new height is due
  float green_dash_y = 0;
  std::string green_key;
  float walker = 0;  // the knight that walks, or that walked last
  float march_clock = 0;
};

}  // namespace game
