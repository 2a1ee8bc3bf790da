/*
 * Raises errors on the real platform and checks what the dialog says and what stays untouched
 * until it is answered. The fake host answers Yes, so check_events returns and the game could go
 * on.
 */
#include <gmock/gmock.h>

#include "fake_host.h"

namespace tests {
namespace {

using Errors = PlatformTest;
using testing::ElementsAre;

TEST_F(Errors, DialogNamesTheFirstErrorAndItsStep) {
  for (const platform::ErrorCode code : {9, 3, 0, -7, 2147483647}) {
    platform.raise_error(code);
    // A second error must not replace the first: 9 and 3 keep their numbers. The dialogs for 0 and
    // -7 show error 5.
    platform.raise_error(5);
    EXPECT_TRUE(platform.event_pending());
    platform.check_events(601);
    EXPECT_FALSE(platform.error_pending() || platform.event_pending());
  }
  EXPECT_THAT(
      boxes,
      ElementsAre("Unhandled Error #9|Line:601\nSubscript out of range\nContinue?|Yes No",
                  "Unhandled Error #3|Line:601\nRETURN without GOSUB\nContinue?|Yes No",
                  "Unhandled Error #5|Line:601\nIllegal function call\nContinue?|Yes No",
                  "Unhandled Error #5|Line:601\nIllegal function call\nContinue?|Yes No",
                  "Unhandled Error #2147483647|Line:601\nUnprintable error\nContinue?|Yes No"));
}

TEST_F(Errors, OperationsDoNothingWhileOneIsPending) {
  shared.screen_page.fill({0, 0, 9, 9}, Colour::red);
  shared.key_buffer.add({'5', 0});
  // At column 80 "text" no longer fits, so a cursor that stays put shows that wrap_before_print
  // did nothing either.
  platform.place_cursor({2, 80});

  platform.raise_error(9);
  platform.set_screen_mode();
  platform.clear_screen();
  platform.place_cursor({5, 5});
  platform.wrap_before_print("text");
  platform.print_text("text", platform::LineEnd::yes);
  platform.draw_line({0, 0}, {99, 99}, Colour::white, platform::LineForm::line);
  platform.draw_circle({50, 50}, 5, Colour::white);
  EXPECT_EQ(platform.poll_key(), "");
  EXPECT_EQ(platform.next_random(), 0);
  EXPECT_TRUE(picture().matches(Picture().fill({0, 0, 9, 9}, Colour::red)));
  EXPECT_EQ(platform.text_cursor(), (platform::TextPosition{2, 80}));

  // Answering clears the error. The key is still in the buffer, and the 0 returned above used up
  // no number of the random sequence.
  platform.check_events(1);
  EXPECT_EQ(platform.poll_key(), "5");
  for (const float value : {0.70554751F, 0.53342402F, 0.57951862F, 0.28956246F}) {
    EXPECT_FLOAT_EQ(platform.next_random(), value);
  }
}

}  // namespace
}  // namespace tests
