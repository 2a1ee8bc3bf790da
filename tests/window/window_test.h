// The fixture for tests that run a real program in a real window, on each build of SDL 1.2.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "virtual_desktop.h"

namespace tests {

enum class Sdl { classic, compat };

// Those that this machine has.
inline const auto sdl_builds = testing::Values(SDL_BUILDS);

std::ostream& operator<<(std::ostream& out, Sdl build);

class WindowTest : public testing::TestWithParam<Sdl> {
 protected:
  // Fails the test if a sanitizer has reported anything.
  void TearDown() override;

  // Starts a copy of the program from `folder`, which holds nothing else.
  void start(const std::filesystem::path& executable, const std::string& argument = "");

  // Waits until the picture in the window meets the condition.
  testing::AssertionResult shows(const std::function<bool(const Picture&)>& condition);

  // What the program wrote to the streams that it was started with.
  std::string terminal() const { return contents_of(scratch_.path / "terminal.log"); }

 private:
  struct Scratch {
    Scratch();
    ~Scratch();

    std::filesystem::path path;
  } scratch_;

 protected:
  const std::filesystem::path folder = scratch_.path / "program";
  VirtualDesktop desktop{scratch_.path};
  std::vector<std::string> environment{"DISPLAY=" + desktop.display_name()};
  bool folder_is_writable = true;
  std::optional<ChildProcess> program;
};

}  // namespace tests
