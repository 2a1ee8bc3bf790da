#include "move.h"

#include <cstddef>

#include "victory.h"

namespace game {

constexpr Moves red_move{{
    // key, step, return point, {side, cell, first step of the walk}
    {"1", 79, 1, {red, 1, 174}},
    {"2", 80, 2, {red, 2, 205}},
    {"3", 81, 3, {red, 3, 236}},
    {"4", 82, 4, {red, 4, 267}},
    {"5", 83, 5, {red, 5, 299}},
    {"6", 84, 6, {red, 6, 331}},
    {"7", 85, 7, {red, 7, 363}},
    {"8", 86, 8, {red, 8, 395}},
    {"9", 87, 9, {red, 9, 427}},
}};

constexpr Moves green_move{{
    {"1", 152, 10, {green, 1, 459}},
    {"2", 153, 11, {green, 2, 490}},
    {"3", 154, 12, {green, 3, 521}},
    {"4", 155, 13, {green, 4, 552}},
    {"5", 156, 14, {green, 5, 584}},
    {"6", 157, 15, {green, 6, 616}},
    {"7", 158, 16, {green, 7, 648}},
    {"8", 159, 17, {green, 8, 680}},
    {"9", 160, 18, {green, 9, 712}},
}};

namespace {

using platform::strings_equal;

const Move& move_at(ReturnPoint point) {
  const Moves& moves = point < green_move.front().return_point ? red_move : green_move;
  return moves.at(static_cast<std::size_t>(point - moves.front().return_point));
}

// Gives the move that the return stack leads back to. Should a return find the stack empty, control
// falls through in step order: into each later walk, and after the last into RED's victory.
const Move& call_walk(Game& game, const Move& caller) {
  game.frame.push_return_point(caller.return_point);
  for (ReturnPoint next = caller.return_point; next <= green_move.back().return_point; ++next) {
    if (const std::optional<ReturnPoint> point = walk_to_cell(game, move_at(next).walk)) {
      return move_at(*point);
    }
  }
  celebrate(game, red_victory);
}

}  // namespace

void try_moves(Game& game, const Moves& moves, std::string_view key) {
  Frame& frame = game.frame;
  Table<std::string>& board = game.state.board;
  for (std::size_t cell = 1; cell <= moves.size(); ++cell) {
    const Move& move = moves[cell - 1];
    const auto index = static_cast<float>(cell);
    if (frame.takes(move.step,
                    strings_equal(key, move.key) & strings_equal(frame.read(board, index), ""))) {
      frame.store(move.step, board, index, move.walk.side.name);
      // Play goes on after whichever move the return point names: in a sound game, this one.
      const Move& caller = call_walk(game, move);
      frame.label(caller.step);
      cell = caller.walk.cell;
    }
  }
}

}  // namespace game
