#include "program.h"

#include <SDL.h>

#include "desktop_host.h"
#include "display.h"
#include "failure.h"
#include "process.h"
#include "thread.h"
#include "window.h"

namespace desktop {
namespace {

void run_game_thread(Routine routine, platform::Platform& platform) {
  try {
    routine(platform);
  } catch (const platform::GameThreadStopped&) {
    // This is how the routine ends.
  }
}

// The game defines no timed events, so there is only the end to wait for.
void run_timer_thread(platform::Flags& flags) {
  while (!flags.stop_request) {
    SDL_Delay(16);
  }
  flags.done_flags |= platform::timer_thread_done;
}

void wait_until_done(const platform::Flags& flags) {
  while (flags.done_flags != (platform::game_thread_done | platform::timer_thread_done)) {
    SDL_Delay(1);
  }
}

// However this is left, the threads are joined before the window shuts SDL down.
ExitCode run_in_window(Routine routine) {
  Window window;
  platform::Shared shared;
  DesktopHost host(shared);
  platform::Platform platform(shared, host);

  const Thread game_thread(shared.flags, [&] { run_game_thread(routine, platform); });
  const Thread timer_thread(shared.flags, [&] { run_timer_thread(shared.flags); });
  Display display_thread(shared, host, window);  // this very thread
  display_thread.run_until_stopped();
  wait_until_done(shared.flags);
  return platform.had_critical_error() ? ExitCode::failure : ExitCode::success;
}

}  // namespace

int run_program(Routine routine) {
  hold_stop_signals();
  const ProgramFolder folder;
  try {
    return static_cast<int>(run_in_window(routine));
  } catch (const Failure& failure) {
    return static_cast<int>(failure.exit_code);
  }
}

}  // namespace desktop
