// The boxes and the failures, in a real window.
#include <gmock/gmock.h>

#include "window_test.h"

namespace tests {
namespace {

class Trouble : public WindowTest {
 protected:
  testing::AssertionResult shows_box() {
    // The program's own pages are plain green or red, so this much grey can only be a box.
    return shows([](const Picture& picture) { return picture.count(Colour::light_grey) > 5000; });
  }

  testing::AssertionResult shows_plain_page(Colour colour, int height) {
    // An exact count, 640 * 480 = 307200 for the red page: a single pixel left over from a box
    // fails it.
    return shows([=](const Picture& picture) { return picture.count(colour) == 640 * height; });
  }

  std::string standard_output() const { return contents_of(folder / "stdout.txt"); }
  std::string standard_error() const { return contents_of(folder / "stderr.txt"); }

  // Only a program that still runs gets as far as printing its first key.
  void expect_to_go_on() {
    ASSERT_TRUE(shows_plain_page(Colour::red, 480));
    desktop.type("k");
    ASSERT_TRUE(shows([](const Picture& picture) { return picture.count(Colour::white) > 0; }));
    // Output to a file may sit in a buffer until the program ends, so stdout.txt is read only
    // after the exit.
    desktop.close_window();
    EXPECT_EQ(program->exit_code(), 0);
    EXPECT_EQ(standard_output(), "key k\n");
  }

  using Action = std::function<void()>;
};

INSTANTIATE_TEST_SUITE_P(, Trouble, sdl_builds);

TEST_P(Trouble, YesGoesOnWithThePageAndTheKeysUntouched) {
  // The 5 is no answer and leaves the box open. Neither it nor the y may reach the program, whose
  // first key must still be k. Action gives the two lambdas one type, which the list needs.
  for (const Action& answer :
       {Action([&] { desktop.type("5 y"); }), Action([&] { desktop.click({272, 284}); })}) {
    start(TROUBLE, "error");
    ASSERT_TRUE(shows_box());
    answer();
    expect_to_go_on();
  }
}

TEST_P(Trouble, OtherAnswersEndTheProgramAndOnlyACriticalErrorIsAFailure) {
  const struct {
    const char* trouble;
    Action answer;
    int exit_code;
    const char* error_text;
  } cases[]{
      {"error", [&] { desktop.type("Tab Return"); }, 0, ""},
      {"error", [&] { desktop.click({368, 284}); }, 0, ""},
      {"error", [&] { desktop.close_window(); }, 0, ""},
      {"critical", [&] { desktop.type("Return"); }, 1, ""},
      {"critical", [&] { desktop.click({320, 228}); }, 1, ""},
      {"critical", [&] { desktop.close_window(); }, 1, "Critical Error #4: Out of memory\n"},
  };
  // Tab moves off the button that Return would press at first. An empty error text fits a missing
  // stderr.txt as well as an empty one, as contents_of() gives "" for both.
  for (const auto& [trouble, answer, exit_code, error_text] : cases) {
    start(TROUBLE, trouble);
    ASSERT_TRUE(shows_box());
    answer();
    EXPECT_EQ(program->exit_code(), exit_code) << trouble;
    EXPECT_EQ(standard_error(), error_text);
  }
}

TEST_P(Trouble, WindowFollowsThePageThroughALateScreenSwitch) {
  start(TROUBLE, "late-switch");
  ASSERT_TRUE(shows_plain_page(Colour::green, 400));
  EXPECT_EQ(desktop.window().height(), 400);
  // This key is used up by the wait before the switch, so the program still prints k as its key.
  desktop.type("a");
  expect_to_go_on();
}

TEST_P(Trouble, RefusedFullScreenLeavesTheWindow) {
  start(TROUBLE, "no-full-screen");
  ASSERT_TRUE(shows_plain_page(Colour::red, 480));
  desktop.type("Alt_L+Return");
  // Alt+Enter must not count as a key either: the output has to be "key k".
  expect_to_go_on();
}

TEST_P(Trouble, RefusedWindowFailsTheStartAndLosesNoCriticalError) {
  start(TROUBLE, "no-window");
  EXPECT_EQ(program->exit_code(), 100);
  // The routine runs even without a window. Its critical error has no box to appear in, so the
  // text follows SDL's own message, and the exit code stays that of the failed start.
  EXPECT_EQ(standard_error(), "Unable to init SDL: refused\nCritical Error #4: Out of memory\n");
}

TEST_P(Trouble, RefusedThreadFailsTheStartAndEndsTheOtherThread) {
  start(TROUBLE, "no-second-thread");
  // If the first thread kept the program alive, exit_code() would give nothing instead of 1.
  EXPECT_EQ(program->exit_code(), 1);
  EXPECT_EQ(standard_error(), "Unable to create thread: refused\n");
}

}  // namespace
}  // namespace tests
