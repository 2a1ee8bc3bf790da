#include "return_stack.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace game {

ReturnStack::ReturnStack(platform::Platform& platform) : platform_(platform) {
  grow_return_stack();
}

// Growing as soon as the stack is full means that a push always finds room.
void ReturnStack::push(ReturnPoint point) {
  points_.push_back(point);
  if (points_.size() == points_.capacity()) {
    grow_return_stack();
  }
}

std::optional<ReturnPoint> ReturnStack::pop() {
  if (points_.empty()) {
    return std::nullopt;
  }
  const ReturnPoint point = points_.back();
  points_.pop_back();
  return point;
}

void ReturnStack::grow_return_stack() {
  constexpr std::size_t first_capacity = 16384;
  try {
    points_.reserve(std::max(first_capacity, 2 * points_.capacity()));
  } catch (const std::bad_alloc&) {
    platform_.critical_error_box("Critical Error", "Out of stack space");
  }
}

}  // namespace game
