/*
 * Paints text into a page cell by cell and keeps a cursor that counts from 1. Printing wraps
 * through end_line, which scrolls once the cursor leaves the scrolling rows. Those rows derive
 * from the page height, so a change of height needs a clear() after it.
 */
#include "console.h"

#include <iterator>

namespace platform {
namespace {

constexpr int top_of(int row) { return (row - 1) * cell_height; }

constexpr int left_of(int column) { return (column - 1) * cell_width; }

}  // namespace

void Console::clear() {
  page_.fill(page_.bounds(), background);
  cursor_ = {1, 1};
  first_scrolling_row_ = 1;
  last_scrolling_row_ = rows() - 1;
}

void Console::keep_to_last_row() {
  blank_row(rows());
  cursor_ = {rows(), 1};
  first_scrolling_row_ = rows();
  last_scrolling_row_ = rows();
}

bool Console::place_cursor(TextPosition position) {
  if (position.row < 1 || position.row > rows() || position.column < 1 ||
      position.column > columns) {
    return false;
  }
  cursor_ = position;
  return true;
}

void Console::make_room_for(std::string_view text) {
  // At column 75 a text of 6 still fits, as 74 + 6 = 80, and one of 7 does not. In column 1 a new
  // line would gain nothing.
  if (cursor_.column > 1 && cursor_.column - 1 + std::ssize(text) > columns) {
    end_line();
  }
}

void Console::print(std::string_view text) {
  for (const char character : text) {
    // A full row wraps only when more follows, so that its own line end adds no empty row.
    if (cursor_.column > columns) {
      end_line();
    }
    paint_character(page_, {left_of(cursor_.column), top_of(cursor_.row)}, character, foreground,
                    background);
    ++cursor_.column;
  }
}

void Console::end_line() {
  cursor_ = {cursor_.row + 1, 1};
  // This also catches a cursor that was placed on the last row, below the scrolling ones: it comes
  // back to the last scrolling row.
  if (cursor_.row > last_scrolling_row_) {
    scroll();
    cursor_.row = last_scrolling_row_;
  }
}

void Console::blank_row(int row) {
  page_.fill({0, top_of(row), Page::width - 1, top_of(row + 1) - 1}, background);
}

void Console::scroll() {
  // Runs downwards, so that each pixel row is read before it is overwritten. With a single
  // scrolling row nothing is copied and the row is only blanked.
  for (int y = top_of(first_scrolling_row_); y < top_of(last_scrolling_row_); ++y) {
    for (int x = 0; x < Page::width; ++x) {
      page_.set({x, y}, page_.at({x, y + cell_height}));
    }
  }
  blank_row(last_scrolling_row_);
}

}  // namespace platform
