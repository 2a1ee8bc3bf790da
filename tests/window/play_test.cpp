// The game itself, played in its window.
#include <gmock/gmock.h>

#include <csignal>
#include <iterator>

#include "window_test.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Play : public WindowTest {
 protected:
  // Waits for the empty board, because keys go to the window that has the focus. start() ends an
  // earlier program first, so a loop may call this again.
  testing::AssertionResult starts() {
    start(TICTACTOE);
    return shows_board(".........");
  }

  // Squares stand in the order of the keys 1 to 9: "....R...." is a red 5.
  testing::AssertionResult shows_board(std::string_view board) {
    const Picture expected = Picture::field(board);
    return shows(
        [&](const Picture& picture) -> bool { return picture.matches(expected, below_dashes); });
  }

  testing::AssertionResult shows_prompt() {
    return shows([](const Picture& picture) {
      return picture.inked_cells(30) == ink_of("Press any key to continue", 1);
    });
  }

  // In play the dashes move in every frame; twenty looks span several frames.
  testing::AssertionResult stands_still() {
    Picture last;
    int same = 0;
    return shows([&](const Picture& picture) {
      // One changed look puts the count back to 0, so the twenty equal ones must come in a row.
      same = picture == last ? same + 1 : 0;
      last = picture;
      return same == 20;
    });
  }

  // The {} is the end iterator. start() puts the program itself here, so a count of 1 means that
  // there is no output file.
  long files_in_folder() const { return std::distance(fs::directory_iterator(folder), {}); }
};

INSTANTIATE_TEST_SUITE_P(, Play, sdl_builds);

TEST_P(Play, OpensItsWindowOnTheChosenBuildOfSdl) {
  environment.emplace_back("SDL_VIDEODRIVER=X11");  // SDL takes the name in either case
  ASSERT_TRUE(starts());
  EXPECT_EQ(desktop.caption(), "Untitled");
  EXPECT_EQ(desktop.window().height(), 480);
  const fs::path process = "/proc/" + std::to_string(program->id());
  EXPECT_EQ(fs::read_symlink(process / "cwd"), fs::canonical(folder));
  // sdl12-compat loads SDL2 at run time and classic SDL does not, so this tells which build really
  // runs.
  EXPECT_EQ(contents_of(process / "maps").find("libSDL2") != std::string::npos,
            GetParam() == Sdl::compat);
}

TEST_P(Play, TakesKeysThroughX11WhereWaylandIsAskedFor) {
  environment.emplace_back("SDL_VIDEODRIVER=wayland");
  ASSERT_TRUE(starts());
  desktop.type("5");
  EXPECT_TRUE(shows_board("....R...."));
}

// Red begins. In the first game it takes 7, 8 and 9 between green's 4 and 5. In the second it
// holds 4 and 5 but passes with x, and green's 9 completes 7, 8, 9.
TEST_P(Play, EitherSideWinsAndAKeyAtThePromptEndsTheProgram) {
  const struct {
    const char* keys;
    const char* banner;
    Colour colour;
  } games[]{{"7 4 8 5 9", "RED WINS!", Colour::red}, {"4 7 5 8 x 9", "GREEN WINS!", Colour::green}};
  for (const auto& game : games) {
    ASSERT_TRUE(starts());
    desktop.type(game.keys);
    ASSERT_TRUE(shows_prompt());

    // A dash may have stopped behind the knight, so only the figure's own pixels count.
    EXPECT_TRUE(shows([&](const Picture& picture) {
      return Picture(picture).add_knight({450, 20}, game.colour) == picture;
    }));
    // Taken by value, because the check blackens its own copy: whatever stands in pixel columns
    // 250 and 350 must not count as ink beside the banner.
    EXPECT_TRUE(shows([&](Picture picture) {
      picture.fill({250, 304, 250, 319}, Colour::black).fill({350, 304, 350, 319}, Colour::black);
      return picture.inked_cells(20) == ink_of(game.banner, 35);
    }));
    desktop.type("space");
    EXPECT_EQ(program->exit_code(), 0);
  }
}

TEST_P(Play, KeysClaimPassOrDoNothing) {
  const struct {
    const char* keys;
    const char* board;
  } games[]{
      {"a 5 5 1 Up 8", "G...G..G."},
      {"KP_7 Num_Lock KP_7 KP_3 Shift_L+KP_1 KP_2 Num_Lock", ".RR...G.."},
      {"Shift_L Control_L Alt_L Super_L Scroll_Lock Control_L+1 5 Alt_L+1 2", ".R..R...."},
      {"Control_L+2 1 Control_L+6 2 Delete 4 Shift_L+Tab 5 Shift_L+3 KP_Add 9", "GG.GG...R"},
  };
  // In the first game "a" passes for red, green takes 5, red's 5 on the taken square passes too,
  // green takes 1, Up passes and green takes 8. The second game ends with Num_Lock because the X
  // server keeps the lock's state for the games after it.
  for (const auto& [keys, board] : games) {
    ASSERT_TRUE(starts());
    desktop.type(keys);
    EXPECT_TRUE(shows_board(board)) << keys;
  }
}

TEST_P(Play, HeldWinningKeyRepeatsIntoThePrompt) {
  ASSERT_TRUE(starts());
  desktop.type("7 4 8 5");
  // The key is never released: red's 9 wins, and X's repeats of it answer the prompt.
  desktop.hold("9");
  EXPECT_EQ(program->exit_code(), 0);
}

TEST_P(Play, PauseHoldsTheGameAndTheNextKeyOnlyReleasesIt) {
  ASSERT_TRUE(starts());
  const struct {
    const char* pause;
    const char* then;
    const char* board;
  } pauses[]{{"Pause Shift_L", "5 1", "R........"},
             {"Control_L+Num_Lock", "5 2", "RG......."},
             {"Control_L+Num_Lock", "5 3", "RGR......"}};
  // The three rounds are one game. Shift_L leaves the pause standing, 5 releases it without being
  // played, and the key after that is a move: red 1, green 2, red 3.
  for (const auto& [pause, then, board] : pauses) {
    desktop.type(pause);
    ASSERT_TRUE(stands_still()) << pause;
    desktop.type(then);
    ASSERT_TRUE(shows_board(board));
  }
}

TEST_P(Play, AltEnterSwitchesToFullScreenAndBack) {
  const auto covers_the_desktop = [&] {
    const Picture screen = desktop.screen();
    // The bare desktop is white, and a window of 640 by 480 can't reach both corners. The green
    // rules out a screen that is merely black.
    return screen.at({0, 599}) == Colour::black && screen.at({799, 0}) == Colour::black &&
           screen.count(Colour::green) > 0;
  };
  ASSERT_TRUE(starts());
  ASSERT_FALSE(covers_the_desktop());
  desktop.type("Alt_L+Return");
  ASSERT_TRUE(eventually(covers_the_desktop));
  desktop.type("5 Alt_L+Return");
  ASSERT_TRUE(shows_board("....R...."));
  EXPECT_FALSE(covers_the_desktop());
  desktop.type("1");
  EXPECT_TRUE(shows_board("G...R...."));
}

TEST_P(Play, EveryWayOutWorksInPlayInAPauseAndAtThePrompt) {
  const std::pair<const char*, std::function<void()>> ways_out[]{
      {"close button", [&] { desktop.close_window(); }},
      {"Ctrl+Break", [&] { desktop.type("Control_L+Pause"); }},
      {"Ctrl+Scroll Lock", [&] { desktop.type("Control_L+Scroll_Lock"); }},
      {"SIGINT", [&] { program->send(SIGINT); }},
      {"SIGTERM", [&] { program->send(SIGTERM); }},
  };
  const std::pair<const char*, std::function<bool()>> moments[]{
      {"5", [&]() -> bool { return shows_board("....R...."); }},
      {"Pause", [&]() -> bool { return stands_still(); }},
      {"7 4 8 5 9", [&]() -> bool { return shows_prompt(); }},
  };
  for (const auto& [name, leave] : ways_out) {
    for (const auto& [keys, reached] : moments) {
      SCOPED_TRACE(std::string(name) + " after " + keys);
      ASSERT_TRUE(starts());
      desktop.type(keys);
      ASSERT_TRUE(reached());
      leave();
      // Death by the signal would give 128 + 2 = 130 for SIGINT or 128 + 15 = 143 for SIGTERM, so
      // 0 means that the program ended by itself.
      ASSERT_EQ(program->exit_code(), 0);
    }
  }
}

TEST_P(Play, OutputFilesAreThereWhileItRunsAndRemovedWhenEmpty) {
  ASSERT_TRUE(starts());
  EXPECT_TRUE(fs::exists(folder / "stdout.txt") && fs::exists(folder / "stderr.txt"));
  desktop.close_window();
  EXPECT_EQ(program->exit_code(), 0);
  EXPECT_EQ(files_in_folder(), 1);
}

TEST_P(Play, RunsFromAFolderThatCannotBeWritten) {
  folder_is_writable = false;
  ASSERT_TRUE(starts());
  EXPECT_EQ(files_in_folder(), 1);

  // Without DISPLAY the start fails, and the message has to reach the streams that the program was
  // given.
  environment.clear();
  start(TICTACTOE);
  EXPECT_EQ(program->exit_code(), 100);
  EXPECT_THAT(terminal(), HasSubstr("Unable to init SDL: "));
}

TEST_P(Play, FailsToStartWhereNobodyCouldSeeIt) {
  // Kept first, since the loop replaces the whole environment. One setting has no display; the
  // other has one, but a driver that shows nothing.
  const std::string display = environment.front();
  const std::vector<std::string> settings[]{{"TERM=xterm"}, {display, "SDL_VIDEODRIVER=dummy"}};
  for (const std::vector<std::string>& setting : settings) {
    environment = setting;
    start(TICTACTOE);
    EXPECT_EQ(program->exit_code(), 100);
    EXPECT_THAT(contents_of(folder / "stderr.txt"),
                testing::ContainsRegex("Unable to init SDL: .+\n"));
    EXPECT_FALSE(fs::exists(folder / "stdout.txt"));
    EXPECT_EQ(terminal(), "");
  }
}

}  // namespace
}  // namespace tests
