// A program of its own, since it replaces operator new.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <new>

#include "message_box.h"
#include "routine.h"

namespace {

int allocations_left = INT_MAX;

}  // namespace

// Both forms, since the operator delete below frees what either gives. A sanitizer would otherwise
// put in its own for this one.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  if (allocations_left == 0) {
    return nullptr;
  }
  --allocations_left;
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  void* const memory = operator new(size, std::nothrow);
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  return memory;
}

// Not inlined, or the compiler would see free meet new, and warn.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  operator delete(memory);
}

namespace tests {
namespace {

// Draws the real box while no memory can be had, so an allocation on the way fails the test.
struct OutOfMemory : testing::Test, platform::Host {
  void sleep(std::chrono::milliseconds /*duration*/) override { shared.flags.request_stop(); }

  platform::Answer ask(const platform::Question& question) override {
    desktop::MessageBox(question, shared.screen_page.bounds()).draw(shared.screen_page);
    asked = question;
    return platform::Answer::ok;
  }

  template <typename Action>
  void run_with(int allocations, Action action) {
    allocations_left = allocations;
    try {
      action();
    } catch (const platform::GameThreadStopped&) {
      // The way out of every critical error.
    }
    allocations_left = INT_MAX;
  }

  void expect_critical_error(std::string_view caption, std::string_view text) const {
    EXPECT_EQ(asked.caption, caption);
    EXPECT_EQ(asked.text, text);
    EXPECT_EQ(asked.buttons, platform::Buttons::ok);
    EXPECT_TRUE(platform.had_critical_error());
    EXPECT_TRUE(shared.flags.end_request);
  }

  platform::Shared shared;
  platform::Platform platform{shared, *this};
  platform::Question asked;
};

TEST_F(OutOfMemory, ForTheVariablesIsCritical) {
  run_with(0, [&] { game::run(platform); });
  expect_critical_error("Critical Error #4", "Out of memory");
}

TEST_F(OutOfMemory, ForTheReturnStackIsCritical) {
  run_with(1, [&] { game::run(platform); });
  expect_critical_error("Critical Error", "Out of stack space");
}

TEST_F(OutOfMemory, ReturnStackGrowsWhenItsLastEntryIsTaken) {
  game::ReturnStack stack(platform);
  int pushed = 0;
  run_with(0, [&] {
    while (++pushed < 20000) {
      stack.push(1);
    }
  });
  EXPECT_EQ(pushed, 16384);
  expect_critical_error("Critical Error", "Out of stack space");
}

}  // namespace
}  // namespace tests
