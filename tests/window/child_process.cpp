/*
 * Starts a program in a forked child with its output sent to a file, and signals it, waits for it
 * and reaps it. The exit code is stored once known, and both later waits and signals depend on it.
 * Waiting is polling with a limit of 30 seconds.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  // The extra element stays null and ends the list, as execvpe needs. The others point into
  // `texts`, which must outlive them unchanged.
  std::vector<char*> pointers(texts.size() + 1);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    pointers[i] = texts[i].data();
  }
  return pointers;
}

[[noreturn]] void give_up(const std::string& file) {
  std::perror(file.c_str());
  // Unlike exit, this runs none of the exit handlers and flushes none of the buffers copied from
  // the parent.
  _exit(127);
}

[[noreturn]] void become(Launch launch) {
  const int output = open(launch.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (output < 0) {
    give_up(launch.output);
  }
  // The copies stay open across exec, while `output` itself closes.
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  constexpr uid_t nobody = 65534;
  // setuid is tried only for an unprivileged launch by root, and its failure leads to give_up.
  if (!launch.unprivileged || geteuid() != 0 || setuid(nobody) == 0) {
    // Comes after setuid, because a change of user clears this setting.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execvpe(launch.command.front().c_str(), pointers_to(launch.command).data(),
            pointers_to(launch.environment).data());
  }
  give_up(launch.command.front());
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

std::string contents_of(const std::filesystem::path& file) {
  std::ostringstream text;
  // A file that can't be opened gives an empty text.
  text << std::ifstream(file).rdbuf();
  return text.str();
}

ChildProcess::ChildProcess(const Launch& launch) : id_(fork()) {
  if (id_ < 0) {
    throw std::runtime_error("cannot start " + launch.command.front());
  }
  if (id_ == 0) {
    become(launch);
  }
}

ChildProcess::~ChildProcess() {
  // SIGTERM gives the child up to 30 seconds to end by itself before SIGKILL.
  for (const int signal : {SIGTERM, SIGKILL}) {
    send(signal);
    exit_code();
  }
}

void ChildProcess::send(int signal) const {
  // Once the child is reaped, its id may belong to another process.
  if (!exit_code_) {
    kill(id_, signal);
  }
}

std::optional<int> ChildProcess::exit_code() {
  int status = 0;
  // waitpid can reap the child just once, hence the stored code. Death by a signal gives 128 plus
  // its number, so 137 for SIGKILL, and a child still running after the wait gives no value.
  if (!exit_code_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exit_code_;
}

}  // namespace tests
