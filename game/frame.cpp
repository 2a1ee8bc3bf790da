/*
 * Prints text at a given position and takes return points off the stack.
 */
#include "frame.h"

namespace game {

void Frame::print_at(Step step, platform::TextPosition position, std::string_view text) {
  run(step, [&] { platform_.place_cursor(position); });
  run(step, [&] {
    platform_.wrap_before_print(text);
    platform_.print_text(text, platform::LineEnd::no);
    platform_.print_text("", platform::LineEnd::yes);
  });
}

// Only an empty stack is checked here; after a successful pop, the check comes with the caller's
// label.
std::optional<ReturnPoint> Frame::return_from(Step step) {
  const std::optional<ReturnPoint> point = return_stack_.pop();
  if (!point) {
    run(step, [&] { platform_.raise_error(platform::return_without_call); });
  }
  return point;
}

}  // namespace game
