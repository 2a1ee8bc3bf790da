// The return points of the calls in progress.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform.h"

namespace game {

using ReturnPoint = std::int32_t;

// A stack that cannot get its memory ends the program in the critical error box.
class ReturnStack {
 public:
  explicit ReturnStack(platform::Platform& platform);

  void push(ReturnPoint point);
  std::optional<ReturnPoint> pop();

 private:
  void grow_return_stack();

  platform::Platform& platform_;
  std::vector<ReturnPoint> points_;
};

}  // namespace game
