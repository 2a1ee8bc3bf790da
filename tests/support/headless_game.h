// The real game on the real platform, with scripted keys and a log of all that it does.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "fake_host.h"
#include "game.h"

namespace tests {

using platform::Step;
using Steps = std::vector<Step>;

class HeadlessGame : public FakeHost, public platform::Platform {
 public:
  HeadlessGame();

  // Plays from step 1, with one character of `keys` for each poll: '.' is no key, '^' is the Up
  // key. The first poll after those closes the window; the end prompt is answered.
  void play(std::string_view keys);

  // Makes every step check run, and fills `steps` and `log` from now on.
  void watch();

  // The checks after the first one of `from`, up to the next one of `to`, both included.
  Steps steps_between(Step from, Step to) const;

  // Cells 1 to 9 as 'R', 'G' or '.'.
  std::string board() const;

  void set_screen_mode() override;
  void clear_screen() override;
  void draw_line(platform::Point from, platform::Point to, Colour colour,
                 platform::LineForm form) override;
  void draw_circle(platform::Point centre, float radius, Colour colour) override;
  void place_cursor(platform::TextPosition position) override;
  void wrap_before_print(std::string_view text) override;
  void print_text(std::string_view text, platform::LineEnd line_end) override;
  std::string poll_key() override;
  float next_random() override;
  void check_events(Step step) override;

  game::State state;
  game::Game game{*this, state};
  Steps steps;
  std::vector<std::string> log;           // platform calls, and step checks as "@" and the number
  std::function<void(Step)> after_check;  // needs watch()

 private:
  template <typename... Words>
  void record(const Words&... words);

  std::string_view keys_;
  bool watching_ = false;
  bool polling_ = false;
};

// Building blocks for expected sequences of steps.
Steps span(Step first, Step last);
Steps times(int count, const Steps& steps);
Steps join(std::initializer_list<Steps> parts);

// Five passes over five knights, with the outer loop at step `first`.
Steps army_steps(Step first);

}  // namespace tests
