/*
 * Checks how the game's statements run one by one: table reads and stores, tests, counted loops
 * and returns, and what an error, a pause or a stop does between two of them. The fixture calls
 * watch(), after which steps and log record the checks as they happen. The first tests call the
 * frame directly. The later ones play a string of keys and use after_check to disturb the game at
 * a chosen step.
 */
#include <gmock/gmock.h>

#include "headless_game.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct Frame : testing::Test, HeadlessGame {
  Frame() { watch(); }

  game::Frame& frame = game.frame;
};

TEST_F(Frame, IndexIsRoundedToEvenAndABadOneReadsElementZero) {
  // Element zero is 100, unlike all the others, so a read that falls back to it cannot be mistaken
  // for a good one.
  const game::Table<float> table{100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const struct {
    float index;
    float element;
    bool bad;
  } cases[]{{2.5F, 2, false},    {3.5F, 4, false}, {10.5F, 10, false},         {10.6F, 100, true},
            {-0.4F, 100, false}, {-1, 100, true},  {4294967296.0F, 100, false}};
  for (const auto& [index, element, bad] : cases) {
    EXPECT_EQ(frame.read(table, index), element) << index;
    EXPECT_EQ(error_pending(), bad) << index;
    // The check at the label takes up the error of a bad index, so the next case starts with none
    // pending.
    frame.label(1);
  }
}

TEST_F(Frame, StoreIsSkippedWhenAnErrorIsPending) {
  frame.store(21, state.knight_x, 11, 7.0F);
  raise_error(5);
  // Index 3 is a good one, so it is the pending error alone that keeps the 7 out of the table.
  frame.add(22, state.knight_x, 3, 7);
  EXPECT_EQ(state.knight_x, game::Table<float>{});
  EXPECT_THAT(boxes, ElementsAre(HasSubstr("#9|Line:21\n"), HasSubstr("#5|Line:22\n")));
}

TEST_F(Frame, TestThatRaisedAnErrorIsReportedAndCountsAsTrue) {
  EXPECT_FALSE(frame.takes(600, frame.read(state.knight_x, 1) == 1));
  // The bad read gives element zero, which is 0, so the comparison itself is false. The pending
  // error is what makes the test count as true.
  EXPECT_TRUE(frame.takes(601, frame.read(state.knight_x, 11) == 1));
  EXPECT_THAT(steps, ElementsAre(601));
  EXPECT_THAT(boxes, SizeIs(1));
}

TEST_F(Frame, CountedLoopIsCheckedAtEachPassAndEndsPastItsLimit) {
  std::vector<float> seen;
  after_check = [&](Step) { seen.push_back(state.draw_pass); };
  frame.count(34, state.draw_pass, 1, 5, [] {});
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5));
  // The variable goes one past the limit before the loop ends, and that value gets no check of its
  // own.
  EXPECT_EQ(state.draw_pass, 6);
}

TEST_F(Frame, ReturnStackKeepsItsEntriesAsItGrows) {
  for (game::ReturnPoint point = 1; point <= 40000; ++point) {
    frame.push_return_point(point);
  }
  for (game::ReturnPoint point = 40000; point >= 1; --point) {
    ASSERT_EQ(frame.return_from(204), point);
  }
  EXPECT_THAT(steps, ElementsAre());
}

TEST_F(Frame, ReturnGoesWhereTheStackSays) {
  after_check = [&](Step step) {
    if (step == 174) {
      // Lies on top of the walk's own return point, so the walk to cell 1 ends at 85, where a
      // claim of cell 7 goes on, and not at 79.
      frame.push_return_point(7);
    }
  };
  play("1");
  EXPECT_THAT(steps_between(203, 89), ElementsAre(203, 85, 89));
}

TEST_F(Frame, ReturnWithoutACallFallsThroughTheLaterWalksIntoRedsVictory) {
  after_check = [&](Step step) {
    if (step == 680) {
      // Takes away the return point of the walk that has just begun. Its end at 710 then finds the
      // stack empty, fails, and runs on into the walk at 712, which ends the same way just before
      // 744.
      frame.return_from(0);
    }
  };
  play("x8");
  EXPECT_THAT(steps_between(710, 712), ElementsAre(710, 711, 712));
  EXPECT_THAT(steps_between(742, 744), ElementsAre(742, 743, 744));
  EXPECT_THAT(boxes, ElementsAre(HasSubstr("#3|Line:711\n"), HasSubstr("#3|Line:743\n")));
}

TEST_F(Frame, BadWalkerFailsEveryDrawAndTestThenEndsTheWalk) {
  after_check = [&](Step step) {
    if (step == 590) {
      state.walker = 11;
    }
  };
  play("x5");
  // A test that fails counts as true, so 601, 602 and 603 are all taken, although a knight never
  // goes up and down in one pass. The end test is true as well, which leaves a single pass.
  const Steps pass =
      join({times(5, span(591, 599)), {601, 601, 602, 602, 603, 603}, times(5, span(604, 612))});
  EXPECT_EQ(steps_between(590, 156), join({{590}, pass, {614, 156}}));
  // Five rounds of eight draws for the erasing and as many for the drawing, six checks in the
  // three tests, and the end test.
  EXPECT_THAT(boxes, SizeIs(40 + 6 + 40 + 1));
  EXPECT_TRUE(picture().matches(Picture::field("........."), below_dashes));
}

TEST_F(Frame, PauseHoldsBetweenTwoDrawsAndNothingIsRepeatedOrSkipped) {
  HeadlessGame undisturbed;
  undisturbed.watch();
  undisturbed.play("5");

  std::vector<std::string> held_at;
  after_check = [&](Step step) {
    // Step 309 comes round many times in a walk, so the pause is set just at its first check.
    if (step == 309 && held_at.empty()) {
      flags.toggle_pause();
    }
  };
  on_sleep = [&](long milliseconds) {
    if (milliseconds == 10) {
      held_at.push_back(log.back());
      // The first two sleeps keep the pause on and the third ends it, which makes three entries in
      // held_at.
      flags.pause_flags = held_at.size() < 3 ? 1 : 0;
    }
  };
  play("5");
  EXPECT_THAT(held_at, ElementsAre("@310", "@310", "@310"));
  EXPECT_EQ(log, undisturbed.log);
}

TEST(Stop, LetsOneStatementFinishAndRunsNothingAfterIt) {
  // The keys give red 4, 5 and 6, so the game gets from the title through a walk to the victory at
  // 750.
  for (const Step at : {2, 40, 89, 309, 750}) {
    HeadlessGame run;
    std::size_t logged = 0;
    run.watch();
    run.after_check = [&](Step step) {
      if (step == at) {
        run.flags.request_stop();
        logged = run.steps.size();
      }
    };
    run.play("51627x4");
    // The statement under way still reaches the check after it, which is logged, and there the
    // game ends.
    EXPECT_EQ(run.steps.size(), logged + 1) << at;
    EXPECT_THAT(run.log.back(), testing::StartsWith("@")) << at;
    EXPECT_EQ(run.flags.done_flags, 1U) << at;
  }
}

}  // namespace
}  // namespace tests
