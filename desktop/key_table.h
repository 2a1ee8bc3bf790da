// Which of the game's keys a key of the keyboard gives, with the modifiers that are held.
#pragma once

#include <SDL.h>

#include <optional>

#include "key_buffer.h"

namespace desktop {

// The scan codes that mean something to a message box as well.
inline constexpr platform::Key shift_tab_key{0, 15};
inline constexpr platform::Key left_key{0, 75};
inline constexpr platform::Key right_key{0, 77};

inline bool holds_ctrl(const SDL_keysym& key) { return (key.mod & KMOD_CTRL) != 0; }
inline bool holds_alt(const SDL_keysym& key) { return (key.mod & KMOD_ALT) != 0; }
inline bool is_keypad_digit(SDLKey symbol) { return SDLK_KP0 <= symbol && symbol <= SDLK_KP9; }

std::optional<platform::Key> key_of(const SDL_keysym& key);

}  // namespace desktop
