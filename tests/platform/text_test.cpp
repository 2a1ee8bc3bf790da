/*
 * Prints text on the real page and checks the pixels, the cursor and the scrolling. Rows and
 * columns count from 1, and a cell is 8 pixels wide and 16 high, so most expectations turn a text
 * position into pixels or into inked cells.
 */
#include <set>

#include "fake_host.h"

namespace tests {
namespace {

using platform::LineEnd;
using platform::TextPosition;
using Text = PlatformTest;

TEST_F(Text, CharacterPaintsItsWholeCell) {
  constexpr std::array<std::string_view, 12> seven{"",         "",         "#######.", ".....##.",
                                                   ".....##.", "....##..", "....##..", "...##...",
                                                   "...##...", "..##....", "..##....", "..##...."};
  shared.screen_page.fill(whole_page, Colour::red);
  platform.place_cursor({9, 25});
  platform.print_text("7 ", LineEnd::no);

  Picture expected;
  // Row 9, column 25 starts at x = 24 * 8 = 192 and y = 8 * 16 = 128. The two cells end at 207 and
  // 143, and the space must paint its cell black too.
  expected.fill(whole_page, Colour::red).fill({192, 128, 207, 143}, Colour::black);
  EXPECT_TRUE(picture().matches(expected.add({192, 128}, seven)));
  EXPECT_EQ(platform.text_cursor(), (TextPosition{9, 27}));
}

TEST_F(Text, EveryPrintableCharacterHasAGlyphOfItsOwn) {
  std::set<std::vector<Colour>> glyphs;
  for (char character = ' '; character <= '~'; ++character) {
    // Each character is printed over the one before, so this relies on a character painting its
    // whole cell.
    platform.place_cursor({1, 1});
    platform.print_text({&character, 1}, LineEnd::no);
    std::vector<Colour> glyph(std::size_t{8} * 16);
    for (int i = 0; Colour & pixel : glyph) {
      pixel = shared.screen_page.at({i % 8, i / 8});
      ++i;
    }
    // Inserting fails when an equal glyph is already in the set. The space comes first, so a later
    // blank glyph would fail too.
    EXPECT_TRUE(glyphs.insert(glyph).second) << character;
  }
}

TEST_F(Text, CursorOffThePageIsAnErrorAndStaysWhereItWas) {
  platform.place_cursor({30, 80});
  // Each position is one step past a different edge.
  for (const TextPosition position : {TextPosition{0, 1}, {31, 1}, {1, 0}, {1, 81}}) {
    platform.place_cursor(position);
    platform.check_events(2);
    EXPECT_EQ(platform.text_cursor(), (TextPosition{30, 80}));
  }
  EXPECT_EQ(boxes, std::vector<std::string>(
                       4, "Unhandled Error #5|Line:2\nIllegal function call\nContinue?|Yes No"));
}

TEST_F(Text, WrapsBeforeATextOnlyWhenItWouldPassTheEdge) {
  // Five characters from column 76 end in column 80 and fit, but from 77 they would reach 81. The
  // 90 characters fit in no row, and from column 1 the cursor stays.
  const struct {
    int column;
    std::size_t length;
    TextPosition then;
  } cases[]{{76, 5, {4, 76}}, {77, 5, {5, 1}}, {1, 90, {4, 1}}};
  for (const auto& [column, length, then] : cases) {
    platform.place_cursor({4, column});
    platform.wrap_before_print(std::string(length, 'x'));
    EXPECT_EQ(platform.text_cursor(), then) << column;
  }
}

TEST_F(Text, LongTextGoesOnInTheNextRow) {
  platform.place_cursor({4, 79});
  platform.print_text("abc", LineEnd::yes);
  // "ab" fills columns 79 and 80, "c" opens row 5, and the line end leads to row 6.
  EXPECT_EQ(picture().inked_cells(4), ink_of("ab", 79));
  EXPECT_EQ(picture().inked_cells(5), "#");
  EXPECT_EQ(platform.text_cursor(), (TextPosition{6, 1}));
}

TEST_F(Text, LineEndInRow29ScrollsAllButTheLastRow) {
  platform.place_cursor({30, 1});
  platform.print_text("last", LineEnd::no);
  platform.place_cursor({1, 1});
  platform.print_text("gone", LineEnd::yes);
  platform.print_text("up", LineEnd::yes);
  platform.place_cursor({28, 1});
  platform.print_text("a", LineEnd::yes);
  // This line end, in row 29, moves rows 2 to 29 up by one: "gone" is lost, "up" lands in row 1,
  // "a" in 27 and "bbb" in 28.
  platform.print_text("bbb", LineEnd::yes);

  const Picture page = picture();
  for (const auto& [row, cells] :
       {std::pair{1, "##"}, {2, ""}, {27, "#"}, {28, "###"}, {29, ""}, {30, "####"}}) {
    EXPECT_EQ(page.inked_cells(row), cells) << row;
  }
  EXPECT_EQ(platform.text_cursor(), (TextPosition{29, 1}));
}

}  // namespace
}  // namespace tests
