// The queue in which keys wait between the display thread and the game thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace platform {

struct Key {
  std::uint8_t character = 0;  // in code page 437
  std::uint8_t scan_code = 0;  // tells the keys without a character apart

  friend constexpr bool operator==(Key, Key) = default;
};

// A ring for one writer and one reader. Each moves only its own index, and only after it is done
// with the slot, so no lock is needed.
class KeyBuffer {
 public:
  // A key that finds the buffer full is dropped.
  void add(Key key) {
    const std::uint8_t end = end_;
    if (after(end) != start_) {
      slots_[end] = key;
      end_ = after(end);
    }
  }

  std::optional<Key> take() {
    const std::uint8_t start = start_;
    if (start == end_) {
      return std::nullopt;
    }
    const Key key = slots_[start];
    start_ = after(start);
    return key;
  }

 private:
  // Room for 15 keys: one slot stays free to tell a full ring from an empty one.
  static constexpr std::uint8_t slot_count = 16;

  static constexpr std::uint8_t after(std::uint8_t index) {
    return static_cast<std::uint8_t>((index + 1) % slot_count);
  }

  std::array<Key, slot_count> slots_{};
  std::atomic<std::uint8_t> start_ = 0;
  std::atomic<std::uint8_t> end_ = 0;
};

}  // namespace platform
