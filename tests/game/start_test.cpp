/*
 * Checks the game from its first statement to the first round: the title, the setting up of the
 * armies and dashes, and the picture that the first player sees. Two of the tests run up to a
 * chosen step through play_until(), which turns on watch() and stops the game thread there.
 */
#include <gmock/gmock.h>

#include "headless_game.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Start : testing::Test, HeadlessGame {
  void play_until(Step last) {
    watch();
    after_check = [this, last](Step step) {
      if (step == last) {
        stop_game_thread();
      }
    };
    // Ties the stop request to done_flags at each sleep: it stays off until the game is done and
    // comes on after that.
    on_sleep = [this](long) { flags.stop_request = flags.done_flags != 0; };
    play("");
  }
};

TEST_F(Start, TitleIsDrawnWholeAndClearedAtOnce) {
  std::vector<std::string> expected{"screen", "@1"};
  // One print has two checks under the same step, one after the cursor is set and one after the
  // end of the line.
  const auto print = [&](Step step, const std::string& at, const std::string& text) {
    const std::string check = '@' + std::to_string(step);
    expected.insert(expected.end(),
                    {"cursor " + at, check, "wrap " + text, "print " + text, "print \n", check});
  };
  print(2, "1,35", "TIC TAC TOE!");
  expected.insert(expected.end(),
                  {"line 250,100 250,350 in 15", "@3", "line 350,100 350,350 in 15", "@4",
                   "line 175,175 425,175 in 15", "@5", "line 175,275 425,275 in 15", "@6"});
  Step step = 8;
  for (const auto& [row, digits] : {std::pair{"9,", "789"}, {"15,", "456"}, {"21,", "123"}}) {
    for (int i = 0; const std::string column : {"25", "40", "52"}) {
      // The step goes on through the rows while i starts again in each: the 7 is printed under 8
      // and the last 3 under 16.
      print(step++, row + column, {digits[i++]});
    }
  }
  expected.insert(expected.end(), {"clear", "@20"});

  play_until(20);
  EXPECT_THAT(log, ElementsAreArray(expected));
  EXPECT_TRUE(picture().matches(Picture()));
}

TEST_F(Start, ArmiesAndDashesAreSetUpOneAssignmentAtATime) {
  play_until(26);
  EXPECT_EQ(
      steps_between(20, 26),
      join({{20}, times(5, {21}), times(5, {22}), times(5, {23}), times(5, {24}), {25, 25, 26}}));
  // Element 0 stays 0. Knights 1 to 5 are red's on the left and 6 to 10 green's on the right, 50
  // pixels apart from y 10 down.
  EXPECT_THAT(state.knight_x, ElementsAre(0, 10, 10, 10, 10, 10, 600, 600, 600, 600, 600));
  EXPECT_THAT(state.knight_y, ElementsAre(0, 10, 60, 110, 160, 210, 10, 60, 110, 160, 210));
  EXPECT_EQ(state.red_dash_x, 20);
  EXPECT_EQ(state.green_dash_x, 590);
}

TEST_F(Start, FirstRoundShowsTheGridAndBothArmiesAtHome) {
  play("");
  // The whole picture can be compared, because the game runs out of keys at 78, before the dashes
  // are first drawn at 89.
  EXPECT_TRUE(picture().matches(Picture::field(".........")));
}

}  // namespace
}  // namespace tests
