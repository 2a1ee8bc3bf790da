/*
 * Checks how the game thread gets out of its waits: the screen switch, a pause, the error dialog
 * and the end prompt. The fake host runs on_sleep inside each sleep, so a test can act there as
 * the display thread or the user would. Stopping surfaces as GameThreadStopped, and end_request
 * tells an end that the program asked for from a closed window.
 */
#include <gmock/gmock.h>

#include "fake_host.h"

namespace tests {
namespace {

using platform::Answer;
using platform::GameThreadStopped;
using platform::ScreenSwitch;
using testing::ElementsAre;
using WaysOut = PlatformTest;

TEST(ScreenSwitch, HappensBetweenTheAcknowledgeAndTheRelease) {
  // Builds its own host, since the fixture's constructor has already switched the screen.
  FakeHost host;
  platform::Platform platform(host.shared, host);
  EXPECT_TRUE(host.shared.may_present());
  bool waited = false;
  host.on_sleep = [&](long) {
    EXPECT_EQ(host.shared.screen_switch, ScreenSwitch::requested);
    EXPECT_EQ(host.shared.screen_page.height(), 400);
    // The first call acknowledges the request and the second changes nothing. The page keeps its
    // 400 rows until set_screen_mode goes on after this sleep.
    EXPECT_FALSE(host.shared.may_present());
    EXPECT_EQ(host.shared.screen_switch, ScreenSwitch::acknowledged);
    EXPECT_FALSE(host.shared.may_present());
    waited = true;
  };
  platform.set_screen_mode();
  EXPECT_TRUE(waited);
  EXPECT_TRUE(host.shared.may_present());
  EXPECT_EQ(host.shared.screen_page.height(), 480);
}

TEST_F(WaysOut, CloseEndsAHandshakeThatNobodyAcknowledges) {
  flags.request_stop();
  EXPECT_THROW(platform.set_screen_mode(), GameThreadStopped);
  EXPECT_EQ(flags.done_flags, 1U);
}

TEST_F(WaysOut, CloseEndsAPauseAndShowsNoPendingError) {
  flags.toggle_pause();
  platform.raise_error(9);
  // Nothing else in this test would end the pause.
  on_sleep = [&](long) { flags.request_stop(); };
  EXPECT_THROW(platform.check_events(1), GameThreadStopped);
  EXPECT_THAT(boxes, ElementsAre());
  EXPECT_FALSE(flags.end_request);
}

TEST_F(WaysOut, NoInTheErrorDialogEndsWithoutFailure) {
  std::vector<long> sleeps;
  on_sleep = [&](long milliseconds) { sleeps.push_back(milliseconds); };
  // Stands in for the timer thread, so the 3 below is this flag together with the game thread's
  // own 1.
  flags.done_flags = platform::timer_thread_done;
  answer = Answer::no;
  platform.raise_error(9);
  EXPECT_THROW(platform.check_events(1), GameThreadStopped);
  EXPECT_TRUE(flags.end_request);
  EXPECT_EQ(flags.done_flags, 3U);
  // One wait is enough, because the fake host answers end_request with a stop in that same sleep.
  EXPECT_THAT(sleeps, ElementsAre(16));
  EXPECT_FALSE(platform.had_critical_error());
}

TEST_F(WaysOut, EndPromptDiscardsEarlierKeysAndEndsAtTheNextOne) {
  shared.screen_page.fill({0, 460, 639, 479}, Colour::red);
  shared.key_buffer.add({'a', 0});
  shared.key_buffer.add({'b', 0});
  int yields = 0;
  on_sleep = [&](long milliseconds) {
    // Had 'a' or 'b' counted as the answer, the prompt would have ended before the hundredth
    // yield.
    if (milliseconds == 0 && ++yields == 100) {
      shared.key_buffer.add({0, 72});
    }
  };
  EXPECT_THROW(platform.end_program(), GameThreadStopped);
  EXPECT_EQ(yields, 100);
  EXPECT_TRUE(flags.end_request);
  EXPECT_EQ(picture().inked_cells(30), ink_of("Press any key to continue", 1));
  // The red area is 20 pixels high and text row 30 covers the lower 16, so the prompt blanks its
  // whole row and leaves 4.
  EXPECT_EQ(picture().count(Colour::red), 4 * 640);
}

TEST_F(WaysOut, CloseEndsThePromptEvenWhenPaused) {
  flags.toggle_pause();
  on_sleep = [&](long) { flags.request_stop(); };
  EXPECT_THROW(platform.end_program(), GameThreadStopped);
  EXPECT_FALSE(flags.end_request);
}

}  // namespace
}  // namespace tests
