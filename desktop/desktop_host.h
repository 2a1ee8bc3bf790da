// The real Host: it sleeps with SDL, and hands a question to the display thread as a message box.
#pragma once

#include <atomic>
#include <optional>

#include "host.h"
#include "message_box.h"
#include "shared.h"

namespace desktop {

class DesktopHost final : public platform::Host {
 public:
  explicit DesktopHost(const platform::Shared& shared) : shared_(shared) {}

  void sleep(std::chrono::milliseconds duration) override;
  platform::Answer ask(const platform::Question& question) override;

  // For the display thread. The box's texts live on the game thread's stack, so it must not be
  // drawn once stop_request is set.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): `ask` fills the box before it opens it.
  MessageBox* open_box() { return box_open_ ? &*box_ : nullptr; }
  void close_box() { box_open_ = false; }

 private:
  const platform::Shared& shared_;
  std::optional<MessageBox> box_;  // the display thread's while it is open, else the game thread's
  std::atomic<bool> box_open_ = false;
};

}  // namespace desktop
