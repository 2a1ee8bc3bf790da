// Turns SDL's key events into presses and their repeats, alike on both builds of SDL 1.2.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "key_buffer.h"

namespace desktop {

// Milliseconds, as SDL_GetTicks counts them.
using Ticks = Uint32;

// What the desktop keeps for itself.
enum class Command { none, pause, quit, switch_full_screen };

// A press may have neither a command nor a key: Ctrl+1, say, can still release a pause.
struct Press {
  Command command = Command::none;
  std::optional<platform::Key> key = std::nullopt;
};

class Keyboard {
 public:
  // Releases, and modifiers and lock keys alone, are no presses.
  std::optional<Press> translate(const SDL_KeyboardEvent& event, Ticks now);

  // The key that was pressed last, if it is still held and its next repeat is due. Commands never
  // repeat. SDL's own repeat stays off: in sdl12-compat 1.2.60 it runs on for ever after a key
  // that went down and up between two drains.
  std::optional<platform::Key> repeat(Ticks now);
  void stop_repeat() { held_.reset(); }

 private:
  struct HeldKey {
    SDLKey symbol;
    platform::Key key;
    Ticks since;
    Ticks wait;
  };

  std::optional<Press> key_down(const SDL_keysym& key, Ticks now);
  std::optional<Press> key_up(const SDL_keysym& key);

  std::optional<HeldKey> held_;
  std::optional<std::uint8_t> alt_number_;  // typed so far on the keypad, modulo 256
  bool num_lock_ = false;
};

}  // namespace desktop
