// SDL's video, from its start to its end, and the one window in which a page is presented.
#pragma once

#include <SDL.h>

#include "page.h"

namespace desktop {

// Throws Failure whenever it finds that the game cannot be seen.
class Window {
 public:
  Window();
  ~Window();

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window itself appears at the first present, and always takes the size of the page.
  void present(const platform::Page& page);

  // Stays in the window when full screen can't be had.
  void switch_full_screen();

 private:
  void open(int height);

  SDL_Surface* surface_ = nullptr;  // SDL's own, released by SDL_Quit
  bool full_screen_ = false;
};

// Turns colour indices into the pixels of a 32-bit surface of the page's size.
void paint_page(const platform::Page& page, SDL_Surface& surface);

}  // namespace desktop
