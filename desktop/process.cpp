/*
 * Ties the program to its own folder, its two output files and the stop signals. The output files
 * have relative names, so they are opened only once the working directory has been changed.
 */
#include "process.h"

#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>

namespace desktop {
namespace {

constexpr std::array stop_signals{SIGINT, SIGTERM};

bool enter_program_folder() {
  std::array<char, PATH_MAX> program{};
  // readlink adds no terminating zero; the zeroed array and the - 1 make sure there is one.
  return readlink("/proc/self/exe", program.data(), program.size() - 1) > 0 &&
         chdir(dirname(program.data())) == 0;
}

}  // namespace

// Not freopen, which closes the stream even when it cannot open the file.
OutputFile::OutputFile(std::FILE* stream, const char* name) : stream_(stream), name_(name) {
  const int file = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (file < 0) {
    return;
  }
  redirected_ = dup2(file, fileno(stream)) >= 0;
  // The two are one when the program was started with this stream closed.
  if (file != fileno(stream)) {
    close(file);
  }
}

OutputFile::~OutputFile() {
  // Buffered text must reach the file before its size is tested.
  std::fflush(stream_);
  struct stat file{};
  if (redirected_ && stat(name_, &file) == 0 && file.st_size == 0) {
    unlink(name_);
  }
}

ProgramFolder::ProgramFolder() {
  if (enter_program_folder()) {
    standard_output_.emplace(stdout, "stdout.txt");
    standard_error_.emplace(stderr, "stderr.txt");
  }
}

void hold_stop_signals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : stop_signals) {
    sigaddset(&held, signal);
  }
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

// Needs hold_stop_signals first. The signal is only looked at, not taken, so later calls still
// return true.
bool stop_signal_arrived() {
  sigset_t pending;
  sigpending(&pending);
  return std::ranges::any_of(stop_signals,
                             [&](int signal) { return sigismember(&pending, signal) == 1; });
}

}  // namespace desktop
