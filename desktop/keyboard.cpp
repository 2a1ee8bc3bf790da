#include "keyboard.h"

#include <utility>

#include "key_table.h"

namespace desktop {
namespace {

constexpr Ticks repeat_delay = 500;
constexpr Ticks repeat_interval = 30;

bool is_modifier(SDLKey symbol) { return SDLK_NUMLOCK <= symbol && symbol <= SDLK_COMPOSE; }

Command command_of(const SDL_keysym& key) {
  switch (key.sym) {
    case SDLK_PAUSE:
    case SDLK_BREAK:
      return holds_ctrl(key) ? Command::quit : Command::pause;
    case SDLK_SCROLLOCK:
      return holds_ctrl(key) ? Command::quit : Command::none;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return holds_alt(key) ? Command::switch_full_screen : Command::none;
    default:
      return Command::none;
  }
}

// sdl12-compat reports AltGr as the right Alt key. It gives itself away by changing the character.
SDL_keysym without_alt_gr(SDL_keysym key) {
  const bool only_right_alt =
      (key.mod & (KMOD_ALT | KMOD_CTRL | KMOD_SHIFT | KMOD_CAPS)) == KMOD_RALT;
  if (only_right_alt && key.sym <= SDLK_WORLD_95 && key.unicode != 0 && key.unicode != key.sym) {
    key.mod = static_cast<SDLMod>(key.mod & ~KMOD_RALT);
  }
  return key;
}

}  // namespace

std::optional<Press> Keyboard::translate(const SDL_KeyboardEvent& event, Ticks now) {
  const SDL_keysym& key = event.keysym;

  // SDL 1.2.15 sends only a key-down when Num Lock locks and only a key-up when it unlocks, where
  // sdl12-compat sends both each time. On either, a press is the event that changes the state.
  const bool num_lock = (key.mod & KMOD_NUM) != 0;
  const bool num_lock_changed = std::exchange(num_lock_, num_lock) != num_lock;
  if (key.sym == SDLK_NUMLOCK && num_lock_changed && holds_ctrl(key)) {
    stop_repeat();
    return Press{.command = Command::pause};
  }
  return event.type == SDL_KEYDOWN ? key_down(without_alt_gr(key), now) : key_up(key);
}

std::optional<platform::Key> Keyboard::repeat(Ticks now) {
  if (!held_ || now - held_->since < held_->wait) {
    return std::nullopt;
  }
  held_->since = now;
  held_->wait = repeat_interval;
  return held_->key;
}

std::optional<Press> Keyboard::key_down(const SDL_keysym& key, Ticks now) {
  const Command command = command_of(key);
  if (command == Command::none && is_modifier(key.sym)) {
    return std::nullopt;
  }
  stop_repeat();
  if (holds_alt(key) && is_keypad_digit(key.sym)) {
    alt_number_ = static_cast<std::uint8_t>(alt_number_.value_or(0) * 10 + key.sym - SDLK_KP0);
    return std::nullopt;
  }
  alt_number_.reset();

  const Press press{command, command == Command::none ? key_of(key) : std::nullopt};
  // A character composed with a dead key comes without a symbol, and is never released.
  if (press.key && key.sym != SDLK_UNKNOWN) {
    held_ = HeldKey{key.sym, *press.key, now, repeat_delay};
  }
  return press;
}

std::optional<Press> Keyboard::key_up(const SDL_keysym& key) {
  // SDL also releases every key when the window loses the focus.
  if (held_ && held_->symbol == key.sym) {
    stop_repeat();
  }
  if (!alt_number_ || holds_alt(key)) {
    return std::nullopt;
  }
  const platform::Key typed{*alt_number_, 0};
  alt_number_.reset();
  return Press{.key = typed};
}

}  // namespace desktop
