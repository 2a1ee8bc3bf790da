/*
 * Checks a round as a whole: the order of its steps, the redrawing of the armies, and how keys
 * become claims or passes for red and then green. The tests play strings in which a dot is a pass
 * of the waiting loop without a key. Most look at the board, the steps or the picture afterwards,
 * and some use after_check to look at or change the game on the way.
 */
#include <gmock/gmock.h>

#include "headless_game.h"

namespace tests {
namespace {

using testing::ElementsAre;

struct Round : testing::Test, HeadlessGame {};

TEST_F(Round, RunsItsStepsInOrder) {
  watch();
  // Each side waits through one pass without a key and then passes its turn. The extra step at the
  // end of the first pass, 99 for red and 172 for green, leads back to wait again.
  play(".x.x");
  const Steps round_start = join({{26}, span(28, 31), army_steps(34), army_steps(47)});
  const Steps expected = join({
      round_start,
      {59, 78, 89, 90, 91, 91, 92, 92, 94, 94, 95, 95, 97, 98, 99},
      {59, 78, 89, 90, 92, 92, 95, 95, 97, 98},
      span(118, 121),
      army_steps(124),
      army_steps(137),
      {149, 151, 162, 163, 165, 165, 168, 168, 170, 171, 172},
      {149, 151, 162, 163, 165, 165, 168, 168, 170, 171},
      round_start,
      {59, 78},
  });
  // Starts at the first 26, which leaves out the title and the setting up.
  EXPECT_EQ(Steps(std::ranges::find(steps, 26), steps.end()), expected);
}

TEST_F(Round, RedrawGoesPassByPassThroughGreenThenRed) {
  std::vector<std::string> heads;
  watch();
  after_check = [&](Step step) {
    if (step == 36 || step == 49) {
      // The last entry is the check itself, so the one before it is the circle of the head just
      // drawn.
      heads.push_back(log[log.size() - 2]);
    }
  };
  play("");
  // Two armies, five radii and five knights. Entry 5 is thus the first knight again with radius 2,
  // and entry 25 the first of red.
  ASSERT_EQ(heads.size(), 50U);
  EXPECT_THAT((std::array{heads[0], heads[1], heads[5], heads[25]}),
              ElementsAre("circle 605,15 radius 1 in 2", "circle 605,65 radius 1 in 2",
                          "circle 605,15 radius 2 in 2", "circle 15,15 radius 1 in 4"));
}

TEST(Turn, DigitOfAFreeCellClaimsItAndAnyOtherKeyPasses) {
  // A claimed cell counts as a pass: in "556" red takes 5, green's 5 is lost and red takes 6. The
  // last 3 of one case is written \x33, since after \x1B a plain 3 would be read as part of the
  // escape.
  const struct {
    const char* keys;
    const char* board;
  } cases[]{
      {"5", "....R...."},      {"..5..6", "....RG..."}, {"556", "....RR..."},
      {"555", "....R...."},    {"05", "....G...."},     {"^1\r2\x1B\x33", "GGG......"},
      {"x7a9 8", "......GGG"},
  };
  for (const auto& [keys, board] : cases) {
    HeadlessGame run;
    run.play(keys);
    EXPECT_EQ(run.board(), board) << keys;
  }
}

TEST_F(Round, CellIsClaimedBetweenTwoChecksBeforeTheKnightLeaves) {
  std::vector<std::string> owner;
  watch();
  after_check = [&](Step step) {
    if (step == 83 || step == 299) {
      owner.push_back(std::to_string(step) + state.board[5]);
    }
  };
  play("5");
  // The first two entries are the checks before and after the claim. The last comes when the walk
  // has returned to 83.
  EXPECT_THAT(owner, ElementsAre("83", "83RED", "299RED", "83RED"));
}

TEST_F(Round, KeysTypedDuringAWalkGoToTheFollowingTurns) {
  watch();
  after_check = [&](Step step) {
    if (step == 299) {
      // The walk for cell 5 checks 299 once, so each key is added once. Green then gets the 6 and
      // red the 7.
      shared.key_buffer.add({'6', 0});
      shared.key_buffer.add({'7', 0});
    }
  };
  play("5..");
  EXPECT_EQ(board(), "....RGR..");
}

TEST_F(Round, FullBoardPlaysOnWithEveryKnightAndLineWhole) {
  // The first nine keys fill the board without a line. The digits after them name cells that are
  // taken, so they pass.
  play(
      "123546879"
      "15x..9");
  EXPECT_FALSE(flags.end_request);
  EXPECT_EQ(board(), "RGRRGGGRR");
  EXPECT_TRUE(picture().matches(Picture::field("RGRRGGGRR"), below_dashes));
}

}  // namespace
}  // namespace tests
