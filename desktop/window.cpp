#include "window.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "failure.h"
#include "icon.h"

namespace desktop {
namespace {

using platform::Page;

constexpr const char* driver_variable = "SDL_VIDEODRIVER";

bool user_rules_out(const char* driver) {
  const char* const chosen = std::getenv(driver_variable);
  return chosen != nullptr && *chosen != '\0' && strcasestr(chosen, driver) == nullptr;
}

// Left to itself and without a display, SDL settles for text art in the terminal, or for no picture
// at all. So X11 is the one driver, and whoever asks for Wayland is served through Xwayland.
// There can be no second try: after a failed SDL_Init, sdl12-compat reports the next as a success
// without starting the video, and the window that it opens later gets no characters with its keys.
void start_video() {
  if (user_rules_out("x11") && user_rules_out("wayland")) {
    fail_without_window("The chosen video driver has no window");
  }
  setenv(driver_variable, "x11", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
    fail_without_window(SDL_GetError());
  }
}

}  // namespace

Window::Window() {
  start_video();
  SDL_WM_SetCaption("Untitled", "Untitled");
  set_icon();
  SDL_EnableUNICODE(1);
}

Window::~Window() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_Quit();
}

void Window::present(const Page& page) {
  if (surface_ == nullptr || surface_->h != page.height()) {
    open(page.height());
  }
  if (SDL_LockSurface(surface_) == 0) {
    paint_page(page, *surface_);
    SDL_UnlockSurface(surface_);
    SDL_Flip(surface_);
  }
}

void Window::switch_full_screen() {
  if (surface_ != nullptr) {
    full_screen_ = !full_screen_;
    open(surface_->h);
  }
}

void Window::open(int height) {
  const auto set_mode = [&](Uint32 flags) {
    surface_ = SDL_SetVideoMode(Page::width, height, 32, flags);
    return surface_ != nullptr;
  };
  full_screen_ = full_screen_ && set_mode(SDL_SWSURFACE | SDL_FULLSCREEN);
  if (!full_screen_ && !set_mode(SDL_SWSURFACE)) {
    fail_without_window(SDL_GetError());
  }
}

void paint_page(const Page& page, SDL_Surface& surface) {
  std::array<Uint32, platform::palette.size()> pixel_of{};
  for (std::size_t index = 0; index < pixel_of.size(); ++index) {
    const std::uint32_t rgb = platform::palette[index];
    pixel_of[index] = SDL_MapRGB(surface.format, static_cast<Uint8>(rgb >> 16U),
                                 static_cast<Uint8>(rgb >> 8U), static_cast<Uint8>(rgb));
  }

  auto* row = static_cast<Uint32*>(surface.pixels);
  for (int y = 0; y < page.height(); ++y) {
#pragma GCC unroll 8  // which makes up for reading each pixel as an atomic
    for (int x = 0; x < Page::width; ++x) {
      row[x] = pixel_of[static_cast<std::size_t>(page.at({x, y}))];
    }
    row += surface.pitch / sizeof(Uint32);
  }
}

}  // namespace desktop
