// All that the platform needs of the desktop it runs on: to sleep, and to ask a question.
#pragma once

#include <chrono>
#include <string_view>

namespace platform {

enum class Buttons { ok, yes_no };

// `none` when the program had to stop, or had no window, before the player could answer.
enum class Answer { none, ok, yes, no };

struct Question {
  std::string_view caption;
  std::string_view text;  // lines are separated by '\n'
  Buttons buttons = Buttons::ok;
};

// Both functions are called on the game thread, and neither may allocate.
class Host {
 public:
  virtual ~Host() = default;

  // A sleep of zero gives up the processor once.
  virtual void sleep(std::chrono::milliseconds duration) = 0;

  // Shows a modal box and waits for its answer.
  virtual Answer ask(const Question& question) = 0;
};

}  // namespace platform
