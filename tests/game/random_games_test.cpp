/*
 * Plays 120 random strings of keys both in the headless game and in a small model of the rules,
 * and compares the board, the winner and the end. At the finish it makes sure that the strings led
 * to wins by either side, to games without a winner and to claims beyond a side's five knights.
 */
#include <algorithm>
#include <random>

#include "headless_game.h"

namespace tests {
namespace {

// Tic-tac-toe with passes, knowing nothing of the game's code.
struct Rules {
  void press(char key) {
    // A dot is a moment without a key, so it does not use up the turn. After a win no key counts.
    if (key == '.' || winner != '.') {
      return;
    }
    // A key below '1' wraps to a huge index, so the one comparison with 9 turns away keys on both
    // sides of the digits.
    if (const auto cell = static_cast<std::size_t>(key - '1'); cell < 9 && board[cell] == '.') {
      board[cell] = side;
    }
    const auto line = [&](std::size_t first, std::size_t gap) {
      return board[first] == side && board[first + gap] == side && board[first + 2 * gap] == side;
    };
    if (line(0, 1) || line(3, 1) || line(6, 1) || line(0, 3) || line(1, 3) || line(2, 3) ||
        line(0, 4) || line(2, 2)) {
      winner = side;
    }
    side = side == 'R' ? 'G' : 'R';
  }

  std::string board = ".........";
  char side = 'R';
  char winner = '.';
};

// In every other game one side only passes, which lets the other get to its late claims.
std::string random_keys(unsigned seed) {
  constexpr std::string_view choices = "123456789123456789x0^";
  // The standard fixes the output of this generator for a seed, so a failing game comes back in
  // the next run.
  std::mt19937 random(seed);
  std::string keys;
  for (unsigned turn = 0; turn < 24; ++turn) {
    keys.append(random() % 3, '.');
    // With seed % 4 at 0 red passes on all its turns, and at 1 green does. 2 and 3 never equal
    // turn % 2, so both sides play.
    keys += seed % 4 == turn % 2 ? '^' : choices[random() % choices.size()];
  }
  return keys;
}

TEST(RandomGames, EndAsTheRulesSay) {
  std::string winners;
  int late_claims = 0;
  for (unsigned seed = 0; seed < 120; ++seed) {
    const std::string keys = random_keys(seed);
    SCOPED_TRACE(keys);
    Rules rules;
    for (const char key : keys) {
      rules.press(key);
    }

    HeadlessGame run;
    run.play(keys);
    const float clock = run.state.march_clock;
    EXPECT_EQ(run.board(), rules.board);
    // The clock keeps the value at which the march ended, which tells the two victories apart.
    EXPECT_EQ(clock == 2010 ? 'R' : clock == 1510 ? 'G' : '.', rules.winner);
    EXPECT_EQ(run.flags.end_request, rules.winner != '.');
    EXPECT_TRUE(run.boxes.empty());

    winners += rules.winner;
    // A side with more than five cells has made a claim for which it had no knight left to send.
    late_claims += std::ranges::count(rules.board, rules.winner == 'G' ? 'G' : 'R') > 5 ? 1 : 0;
  }
  // The games must not all be of one kind.
  for (const char winner : {'R', 'G', '.'}) {
    EXPECT_NE(winners.find(winner), std::string::npos) << winner;
  }
  EXPECT_GT(late_claims, 0);
}

}  // namespace
}  // namespace tests
