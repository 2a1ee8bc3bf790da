#include "display.h"

#include <SDL.h>

#include "process.h"

namespace desktop {

void Display::run_until_stopped() {
  platform::Flags& flags = shared_.flags;
  for (bool presenting = true; !flags.stop_request; presenting = !presenting) {
    // A pass of 16 ms, so that each of the two jobs comes round about 30 times a second.
    SDL_Delay(15);
    SDL_Delay(1);
    if (presenting) {
      present();
    } else {
      drain_events();
    }
    if (flags.end_request || stop_signal_arrived()) {
      flags.request_stop();
    }
  }
}

void Display::present() {
  if (!shared_.may_present()) {
    return;
  }
  if (const MessageBox* box = host_.open_box()) {
    page_with_box_.copy_from(shared_.screen_page);
    box->draw(page_with_box_);
    window_.present(page_with_box_);
  } else {
    window_.present(shared_.screen_page);
  }
}

void Display::drain_events() {
  // Read first: a key whose release is not among the events was then still held at this time.
  const Ticks now = SDL_GetTicks();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    MessageBox* const box = host_.open_box();
    if (input_.handle(event, now, box) == WindowRequest::switch_full_screen) {
      window_.switch_full_screen();
    }
    if (box != nullptr && box->answer() != platform::Answer::none) {
      host_.close_box();
    }
  }
  input_.repeat_held_key(now, host_.open_box());
}

}  // namespace desktop
