/*
 * Checks how a win is found and what the victory then shows. One part plays each line for either
 * side and looks at the test that led to the victory. The other runs the marches to their end and
 * compares the steps, the log and the final picture with the table of victories, which holds one
 * entry for red and one for green.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "headless_game.h"

namespace tests {
namespace {

using testing::ElementsAre;

// The check that led into a victory, and that victory's first step.
Steps way_into_victory(std::string_view keys) {
  HeadlessGame run;
  Steps way;
  run.watch();
  run.after_check = [&](Step step) {
    if (step == 744 || step == 790) {
      // The newest step is the victory's first, so the one before it is the test that found the
      // line.
      way = {run.steps.end() - 2, run.steps.end()};
      run.flags.request_stop();
    }
  };
  run.play(keys);
  return way;
}

TEST(Wins, EachLineIsFoundByItsOwnTest) {
  const std::string lines[]{"123", "456", "789", "147", "258", "369", "159", "357"};
  for (Step test = 0; const std::string& line : lines) {
    const std::string keys{line[0], 'x', line[1], 'x', line[2]};
    EXPECT_THAT(way_into_victory(keys), ElementsAre(101 + test, 744)) << line;
    // The leading x passes red's first turn, so the same digits go to green, and the other x keys
    // are then red's.
    EXPECT_THAT(way_into_victory('x' + keys), ElementsAre(69 + test, 790)) << line;
    ++test;
  }
}

TEST(Wins, FirstOfTwoLinesDecides) {
  // The 5 completes both 4-5-6 and 1-5-9. The test for 4-5-6 comes first, at 102, and the one at
  // 107 is not reached.
  EXPECT_THAT(way_into_victory("1x4x6x9x5"), ElementsAre(102, 744));
}

// The steps are those of one march: erase and draw are the first steps of an army's erasing and
// drawing, and clock is checked once a pass. first_moves lists the moves taken in the first pass,
// which depend on where the winner's knights stand.
struct VictoryCase {
  const char* keys;
  const char* banner;
  Colour colour;
  Step entry, erase, draw, clock, cheer, end_test, banner_step;
  int passes;
  Steps first_moves;
};

// Both win with 1, 2 and 3, so the first and the second knight come from home.
const VictoryCase victories[]{
    {"1x2x3",
     "RED WINS!",
     Colour::red,
     744,
     746,
     773,
     785,
     786,
     787,
     788,
     201,
     {759, 760, 761, 762, 763, 764, 766, 767, 770}},
    {"x1x2x3",
     "GREEN WINS!",
     Colour::green,
     790,
     792,
     819,
     831,
     832,
     833,
     834,
     151,
     {805, 806, 807, 808, 812, 813, 814, 815, 816}},
};

TEST(Victory, MarchRunsItsStepsInOrderAndCheersFromPass101) {
  for (const VictoryCase& victory : victories) {
    SCOPED_TRACE(victory.banner);
    HeadlessGame run;
    run.watch();
    run.play(victory.keys);

    // A move is checked twice in a row, so sorting turns the doubled list into the order of the
    // run.
    Steps moves = times(2, victory.first_moves);
    std::ranges::sort(moves);
    const Steps erase = join({{victory.entry + 1}, army_steps(victory.erase)});
    const Steps draw = join({army_steps(victory.draw), {victory.clock}});
    EXPECT_EQ(run.steps_between(victory.entry, victory.clock),
              join({{victory.entry}, erase, moves, draw}));

    // The last pass has no moves, since the knights have reached their row by then.
    const Steps ending = join({erase,
                               draw,
                               times(3, {victory.cheer}),
                               {victory.end_test},
                               times(2, {victory.banner_step})});
    EXPECT_EQ(Steps(run.steps.end() - std::ssize(ending), run.steps.end()), ending);

    EXPECT_EQ(std::ranges::count(run.steps, victory.clock), victory.passes);
    // The cheer is printed in each pass from 101 on: 101 times in red's 201 passes and 51 times in
    // green's 151.
    EXPECT_EQ(std::ranges::count(run.log, "print YEAH!"), victory.passes - 100);
    EXPECT_EQ(std::ranges::count(run.log, std::string("print ") + victory.banner), 1);
  }
}

TEST(Victory, EndsWithTheRowOfKnightsTheCheerTheBannerAndThePrompt) {
  for (const VictoryCase& victory : victories) {
    SCOPED_TRACE(victory.banner);
    HeadlessGame run;
    run.play(victory.keys);
    Picture picture = run.picture();

    // The first knight ends ten pixels higher than the other four.
    for (const Pixel corner : {Pixel{50, 10}, {150, 20}, {250, 20}, {350, 20}, {450, 20}}) {
      const Rectangle box{corner.x, corner.y, corner.x + 14, corner.y + 25};
      EXPECT_TRUE(picture.matches(Picture().add_knight(corner, victory.colour), box));
    }
    // Without the knights and the grid, only text is left in these rows.
    picture.fill({0, 0, 264, 47}, Colour::black).fill({350, 0, 639, 47}, Colour::black);
    // A text row is 16 pixels high, so row 20 covers y 304 to 319, where the two upright grid
    // lines run through the banner.
    picture.fill({250, 304, 250, 319}, Colour::black).fill({350, 304, 350, 319}, Colour::black);
    EXPECT_EQ(picture.inked_cells(3), ink_of("YEAH!", 35));
    EXPECT_EQ(picture.inked_cells(20), ink_of(victory.banner, 35));
    EXPECT_EQ(picture.inked_cells(30), ink_of("Press any key to continue", 1));
    EXPECT_TRUE(run.flags.end_request);
  }
}

TEST(Victory, MarchWipesOutALoserThatItPassesOver) {
  HeadlessGame run;
  run.play(
      "15"
      "2x"
      "7x"
      "6x"
      "3");  // the first knight goes from cell 3 over cell 5
  // The erasing blackens the whole footprint of a marching knight, and nothing draws the loser
  // again. Its place in the state is untouched, so just its pixels are gone.
  EXPECT_TRUE(run.picture().matches(Picture(), {280, 190, 294, 215}));
  EXPECT_EQ(run.state.knight_x[10], 280);
}

}  // namespace
}  // namespace tests
