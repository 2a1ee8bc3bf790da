// A small program on the game's own desktop and platform that meets the trouble which play never
// does. Its one argument names the trouble.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "program.h"

namespace {

using platform::Colour;
using platform::Platform;

std::string_view trouble;

void fill_page(Platform& platform, Colour colour) {
  platform.draw_line({0, 0}, {639, 479}, colour, platform::LineForm::filled_box);
}

std::string wait_for_key(Platform& platform) {
  std::string key;
  while (key.empty()) {
    platform.check_events(1);
    key = platform.poll_key();
  }
  return key;
}

// The colours tell a test how far the program has come: green before the change of screen mode,
// red after it. The error is raised over the finished red page, so that a test can see whether the
// page comes back whole.
void routine(Platform& platform) {
  if (trouble == "critical" || trouble == "no-window") {
    platform.critical_error_box("Critical Error #4", "Out of memory");
  }
  fill_page(platform, Colour::green);
  if (trouble == "late-switch") {
    wait_for_key(platform);
  }
  platform.set_screen_mode();
  fill_page(platform, Colour::red);
  if (trouble == "error") {
    platform.raise_error(platform::subscript_out_of_range);
    platform.check_events(601);
  }
  std::printf("key %s\n", wait_for_key(platform).c_str());
  platform.end_program();
}

template <typename Function>
Function* from_sdl(const char* name) {
  // RTLD_NEXT skips this program's own definition and finds SDL's. A plain call by name would come
  // back to the function that makes it, without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// These two stand in front of SDL's own, to make them fail.

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
  // A window must still open for "no-full-screen", so only requests with the full-screen flag are
  // refused there.
  if (trouble == "no-window" || (trouble == "no-full-screen" && (flags & SDL_FULLSCREEN) != 0)) {
    SDL_SetError("refused");
    return nullptr;
  }
  return from_sdl<decltype(SDL_SetVideoMode)>("SDL_SetVideoMode")(width, height, bpp, flags);
}

SDL_Thread* SDL_CreateThread(int (*fn)(void*), void* data) {
  static int threads = 0;
  // The first thread is let through, so that one is already there to be ended when the second is
  // refused.
  if (trouble == "no-second-thread" && ++threads == 2) {
    SDL_SetError("refused");
    return nullptr;
  }
  return from_sdl<decltype(SDL_CreateThread)>("SDL_CreateThread")(fn, data);
}

int main(int argc, char** argv) {
  trouble = argc > 1 ? argv[1] : "";
  return desktop::run_program(routine);
}
