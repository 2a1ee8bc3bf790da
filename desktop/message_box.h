// A modal box with a caption, a few lines of text and its buttons. SDL 1.2 has none of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "host.h"
#include "key_buffer.h"
#include "page.h"

namespace desktop {

// Allocates nothing: it only views the question's texts.
class MessageBox {
 public:
  struct Button {
    std::string_view label;
    platform::Answer answer;
    std::string_view keys;  // the characters that press it
  };

  // Stands in the middle of `screen`.
  MessageBox(const platform::Question& question, platform::Rectangle screen);

  void draw(platform::Page& page) const;

  // Tab and the arrows move the focus, Enter and space press the button that has it.
  void press_key(platform::Key key);

  // A click is a press and a release on the same button.
  void press_mouse(platform::Pixel pointer);
  void release_mouse(platform::Pixel pointer);

  platform::Answer answer() const { return answer_; }

 private:
  platform::Rectangle area_of(std::size_t button) const;
  std::optional<std::size_t> button_at(platform::Pixel pointer) const;

  platform::Question question_;
  std::span<const Button> buttons_;
  platform::Rectangle area_;
  std::size_t focus_ = 0;
  std::optional<std::size_t> held_button_;
  platform::Answer answer_ = platform::Answer::none;
};

}  // namespace desktop
