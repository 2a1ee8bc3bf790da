/*
 * Checks the figure of a knight: which pixels drawing sets, which ones erasing blackens, and the
 * order of the statements. The fixture makes knight 3 the walker and puts it at 100,200, because
 * draw_walker() and erase_walker() take the knight and its place from the state.
 */
#include "knight.h"

#include <gmock/gmock.h>

#include "headless_game.h"

namespace tests {
namespace {

struct Knight : testing::Test, HeadlessGame {
  Knight() {
    set_screen_mode();
    state.walker = 3;
    state.knight_x[3] = 100;
    state.knight_y[3] = 200;
  }
};

TEST_F(Knight, SetsItsPixelsAndLeavesTheOpenPointsAlone) {
  // Blue is no colour of the figure, so points that the drawing leaves open can be told from those
  // it sets.
  shared.screen_page.fill(whole_page, Colour::blue);
  draw_walker(game, {1}, game::green);
  EXPECT_TRUE(picture().matches(
      Picture().fill(whole_page, Colour::blue).add_knight({100, 200}, Colour::green)));
  EXPECT_EQ(picture().count(Colour::green), 109);
  EXPECT_EQ(picture().count(Colour::white), 60);
}

TEST_F(Knight, ErasingBlackensItsFootprintAndNothingElse) {
  shared.screen_page.fill(whole_page, Colour::blue);
  erase_walker(game, {1});
  // The 109 green and 60 white pixels of a drawn knight make the same 169.
  EXPECT_EQ(picture().count(Colour::black), 169);
  draw_walker(game, {1}, game::red);
  EXPECT_EQ(picture().count(Colour::black), 0);
}

TEST_F(Knight, PassIsEightDrawsEachWithAStepOfItsOwn) {
  watch();
  draw_walker(game, {10}, game::red);
  // Keeps the 17 entries of the first pass and three of the second, where the head's radius has
  // grown from 1 to 2.
  log.resize(20);
  EXPECT_THAT(log, testing::ElementsAre("@10",                                   //
                                        "circle 105,205 radius 1 in 4", "@11",   //
                                        "line 105,200 105,220 in 4", "@12",      //
                                        "line 100,217 105,213 in 4", "@13",      //
                                        "line 110,217 105,213 in 4", "@14",      //
                                        "line 100,225 105,220 in 4", "@15",      //
                                        "line 110,225 105,220 in 4", "@16",      //
                                        "line 100,219 100,210 in 15", "@17",     //
                                        "circle 110,215 radius 0 in 15", "@18",  //
                                        "@10", "circle 105,205 radius 2 in 4", "@11"));
}

}  // namespace
}  // namespace tests
