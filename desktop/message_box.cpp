/*
 * Lays out, paints and answers one question in a box drawn straight onto a page. The constructor
 * picks the buttons and fixes the box's rectangle; painting and mouse hits both take the button
 * areas from area_of, so what is seen is what can be clicked. Keys and clicks only store an
 * answer. The display thread checks it after each event and closes the box once it is no longer
 * none.
 */
#include "message_box.h"

#include <algorithm>
#include <array>
#include <utility>

#include "font.h"
#include "key_table.h"

namespace desktop {
namespace {

using platform::Answer;
using platform::cell_height;
using platform::cell_width;
using platform::Colour;
using platform::Page;
using platform::Pixel;
using platform::Rectangle;

// Esc dismisses a notice, but answers no question.
constexpr std::array<MessageBox::Button, 1> ok_button{{{"OK", Answer::ok, "\x1B"}}};
constexpr std::array<MessageBox::Button, 2> yes_no_buttons{{
    {"Yes", Answer::yes, "yY"},
    {"No", Answer::no, "nN"},
}};

constexpr int box_width = 256;  // 28 characters, more than any caption or message has
constexpr int margin = 16;
constexpr int caption_height = 24;
constexpr int button_width = 80;
constexpr int button_height = 24;

std::span<const MessageBox::Button> buttons_of(const platform::Question& question) {
  if (question.buttons == platform::Buttons::ok) {
    return ok_button;
  }
  return yes_no_buttons;
}

// Edges are inclusive, hence the + 1 and - 1: a width of 256 within 0 to 639 gives left = 640 -
// 256 over 2 = 192 and right = 447.
Rectangle centred_in(Rectangle outer, int width, int height) {
  const int left = (outer.left + outer.right + 1 - width) / 2;
  const int top = (outer.top + outer.bottom + 1 - height) / 2;
  return {left, top, left + width - 1, top + height - 1};
}

// Each '\n' adds a line, so an empty text still takes one. Two lines give 96 + 2 * cell_height.
int box_height(std::string_view text) {
  const int lines = 1 + static_cast<int>(std::ranges::count(text, '\n'));
  return caption_height + margin + lines * cell_height + margin + button_height + margin;
}

void paint_text(Page& page, Pixel corner, std::string_view text, Colour ink, Colour paper) {
  Pixel cell = corner;
  for (const char character : text) {
    if (character == '\n') {
      cell = {corner.x, cell.y + cell_height};
    } else {
      paint_character(page, cell, character, ink, paper);
      cell.x += cell_width;
    }
  }
}

// A framed field with one line of text in its middle.
void paint_plate(Page& page, Rectangle area, std::string_view text, Colour ink, Colour paper) {
  page.fill(area, Colour::dark_grey);
  // Filling all but the outermost pixels leaves a grey frame one pixel wide.
  page.fill({area.left + 1, area.top + 1, area.right - 1, area.bottom - 1}, paper);
  const Rectangle line = centred_in(area, static_cast<int>(text.size()) * cell_width, cell_height);
  paint_text(page, {line.left, line.top}, text, ink, paper);
}

}  // namespace

MessageBox::MessageBox(const platform::Question& question, Rectangle screen)
    : question_(question),
      buttons_(buttons_of(question)),
      area_(centred_in(screen, box_width, box_height(question.text))) {}

void MessageBox::draw(Page& page) const {
  // The body has to come first, as the caption, text and buttons are painted over it.
  paint_plate(page, area_, "", Colour::black, Colour::light_grey);
  paint_plate(page, {area_.left, area_.top, area_.right, area_.top + caption_height - 1},
              question_.caption, Colour::white, Colour::blue);
  paint_text(page, {area_.left + margin, area_.top + caption_height + margin}, question_.text,
             Colour::black, Colour::light_grey);
  for (std::size_t button = 0; button < buttons_.size(); ++button) {
    const bool focused = button == focus_;
    paint_plate(page, area_of(button), buttons_[button].label,
                focused ? Colour::white : Colour::black, focused ? Colour::blue : Colour::white);
  }
}

void MessageBox::press_key(platform::Key key) {
  const auto character = static_cast<char>(key.character);
  if (character == '\r' || character == ' ') {
    answer_ = buttons_[focus_].answer;
  } else if (character == '\t' || key == shift_tab_key || key == left_key || key == right_key) {
    focus_ = (focus_ + 1) % buttons_.size();  // with two buttons, either way leads to the other
  }
  // A key with only a scan code has character 0. That matches no button, because a string_view
  // made from a literal ends before the terminating zero.
  for (const Button& button : buttons_) {
    if (button.keys.find(character) != std::string_view::npos) {
      answer_ = button.answer;
    }
  }
}

void MessageBox::press_mouse(Pixel pointer) {
  // A press beside the buttons holds none and leaves the focus where it was.
  held_button_ = button_at(pointer);
  focus_ = held_button_.value_or(focus_);
}

void MessageBox::release_mouse(Pixel pointer) {
  const std::optional<std::size_t> held = std::exchange(held_button_, std::nullopt);
  // The first test is needed because two empty optionals compare equal. Pressing on Yes and
  // releasing on No answers nothing.
  if (held && held == button_at(pointer)) {
    answer_ = buttons_[*held].answer;
  }
}

// Centres the row of buttons above the bottom margin. Two buttons make a row of 2 * 96 - 16 = 176,
// so they start 40 and 136 pixels from the box's left edge; a single one starts at 88.
Rectangle MessageBox::area_of(std::size_t button) const {
  constexpr int pitch = button_width + margin;
  const int row_width = static_cast<int>(buttons_.size()) * pitch - margin;
  const int left = area_.left + (box_width - row_width) / 2 + static_cast<int>(button) * pitch;
  const int bottom = area_.bottom - margin;
  return {left, bottom - button_height + 1, left + button_width - 1, bottom};
}

std::optional<std::size_t> MessageBox::button_at(Pixel pointer) const {
  for (std::size_t button = 0; button < buttons_.size(); ++button) {
    if (area_of(button).contains(pointer)) {
      return button;
    }
  }
  return std::nullopt;
}

}  // namespace desktop
