// Text on a page: a grid of character cells with a cursor, wrapping and scrolling.
#pragma once

#include <string_view>

#include "font.h"
#include "page.h"

namespace platform {

// Both count from 1.
struct TextPosition {
  int row = 1;
  int column = 1;

  friend constexpr bool operator==(TextPosition, TextPosition) = default;
};

class Console {
 public:
  explicit Console(Page& page) : page_(page) {}

  TextPosition cursor() const { return cursor_; }

  // Blanks the page and sends the cursor home. All rows but the last then scroll.
  void clear();

  // Blanks the last row and confines all further text to it.
  void keep_to_last_row();

  // False, with the cursor left where it was, for a position off the page.
  [[nodiscard]] bool place_cursor(TextPosition position);

  // Starts a new line when the text would not fit into the rest of this one.
  void make_room_for(std::string_view text);

  void print(std::string_view text);
  void end_line();

 private:
  static constexpr int columns = Page::width / cell_width;

  int rows() const { return page_.height() / cell_height; }
  void blank_row(int row);
  void scroll();

  Page& page_;
  TextPosition cursor_;
  int first_scrolling_row_ = 1;
  int last_scrolling_row_ = rows() - 1;
};

}  // namespace platform
