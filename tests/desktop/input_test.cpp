// The events here are the ones that SDL 1.2.15 and sdl12-compat were seen to send.
#include "input.h"

#include <gmock/gmock.h>

#include "fake_host.h"

namespace tests {
namespace {

using desktop::WindowRequest;
using platform::Answer;
using namespace std::string_literals;

constexpr int shift = KMOD_LSHIFT;
constexpr int ctrl = KMOD_LCTRL;
constexpr int alt = KMOD_LALT;
constexpr int num = KMOD_NUM;

// Sends hand-made SDL events to the input and reads the outcome at the platform, the flags or the
// box. Time stands still while events are sent and moves on in keys_in_next() alone, so a test
// sets the length of a hold to the millisecond.
struct Input : PlatformTest {
  WindowRequest send(Uint8 type, SDLKey symbol, int modifiers, int unicode) {
    SDL_Event event{};
    event.key = {
        type, 0, 0, {0, symbol, static_cast<SDLMod>(modifiers), static_cast<Uint16>(unicode)}};
    // A null pointer stands for no open box, here as in keys_in_next().
    return input.handle(event, now, box ? &*box : nullptr);
  }

  WindowRequest down(SDLKey symbol, int modifiers = 0, int unicode = 0) {
    return send(SDL_KEYDOWN, symbol, modifiers, unicode);
  }

  void up(SDLKey symbol, int modifiers = 0) { send(SDL_KEYUP, symbol, modifiers, 0); }

  void press(SDLKey symbol, int modifiers = 0, int unicode = 0) {
    down(symbol, modifiers, unicode);
    up(symbol, modifiers);
  }

  // A second call destroys the box of the first, so no answer is carried from one case to the
  // next.
  void open_box(platform::Buttons buttons = platform::Buttons::yes_no) {
    box.emplace(platform::Question{"Caption", "1\n2\n3", buttons}, whole_page);
  }

  // Dereferences the box without a test, so open_box() must come first. The two points may differ,
  // which gives a press on one button and a release on another.
  void click(Pixel pressed_at, Pixel released_at) {
    for (const auto& [type, at] :
         {std::pair{SDL_MOUSEBUTTONDOWN, pressed_at}, {SDL_MOUSEBUTTONUP, released_at}}) {
      SDL_Event event{};
      event.button = {static_cast<Uint8>(type), 0, SDL_BUTTON_LEFT, 0, static_cast<Uint16>(at.x),
                      static_cast<Uint16>(at.y)};
      input.handle(event, now, &*box);
    }
  }

  // Drains once in every millisecond of the time, and gives the keys that the game gets.
  std::string keys_in_next(int milliseconds) {
    std::string keys;
    for (int i = 0; i < milliseconds; ++i) {
      // The time moves on before the call, so the first call comes 1 ms after the last event, and
      // the last call exactly at the end of the given time.
      input.repeat_held_key(++now, box ? &*box : nullptr);
      keys += platform.poll_key();
    }
    return keys;
  }

  bool paused() const { return flags.pause_flags != 0; }

  // This is 256 short of 2^32, so the 500 ms before a first repeat run across the wrap.
  desktop::Ticks now = 0xFFFFFF00;  // about to wrap
  desktop::Input input{shared};
  std::optional<desktop::MessageBox> box;
};

// Built from a list of characters, because a string made from a plain C literal would end at the
// leading null. The result has two characters: for 72, a null and then the byte 72.
std::string scan(int code) { return {'\0', static_cast<char>(code)}; }

TEST_F(Input, KeyPressesBecomeTheGamesKeys) {
  // The polled string is one character for a typed key, a null and a scan code for a key such as
  // F1, and empty where the game is to get nothing.
  const struct {
    SDLKey symbol;
    int modifiers;
    std::vector<int> unicodes;  // one for each build, where they differ
    std::string polled;
  } cases[]{
      {SDLK_1, 0, {'1'}, "1"},
      {SDLK_1, shift, {'!'}, "!"},
      {SDLK_AMPERSAND, shift, {'1'}, "1"},  // on a French keyboard
      {SDLK_a, KMOD_CAPS, {'A'}, "A"},
      {SDLK_SPACE, 0, {' '}, " "},
      {SDLK_RETURN, 0, {13}, "\r"},
      {SDLK_ESCAPE, 0, {27}, "\x1B"},
      {SDLK_BACKSPACE, 0, {8}, "\b"},
      {SDLK_TAB, 0, {9}, "\t"},
      {SDLK_WORLD_73, 0, {u'é'}, "\x82"},
      {SDLK_WORLD_63, 0, {u'ß'}, "\xE1"},
      {SDLK_e, KMOD_MODE, {u'€'}, ""},
      {SDLK_e, KMOD_RALT, {u'€'}, ""},  // AltGr, as sdl12-compat has it
      {SDLK_q, KMOD_RALT, {'@'}, "@"},

      {SDLK_KP7, num, {'7'}, "7"},
      {SDLK_KP7, 0, {0}, scan(71)},
      {SDLK_KP7, 0, {'7'}, "7"},  // SDL has lost track of Num Lock
      {SDLK_KP7, num, {0}, scan(71)},
      {SDLK_KP5, 0, {0}, scan(76)},
      {SDLK_KP7, num | shift, {0}, scan(71)},
      {SDLK_KP7, num | ctrl, {31, 0}, scan(71)},
      {SDLK_KP_PERIOD, num, {'.'}, "."},
      {SDLK_KP_PLUS, 0, {'+'}, "+"},
      {SDLK_KP_ENTER, 0, {13}, "\r"},

      {SDLK_a, ctrl, {1, 'a'}, "\x01"},
      {SDLK_z, ctrl | shift, {26, 'Z'}, "\x1A"},
      {SDLK_1, ctrl, {'1'}, ""},
      {SDLK_2, ctrl, {0, '2'}, scan(3)},
      {SDLK_6, ctrl, {30, '6'}, "\x1E"},
      {SDLK_LEFTBRACKET, ctrl, {27, '['}, "["},
      {SDLK_AMPERSAND, ctrl | shift, {'1'}, "&"},

      {SDLK_1, alt, {'1'}, scan(120)},
      {SDLK_0, KMOD_RALT, {'0'}, scan(129)},
      {SDLK_a, alt, {'a'}, scan(30)},
      {SDLK_m, alt, {'m'}, scan(50)},
      {SDLK_UP, 0, {0}, scan(72)},
      {SDLK_F1, 0, {0}, scan(59)},
      {SDLK_DELETE, 0, {127, 0}, scan(83)},
      {SDLK_TAB, shift, {0, 9}, scan(15)},

      {SDLK_LSHIFT, 0, {0}, ""},
      {SDLK_CAPSLOCK, KMOD_CAPS, {0}, ""},
      {SDLK_SCROLLOCK, 0, {0}, ""},
      {SDLK_LSUPER, 0, {0}, ""},
      {SDLK_MENU, 0, {0}, ""},
      {SDLK_RETURN, alt, {13}, ""},
  };
  for (const auto& [symbol, modifiers, unicodes, polled] : cases) {
    // Builds differ in the unicode value that they send, such as 1 or 'a' for Ctrl+A, but the game
    // must get the same key from either.
    for (const int unicode : unicodes) {
      // The release keeps this key from counting as held when the next case begins.
      press(symbol, modifiers, unicode);
      EXPECT_EQ(platform.poll_key(), polled) << symbol << " with modifiers " << modifiers;
    }
  }
  EXPECT_FALSE(platform.event_pending());
}

TEST_F(Input, AltWithKeypadDigitsGivesOneCharacterOnRelease) {
  // The digits form a decimal number of which the low byte counts: 309 - 256 is 53, the character
  // 5. 256 gives character 0, which is still a key, while Alt without digits gives none.
  for (const auto& [digits, polled] :
       {std::pair{"53"s, "5"s}, {"309", "5"}, {"256", "\0"s}, {"", ""}}) {
    down(SDLK_LALT);
    for (const char digit : digits) {
      // The keypad symbols follow one another, so '9' becomes SDLK_KP0 + 9.
      press(static_cast<SDLKey>(SDLK_KP0 + digit - '0'), alt | num, digit);
    }
    // While Alt is down the digits are only collected, and none may reach the game by itself.
    EXPECT_EQ(platform.poll_key(), "");
    up(SDLK_LALT);
    EXPECT_EQ(platform.poll_key(), polled) << digits;
  }
}

TEST_F(Input, HeldKeyRepeatsAfter500MsEvery30MsUntilItsRelease) {
  down(SDLK_5, 0, '5');
  // Another key that comes and goes during the hold must not end the repeat of the 5.
  press(SDLK_LSHIFT);
  // This 5 is the typed one. The first repeat falls due at 500 ms, one call later.
  EXPECT_EQ(keys_in_next(499), "5");
  EXPECT_EQ(keys_in_next(1), "5");
  // These calls cover 501 to 589 ms, with repeats at 530 and 560. The next would come at 590.
  EXPECT_EQ(keys_in_next(89), "55");
  up(SDLK_5);
  // A key without a symbol of its own still types its character, but is not repeated however long
  // it is held.
  down(SDLK_UNKNOWN, 0, u'ê');
  EXPECT_EQ(keys_in_next(1000), "\x88");
}

TEST_F(Input, HeldAltEnterSwitchesOnceAndPassesNoTurn) {
  EXPECT_EQ(down(SDLK_RETURN, alt, 13), WindowRequest::switch_full_screen);
  // Alt goes up first and Enter stays down, which must not turn into a repeating plain Enter,
  // since that would pass the turn.
  up(SDLK_LALT);
  EXPECT_EQ(keys_in_next(1000), "");
}

TEST_F(Input, PauseLastsUntilAKeyWhichOnlyReleasesIt) {
  down(SDLK_4, 0, '4');
  down(SDLK_PAUSE);
  // The 4 was typed before the pause. Its hold goes on for another 1000 ms, but the pause ends the
  // repeat.
  EXPECT_EQ(keys_in_next(1000), "4");
  EXPECT_TRUE(paused() && platform.event_pending());
  up(SDLK_PAUSE);
  for (const SDLKey modifier : {SDLK_LSHIFT, SDLK_RCTRL, SDLK_LALT, SDLK_NUMLOCK, SDLK_LSUPER}) {
    press(modifier);
    EXPECT_TRUE(paused()) << modifier;
  }
  // The key that ends the pause is used up by that, so neither its press nor a long hold gives the
  // game a 5.
  down(SDLK_5, 0, '5');
  EXPECT_FALSE(paused());
  EXPECT_EQ(keys_in_next(1000), "");

  press(SDLK_PAUSE);
  // The second press of Pause is an ordinary key to a paused game, so it ends the pause and does
  // not start another.
  press(SDLK_PAUSE);
  EXPECT_FALSE(paused());
}

TEST_F(Input, CtrlNumLockPausesWhetherItLocksOrUnlocks) {
  // The x ends the pause again, so that the next way of pressing Num Lock has to start a new one.
  const auto expect_pause = [&](int modifiers) {
    EXPECT_TRUE(paused());
    press(SDLK_x, modifiers, 'x');
  };
  // A press that locks comes as a key down alone, and the next one, which unlocks, as a key up
  // alone. Either must pause.
  down(SDLK_NUMLOCK, ctrl | num);  // SDL 1.2.15
  expect_pause(num);
  up(SDLK_NUMLOCK, ctrl);
  expect_pause(0);
  // Here a down and an up come for one press, and the up must not undo or repeat what the down
  // did.
  press(SDLK_NUMLOCK, ctrl | num);  // sdl12-compat
  expect_pause(num);
  press(SDLK_NUMLOCK, ctrl);
  expect_pause(0);
}

TEST_F(Input, CtrlBreakStopsEvenAPauseOrABox) {
  press(SDLK_PAUSE);
  open_box();
  for (const SDLKey symbol : {SDLK_PAUSE, SDLK_BREAK, SDLK_SCROLLOCK}) {
    // Cleared for each symbol, or the first one that works would let the others pass.
    flags.stop_request = flags.event_pending = false;
    press(symbol, ctrl);
    EXPECT_TRUE(flags.stop_request && flags.event_pending) << symbol;
  }
}

TEST_F(Input, BoxIsAnsweredByKeysThatNeverReachTheGame) {
  using platform::Buttons;
  // Tab and the arrows move between the buttons, and Enter or Space presses the current one.
  // Escape answers a box that has just an OK button, but leaves a question open.
  const struct {
    Buttons buttons;
    Answer answer;
    std::vector<SDLKey> keys;
  } cases[]{
      {Buttons::yes_no, Answer::yes, {SDLK_y}},
      {Buttons::yes_no, Answer::no, {SDLK_n}},
      {Buttons::yes_no, Answer::yes, {SDLK_RETURN}},
      {Buttons::yes_no, Answer::no, {SDLK_TAB, SDLK_SPACE}},
      {Buttons::yes_no, Answer::yes, {SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN}},
      {Buttons::yes_no, Answer::none, {SDLK_ESCAPE, SDLK_5, SDLK_PAUSE, SDLK_F1}},
      {Buttons::ok, Answer::ok, {SDLK_ESCAPE}},
      {Buttons::ok, Answer::ok, {SDLK_TAB, SDLK_RETURN}},
      {Buttons::ok, Answer::none, {SDLK_y, SDLK_n}},
  };
  for (const auto& [buttons, expected, keys] : cases) {
    open_box(buttons);
    for (const SDLKey key : keys) {
      // SDL symbols below 128 equal the ASCII code of their key, so they serve as the unicode
      // value too. Arrows and function keys lie above and have no character.
      press(key, 0, key < 128 ? key : 0);
    }
    EXPECT_EQ(box->answer(), expected) << keys.front();
  }
  EXPECT_EQ(platform.poll_key(), "");
  EXPECT_FALSE(paused());
}

TEST_F(Input, HeldKeyDoesNotCrossIntoOrOutOfABox) {
  down(SDLK_n, 0, 'n');
  EXPECT_EQ(platform.poll_key(), "n");
  open_box();
  // The n has been down since before the box came up. Its repeats may neither be typed nor answer
  // the question with no.
  EXPECT_EQ(keys_in_next(1000), "");
  EXPECT_EQ(box->answer(), Answer::none);

  // The other way round: a key pressed in the box and still held must not start to repeat in the
  // game once the box has gone.
  down(SDLK_y, 0, 'y');
  box.reset();
  EXPECT_EQ(keys_in_next(1000), "");
}

TEST_F(Input, ClickCountsOnlyWhenItStaysOnOneButton) {
  constexpr Pixel yes{272, 284};
  constexpr Pixel no{368, 284};
  open_box();
  // Neither click counts: the first moves from one button to the other, and the second starts
  // outside both.
  click(yes, no);
  click({320, 200}, yes);
  EXPECT_EQ(box->answer(), Answer::none);
  click(no, no);
  EXPECT_EQ(box->answer(), Answer::no);
}

}  // namespace
}  // namespace tests
