// An X server and a window manager of the test's own, with a keyboard, a mouse and eyes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"
#include "picture.h"

namespace tests {

// The screen is 800 by 600 pixels, and white where no window is. Throws when it can't be started.
class VirtualDesktop {
 public:
  explicit VirtualDesktop(const std::filesystem::path& folder);
  ~VirtualDesktop();

  const std::string& display_name() const { return display_name_; }

  // Presses separated by spaces, each X's names of its keys joined by '+': "5 Control_L+Pause".
  void type(const std::string& presses);
  void hold(const std::string& key);

  // These four concern the window that has the focus.
  void click(Pixel in_window);
  void close_window();
  std::string caption();
  Picture window();  // of no size while there is none

  Picture screen();

 private:
  class Connection;  // keeps Xlib's macros away from the tests

  ChildProcess server_;
  std::string display_name_;
  std::unique_ptr<Connection> x_;
  ChildProcess window_manager_;
};

}  // namespace tests
