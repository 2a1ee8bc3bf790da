/*
 * Runs the real game without a window, by overriding the platform calls: each notes itself in the
 * log and then passes on to the real Platform. Keys come from a script that poll_key feeds into
 * the key buffer one character at a time, and the run ends with a stop once the script is used up.
 * Log and steps fill only after watch(). The free functions at the end build the step sequences
 * that tests compare with.
 */
#include "headless_game.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>

#include "routine.h"

namespace tests {

using platform::Key;

// FakeHost is the first base, so its shared state exists before Platform receives it.
HeadlessGame::HeadlessGame() : Platform(shared, *this) {
  on_sleep = [this](long milliseconds) {
    // Outside a poll, only the end prompt yields.
    if (milliseconds == 0 && !polling_) {
      shared.key_buffer.add({' ', 0});
    }
  };
}

void HeadlessGame::play(std::string_view keys) {
  // Only a view is kept, so the caller's text must live until play returns.
  keys_ = keys;
  EXPECT_THROW(game::play(game), platform::GameThreadStopped);
}

void HeadlessGame::watch() {
  watching_ = true;
  flags.event_pending = true;
}

Steps HeadlessGame::steps_between(Step from, Step to) const {
  // With steps 3 5 6 7 8, from 5 to 7 gives 5 6 7. Without a `from` the result is empty, and
  // without a `to` it runs to the end.
  const auto first = std::ranges::find(steps, from);
  const auto last = std::find(first, steps.end(), to);
  return {first, last == steps.end() ? last : last + 1};
}

std::string HeadlessGame::board() const {
  const std::map<std::string, char> mark_of{{"", '.'}, {"RED", 'R'}, {"GREEN", 'G'}};
  std::string marks;
  for (std::size_t cell = 1; cell <= 9; ++cell) {
    // at() throws for a cell that holds another text, so a bad board can't pass as an empty one.
    marks += mark_of.at(state.board.at(cell));
  }
  return marks;
}

template <typename... Words>
void HeadlessGame::record(const Words&... words) {
  if (watching_) {
    std::ostringstream line;
    (line << ... << words);
    log.push_back(line.str());
  }
}

void HeadlessGame::set_screen_mode() {
  record("screen");
  Platform::set_screen_mode();
}

void HeadlessGame::clear_screen() {
  record("clear");
  Platform::clear_screen();
}

void HeadlessGame::draw_line(platform::Point from, platform::Point to, Colour colour,
                             platform::LineForm form) {
  record(form == platform::LineForm::line ? "line " : "box ", from.x, ',', from.y, ' ', to.x, ',',
         to.y, " in ", static_cast<int>(colour));
  Platform::draw_line(from, to, colour, form);
}

void HeadlessGame::draw_circle(platform::Point centre, float radius, Colour colour) {
  record("circle ", centre.x, ',', centre.y, " radius ", radius, " in ", static_cast<int>(colour));
  Platform::draw_circle(centre, radius, colour);
}

void HeadlessGame::place_cursor(platform::TextPosition position) {
  record("cursor ", position.row, ',', position.column);
  Platform::place_cursor(position);
}

void HeadlessGame::wrap_before_print(std::string_view text) {
  record("wrap ", text);
  Platform::wrap_before_print(text);
}

void HeadlessGame::print_text(std::string_view text, platform::LineEnd line_end) {
  record("print ", text, line_end == platform::LineEnd::yes ? "\n" : "");
  Platform::print_text(text, line_end);
}

std::string HeadlessGame::poll_key() {
  record("poll");
  if (keys_.empty()) {
    // The real poll below still runs, so the stop is met there or at a later point of the
    // platform.
    flags.request_stop();
  } else {
    const auto mark = static_cast<std::uint8_t>(keys_.front());
    keys_.remove_prefix(1);
    // For "5.^" the polls find '5', nothing and Up, and the fourth one requests the stop.
    if (mark != '.') {
      shared.key_buffer.add(mark == '^' ? Key{0, 72} : Key{mark, 0});
    }
  }
  // Tells the sleep hook that this yield is a poll, or it would add a space as if for the end
  // prompt.
  polling_ = true;
  std::string key = Platform::poll_key();
  polling_ = false;
  return key;
}

float HeadlessGame::next_random() {
  record("random");
  return Platform::next_random();
}

void HeadlessGame::check_events(Step step) {
  if (watching_) {
    // Noted before the real check, which may throw, so the step where the game stopped is in the
    // list.
    steps.push_back(step);
    record('@', step);
  }
  Platform::check_events(step);
  if (watching_) {
    // The real check clears the flag, so it is raised again for the next step.
    flags.event_pending = true;
    if (after_check) {
      after_check(step);
    }
  }
}

Steps span(Step first, Step last) {
  // Both ends count: span(3, 5) gives 3 4 5.
  Steps steps(static_cast<std::size_t>(last - first + 1));
  std::iota(steps.begin(), steps.end(), first);
  return steps;
}

Steps times(int count, const Steps& steps) {
  Steps all;
  for (int i = 0; i < count; ++i) {
    all.insert(all.end(), steps.begin(), steps.end());
  }
  return all;
}

Steps join(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

Steps army_steps(Step first) {
  // For first = 10 one pass is 10 and then 11 to 19 five times, 46 steps, and five passes make
  // 230.
  return times(5, join({{first}, times(5, span(first + 1, first + 9))}));
}

}  // namespace tests
