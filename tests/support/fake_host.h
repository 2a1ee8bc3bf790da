// A desktop with no window and no second thread: it does the display thread's part whenever the
// game thread sleeps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "picture.h"
#include "platform.h"

namespace tests {

struct FakeHost : platform::Host {
  void sleep(std::chrono::milliseconds duration) override {
    if (on_sleep) {
      on_sleep(duration.count());
    }
    shared.may_present();
    if (flags.end_request) {
      flags.request_stop();
    }
  }

  platform::Answer ask(const platform::Question& question) override {
    boxes.push_back(std::string(question.caption) + "|" + std::string(question.text) +
                    (question.buttons == platform::Buttons::ok ? "|OK" : "|Yes No"));
    return answer;
  }

  Picture picture() const { return Picture(shared.screen_page); }

  platform::Shared shared;
  platform::Flags& flags = shared.flags;
  std::function<void(long milliseconds)> on_sleep;
  platform::Answer answer = platform::Answer::yes;
  std::vector<std::string> boxes;  // as "caption|text|buttons"
};

// A test of the real platform, on the graphics page.
struct PlatformTest : testing::Test, FakeHost {
  PlatformTest() { platform.set_screen_mode(); }

  platform::Platform platform{shared, *this};
};

}  // namespace tests
