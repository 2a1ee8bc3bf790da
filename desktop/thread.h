// The owner of a thread that ends when stop_request is set.
#pragma once

#include <SDL.h>

#include "failure.h"
#include "shared.h"

namespace desktop {

template <typename Work>
class Thread {
 public:
  Thread(platform::Flags& flags, Work work)
      : flags_(flags), work_(work), thread_(SDL_CreateThread(enter, this)) {
    if (thread_ == nullptr) {
      fail_without_thread(SDL_GetError());
    }
  }

  // Asks for the stop itself, so that a failed start cannot wait here for ever.
  ~Thread() {
    flags_.request_stop();
    SDL_WaitThread(thread_, nullptr);
  }

  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

 private:
  static int enter(void* self) {
    static_cast<Thread*>(self)->work_();
    return 0;
  }

  platform::Flags& flags_;
  Work work_;
  SDL_Thread* thread_;
};

}  // namespace desktop
