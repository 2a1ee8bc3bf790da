// The display thread's loop: it presents the page and drains the window's events, in turns.
#pragma once

#include "desktop_host.h"
#include "input.h"
#include "shared.h"
#include "window.h"

namespace desktop {

class Display {
 public:
  Display(platform::Shared& shared, DesktopHost& host, Window& window)
      : shared_(shared), host_(host), window_(window) {}

  // Returns with stop_request set.
  void run_until_stopped();

 private:
  void present();
  void drain_events();

  platform::Shared& shared_;
  DesktopHost& host_;
  Window& window_;
  Input input_{shared_};
  platform::Page page_with_box_;  // a box is drawn over a copy, which leaves the game's page alone
};

}  // namespace desktop
