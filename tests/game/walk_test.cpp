/*
 * Checks the walk of a knight from home to the cell that was claimed: its steps for all eighteen
 * pairs of side and cell, the choice of the knight, the way it takes and what it leaves on the
 * screen. A walk moves a pixel a pass in both directions until one is done, and then goes on in
 * the other. Most tests play keys, and one calls walk_to_cell() itself.
 */
#include "walk.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "headless_game.h"
#include "set_up.h"

namespace tests {
namespace {

using testing::ElementsAre;

TEST(Walk, EachOfTheEighteenRunsUnderItsOwnSteps) {
  const struct {
    const char* keys;
    // The walk's steps run from first to end_test, and move is the step to which it returns.
    Step move, first, across, end_test;
    // Red's fifth knight goes from 10,210 to 280,190 for cell 5. That takes 270 passes, and in the
    // first 20 of them it moves up as well.
    int passes, diagonal;
  } walks[]{
      {"1", 79, 174, 191, 203, 195, 80},    {"2", 80, 205, 222, 234, 270, 80},
      {"3", 81, 236, 253, 265, 370, 80},    {"4", 82, 267, 284, 297, 195, 20},
      {"5", 83, 299, 316, 329, 270, 20},    {"6", 84, 331, 348, 361, 370, 20},
      {"7", 85, 363, 380, 393, 195, 100},   {"8", 86, 395, 412, 425, 270, 100},
      {"9", 87, 427, 444, 457, 370, 100},   {"x1", 152, 459, 476, 488, 395, 80},
      {"x2", 153, 490, 507, 519, 320, 80},  {"x3", 154, 521, 538, 550, 220, 80},
      {"x4", 155, 552, 569, 582, 395, 20},  {"x5", 156, 584, 601, 614, 320, 20},
      {"x6", 157, 616, 633, 646, 220, 20},  {"x7", 158, 648, 665, 678, 395, 100},
      {"x8", 159, 680, 697, 710, 320, 100}, {"x9", 160, 712, 729, 742, 220, 100},
  };
  for (const auto& walk : walks) {
    // The first walker starts at y 210: above the bottom row, below the other two.
    const Step vertical = walk.across + (walk.diagonal == 80 ? 1 : 2);
    const Steps erase = join({{walk.first + 6}, times(5, span(walk.first + 7, walk.first + 15))});
    const Steps across{walk.across, walk.across};
    const Steps draw = times(5, span(walk.end_test - 10, walk.end_test - 2));
    // All five knights are at home, so the tests for all five hold, and the last of them leaves
    // the fifth chosen.
    Steps pick = times(2, span(walk.first + 1, walk.first + 5));
    std::ranges::sort(pick);

    HeadlessGame run;
    run.watch();
    run.play(walk.keys);
    EXPECT_EQ(run.steps_between(walk.first, walk.move),
              join({{walk.first},
                    pick,
                    times(walk.diagonal, join({erase, across, {vertical, vertical}, draw})),
                    times(walk.passes - walk.diagonal, join({erase, across, draw})),
                    {walk.end_test, walk.move}}))
        << walk.keys;
  }
}

TEST(Walk, KnightsLeaveFromTheFifthToTheFirst) {
  HeadlessGame run;
  int passes = 0;
  run.watch();
  run.after_check = [&](Step step) {
    passes += step == 7 ? 1 : 0;  // the top of the loop, in a walk that starts at step 1
  };
  run.set_screen_mode();
  set_up_armies(run.game);
  const struct {
    const game::Side& side;
    std::size_t cell;
    float knight;
    // The longer of the two distances decides. Red's second knight starts at 10,60 and has 195 to
    // go across but 230 down to cell 1, so it takes 230 passes.
    int passes;
  } claims[]{
      {game::red, 5, 5, 270},   {game::green, 3, 10, 220}, {game::red, 4, 4, 195},
      {game::green, 6, 9, 220}, {game::red, 9, 3, 370},    {game::green, 7, 8, 395},
      {game::red, 1, 2, 230},   {game::green, 3, 7, 230},  {game::red, 2, 1, 280},
      {game::green, 8, 6, 320},
  };
  for (const auto& claim : claims) {
    passes = 0;
    // The walk ends by returning through the stack, so a direct call has to supply the return
    // point that a claim would have pushed.
    run.game.frame.push_return_point(1);
    walk_to_cell(run.game, {claim.side, claim.cell, 1});
    const auto knight = static_cast<std::size_t>(claim.knight);
    EXPECT_EQ(run.state.walker, claim.knight);
    EXPECT_EQ(passes, claim.passes) << knight;
    EXPECT_EQ(run.state.knight_x[knight], stand_point[claim.cell].x) << knight;
    EXPECT_EQ(run.state.knight_y[knight], stand_point[claim.cell].y) << knight;
  }
}

TEST(Walk, LeavesNoTrailBehindButCutsTheGrid) {
  HeadlessGame run;
  Picture arrived;
  run.watch();
  run.after_check = [&](Step step) {
    // The end test is checked once, when the knight has arrived and before the next round draws
    // the grid again.
    if (step == 329) {
      arrived = run.picture();
    }
  };
  run.play("5");
  // Walking sideways, every one of the figure's 26 rows sweeps the left line.
  EXPECT_TRUE(
      arrived.matches(Picture::field("....R....").fill({250, 190, 250, 215}, Colour::black)));
}

TEST(Walk, SixthClaimCountsButSendsNobody) {
  HeadlessGame five;
  five.play("1x2x4x6x8x");
  HeadlessGame six;
  six.watch();
  six.play("1x2x4x6x8x9x");
  EXPECT_EQ(six.board(), "RR.R.R.RR");
  // With the five knights all sent, the walk returns after its first step, without erasing or
  // drawing.
  EXPECT_THAT(six.steps_between(427, 89), ElementsAre(427, 87, 89));
  EXPECT_EQ(six.state.knight_x, five.state.knight_x);
  EXPECT_TRUE(six.picture().matches(five.picture(), below_dashes));

  HeadlessGame seven;
  // Red's seventh cell completes lines although no knight stands on it, so a win goes by the board
  // and not by the knights.
  seven.play("1x2x4x6x8x9x5");
  EXPECT_EQ(seven.state.march_clock, 2010);
}

}  // namespace
}  // namespace tests
