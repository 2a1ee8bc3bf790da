// Child processes for tests, and waiting with a deadline.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

// False when the condition has not come true within a generous deadline.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// "" for a file that is not there.
std::string contents_of(const std::filesystem::path& file);

struct Launch {
  std::vector<std::string> command;
  std::vector<std::string> environment;  // all of it, as "NAME=value"
  std::filesystem::path output;          // takes both standard streams
  bool unprivileged = false;             // even when the tests run as root
};

// Never outlives its test.
class ChildProcess {
 public:
  explicit ChildProcess(const Launch& launch);
  ~ChildProcess();

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t id() const { return id_; }
  void send(int signal) const;

  // Waits for the end. Death by a signal gives 128 and its number; a hang gives nothing.
  std::optional<int> exit_code();

 private:
  pid_t id_;
  std::optional<int> exit_code_;
};

}  // namespace tests
