// Where each event of the window goes: to an open box, to the flags, or into the key buffer.
#pragma once

#include <SDL.h>

#include "keyboard.h"
#include "message_box.h"
#include "shared.h"

namespace desktop {

enum class WindowRequest { none, switch_full_screen };

class Input {
 public:
  explicit Input(platform::Shared& shared) : shared_(shared) {}

  // `box` is the open message box, or null.
  WindowRequest handle(const SDL_Event& event, Ticks now, MessageBox* box);

  // To be called after the events of each drain.
  void repeat_held_key(Ticks now, const MessageBox* box);

 private:
  WindowRequest handle_press(const Press& press, MessageBox* box);

  platform::Shared& shared_;
  Keyboard keyboard_;
};

}  // namespace desktop
