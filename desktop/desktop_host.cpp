#include "desktop_host.h"

#include <SDL.h>

namespace desktop {

// SDL_Delay(0) is a very short real sleep. A bare yield would let polling take a whole core.
void DesktopHost::sleep(std::chrono::milliseconds duration) {
  SDL_Delay(static_cast<Uint32>(duration.count()));
}

platform::Answer DesktopHost::ask(const platform::Question& question) {
  box_.emplace(question, shared_.screen_page.bounds());
  box_open_ = true;
  while (box_open_ && !shared_.flags.stop_request) {
    SDL_Delay(10);
  }
  return box_open_ ? platform::Answer::none : box_->answer();
}

}  // namespace desktop
