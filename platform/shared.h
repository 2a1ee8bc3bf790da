// What the threads have in common: the page, the keys and the flags. None of it needs a lock.
#pragma once

#include <atomic>

#include "key_buffer.h"
#include "page.h"

namespace platform {

// The bits of done_flags.
inline constexpr unsigned game_thread_done = 1U << 0U;
inline constexpr unsigned timer_thread_done = 1U << 1U;

// A request is always written before event_pending, and the step check clears event_pending before
// it reads the requests. With sequentially consistent atomics, no request can then be missed.
struct Flags {
  std::atomic<bool> event_pending = false;  // the next step check has something to do
  std::atomic<bool> stop_request = false;   // from the display thread: every thread is to end
  std::atomic<bool> end_request = false;    // from the game thread: please raise stop_request
  std::atomic<unsigned> pause_flags = 0;    // the game is held while this is not zero
  std::atomic<unsigned> done_flags = 0;     // the threads that have finished their work

  void request_stop() {
    stop_request = true;
    event_pending = true;
  }

  void toggle_pause() {
    pause_flags ^= 1U;
    event_pending = true;
  }
};

// The handshake that keeps the display thread off the page while its size changes. The game thread
// requests, waits for the acknowledge, switches and releases.
enum class ScreenSwitch { released = 0, requested = 1, acknowledged = 2 };

struct Shared {
  Page screen_page;
  KeyBuffer key_buffer;
  Flags flags;
  std::atomic<ScreenSwitch> screen_switch = ScreenSwitch::released;

  // The display thread's half of the handshake: it calls this before it reads the page.
  bool may_present() {
    ScreenSwitch seen = ScreenSwitch::requested;
    screen_switch.compare_exchange_strong(seen, ScreenSwitch::acknowledged);
    return seen == ScreenSwitch::released;
  }
};

}  // namespace platform
