/*
 * Checks the two dashes that cross the screen in opposite directions, stepping a headless game
 * pass by pass. The fixture lines them up first, so passes count from red at x 20 and green at
 * 590. Each moves one pixel a pass and is back at its start on pass 570, where a new lap begins
 * with new heights.
 */
#include "dashes.h"

#include <gmock/gmock.h>

#include "headless_game.h"

namespace tests {
namespace {

using testing::ElementsAre;

struct Dashes : testing::Test, HeadlessGame {
  Dashes() {
    set_screen_mode();
    line_up_dashes(game, 25);
  }

  void race(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
      step_dashes(game, {89});
    }
  }

  static Picture dashes_at(Pixel red, Pixel green) {
    return Picture()
        .fill({red.x, red.y, red.x + 5, red.y + 2}, Colour::red)
        .fill({green.x, green.y, green.x + 5, green.y + 2}, Colour::green);
  }
};

TEST_F(Dashes, CrossTheScreenAndShowOnceAtTheTopBetweenLaps) {
  race(1);
  EXPECT_TRUE(picture().matches(dashes_at({21, 70}, {589, 53})));
  race(568);
  EXPECT_TRUE(picture().matches(dashes_at({589, 70}, {21, 53})));
  race(1);
  EXPECT_TRUE(picture().matches(dashes_at({20, 0}, {590, 0})));
  race(1);
  EXPECT_TRUE(picture().matches(dashes_at({21, 58}, {589, 29})));
}

TEST_F(Dashes, WrapPassChecksEachOfItsStatements) {
  // These passes run before watch(), so the steps hold the wrap pass alone. A pass without a wrap
  // has no 93 or 96.
  race(569);
  watch();
  race(1);
  EXPECT_THAT(steps, ElementsAre(89, 90, 92, 92, 93, 93, 93, 95, 95, 96, 96, 96, 97, 98));
}

TEST_F(Dashes, TakeTheSameHeightsInEveryRun) {
  std::vector<float> red;
  std::vector<float> green;
  for (int lap = 1; lap <= 10; ++lap) {
    race(1);
    red.push_back(state.red_dash_y);
    green.push_back(state.green_dash_y);
    // Completes the lap of 570, so that the next single pass brings the new heights.
    race(569);
  }
  EXPECT_THAT(red, ElementsAre(70, 58, 30, 2, 81, 5, 86, 37, 87, 95));
  EXPECT_THAT(green, ElementsAre(53, 29, 77, 76, 71, 41, 79, 96, 6, 37));
}

TEST(DashHeight, IsNotRoundedUpBySinglePrecision) {
  struct : HeadlessGame {
    // 99 times this is just below 98, and would be 98 in single precision.
    float next_random() override { return 16607749.0F / 16777216; }
  } run;
  step_dashes(run.game, {89});
  // The product is 98 - 17 / 16777216, with the whole part 97, and the height is one more. A
  // product rounded to 98 would give 99.
  EXPECT_EQ(run.state.red_dash_y, 98);
}

}  // namespace
}  // namespace tests
