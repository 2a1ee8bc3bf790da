/*
 * Draws lines, boxes and circles on the real platform and compares the whole page with a hand-made
 * picture, so a stray pixel fails a case just as a missing one does. Cases that share a test clear
 * the page first. The last test follows the graphics cursor instead of the pixels.
 */
#include "fake_host.h"

namespace tests {
namespace {

using platform::LineForm;
using platform::Point;
using Drawing = PlatformTest;
using Rows = std::vector<std::string_view>;

TEST_F(Drawing, LineTakesThePixelsNearestToItFromEitherEnd) {
  // In the third case y is 0.5 at x = 1 and goes to row 0, while 1.5 at x = 3 goes to row 2.
  const struct {
    Point from;
    Point to;
    Rows rows;
  } cases[]{
      {{0, 4}, {5, 0}, {".....#", "....#.", "..##..", ".#....", "#....."}},
      {{0, 0}, {1, 3}, {"#.", "#.", ".#", ".#"}},
      {{0, 0}, {4, 2}, {"##...", "..#..", "...##"}},  // halves go to the even row
      {{1, 1}, {1, 1}, {"..", ".#"}},
      {{0.5F, 1.5F}, {2.5F, 2.5F}, {"", "", "###"}},  // and so do the ends
      {{-3, -3}, {1, 1}, {"#.", ".#"}},
  };
  for (const auto& [from, to, rows] : cases) {
    // Swapping the ends must not change how a half is rounded.
    for (const bool backwards : {false, true}) {
      platform.clear_screen();
      platform.draw_line(backwards ? to : from, backwards ? from : to, Colour::white,
                         LineForm::line);
      EXPECT_TRUE(picture().matches(Picture().add({0, 0}, rows))) << to.x << ',' << to.y;
    }
  }
}

TEST_F(Drawing, BoxIsOrderedRoundedAndClipped) {
  // 25.5 rounds to 26 and 12.5 to 12, and the corners come in the wrong order.
  platform.draw_line({25.5F, 12.5F}, {20, 10}, Colour::red, LineForm::filled_box);
  platform.draw_line({637, 478}, {700, 500}, Colour::green, LineForm::filled_box);
  // Wholly left of the page, so the picture below has no white in it.
  platform.draw_line({-9, -9}, {-1, 5}, Colour::white, LineForm::filled_box);
  EXPECT_TRUE(picture().matches(
      Picture().fill({20, 10, 26, 12}, Colour::red).fill({637, 478, 639, 479}, Colour::green)));
}

TEST_F(Drawing, CircleHasItsExactOutlineAndIsClippedAtTheCorner) {
  // With the centre in the page's corner just the lower right quarter shows. A quarter of n rows
  // belongs to radius n - 1.
  const Rows quarters[]{
      {"#"},
      {".#", "#."},
      {"..#", "..#", "##."},
      {"...#", "...#", "..#.", "##.."},
      {"....#", "....#", "...#.", "..#..", "##..."},
      {".....#", ".....#", ".....#", "....#.", "...#..", "###..."},
  };
  for (const Rows& quarter : quarters) {
    platform.clear_screen();
    platform.draw_circle({0, 0}, static_cast<float>(quarter.size() - 1), Colour::white);
    EXPECT_TRUE(picture().matches(Picture().add({0, 0}, quarter))) << quarter.size() - 1;
  }
}

TEST_F(Drawing, NegativeRadiusIsAnError) {
  platform.draw_circle({50, 50}, -1, Colour::white);
  EXPECT_TRUE(platform.error_pending());
  EXPECT_TRUE(picture().matches(Picture()));
}

TEST_F(Drawing, GraphicsCursorFollowsTheLastDraw) {
  platform.draw_line({1, 2}, {3, 4}, Colour::white, LineForm::line);
  EXPECT_EQ(platform.graphics_cursor(), (Point{3, 4}));
  // A circle leaves the cursor at its centre, not on its outline.
  platform.draw_circle({5, 6}, 2, Colour::white);
  EXPECT_EQ(platform.graphics_cursor(), (Point{5, 6}));
  platform.clear_screen();
  EXPECT_EQ(platform.graphics_cursor(), (Point{320, 240}));
}

}  // namespace
}  // namespace tests
