/*
 * Feeds the key buffer and reads it back, through poll_key or directly, to check the text form of
 * keys, the capacity and the order. The last test uses a second thread as the writer.
 */
#include <thread>

#include "fake_host.h"

namespace tests {
namespace {

using platform::Key;
using Keys = PlatformTest;
using namespace std::string_literals;

TEST_F(Keys, PollYieldsOnceAndGivesTheOldestKeyAsText) {
  std::vector<long> sleeps;
  on_sleep = [&](long milliseconds) { sleeps.push_back(milliseconds); };
  for (const Key key : {Key{'5', 6}, Key{0, 72}, Key{0, 0}, Key{130, 0}}) {
    shared.key_buffer.add(key);
  }
  // The s suffix keeps the zero characters, at which a plain literal would end. The fifth poll
  // finds no key.
  for (const std::string& text : {"5"s, "\0\x48"s, "\0"s, "\x82"s, ""s}) {
    EXPECT_EQ(platform.poll_key(), text);
  }
  EXPECT_EQ(sleeps, std::vector<long>(5, 0));
}

TEST_F(Keys, SixteenthKeyIsDropped) {
  for (std::uint8_t character = 'a'; character <= 'z'; ++character) {
    shared.key_buffer.add({character, 0});
  }
  // The buffer holds 15 keys, so 'p' to 'z' are lost and the later polls add nothing.
  std::string read;
  for (int poll = 0; poll < 26; ++poll) {
    read += platform.poll_key();
  }
  EXPECT_EQ(read, "abcdefghijklmno");
}

TEST_F(Keys, CrossFromOneThreadToAnotherWholeAndInOrder) {
  constexpr int count = 2000;
  // Spreads the number over both bytes, as 300 becomes {44, 1}, so a half-written key would show.
  const auto key_number = [](int n) {
    return Key{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n / 256)};
  };
  std::atomic<int> taken = 0;
  const std::jthread writer([&] {
    for (int n = 0; n < count; ++n) {
      // Relaxed, so that only the buffer's own indices order the two threads.
      while (n - taken.load(std::memory_order_relaxed) >= 8) {
        std::this_thread::yield();
      }
      shared.key_buffer.add(key_number(n));
    }
  });
  while (taken < count) {
    if (const std::optional<Key> key = shared.key_buffer.take()) {
      EXPECT_EQ(*key, key_number(taken++));
    }
    std::this_thread::yield();
  }
}

}  // namespace
}  // namespace tests
