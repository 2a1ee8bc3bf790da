#include "input.h"

namespace desktop {

WindowRequest Input::handle(const SDL_Event& event, Ticks now, MessageBox* box) {
  switch (event.type) {
    case SDL_QUIT:
      shared_.flags.request_stop();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Press> press = keyboard_.translate(event.key, now)) {
        return handle_press(*press, box);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (box != nullptr && event.button.button == SDL_BUTTON_LEFT) {
        box->press_mouse({event.button.x, event.button.y});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (box != nullptr && event.button.button == SDL_BUTTON_LEFT) {
        box->release_mouse({event.button.x, event.button.y});
      }
      break;
    default:
      break;
  }
  return WindowRequest::none;
}

void Input::repeat_held_key(Ticks now, const MessageBox* box) {
  if (box != nullptr) {
    keyboard_.stop_repeat();  // a key held from before answers nothing
  } else if (const std::optional<platform::Key> key = keyboard_.repeat(now)) {
    shared_.key_buffer.add(*key);
  }
}

WindowRequest Input::handle_press(const Press& press, MessageBox* box) {
  if (press.command == Command::switch_full_screen) {
    return WindowRequest::switch_full_screen;
  }
  platform::Flags& flags = shared_.flags;
  if (press.command == Command::quit) {
    flags.request_stop();
  } else if (box != nullptr) {
    keyboard_.stop_repeat();  // the key may still be held when the box has gone
    if (press.key) {
      box->press_key(*press.key);
    }
  } else if (press.command == Command::pause || flags.pause_flags != 0) {
    keyboard_.stop_repeat();  // any key releases a pause, and does no more however long it is held
    flags.toggle_pause();
  } else if (press.key) {
    shared_.key_buffer.add(*press.key);
  }
  return WindowRequest::none;
}

}  // namespace desktop
