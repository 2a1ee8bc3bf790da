// How the program ends, and how it gives up when it cannot start.
#pragma once

#include <cstdio>

namespace desktop {

enum class ExitCode { success = 0, failure = 1, no_window = 100 };

// Thrown once the reason has been written, and caught in run_program.
struct Failure {
  ExitCode exit_code;
};

[[noreturn]] inline void fail_without_window(const char* reason) {
  std::fprintf(stderr, "Unable to init SDL: %s\n", reason);
  throw Failure{ExitCode::no_window};
}

[[noreturn]] inline void fail_without_thread(const char* reason) {
  std::fprintf(stderr, "Unable to create thread: %s\n", reason);
  throw Failure{ExitCode::failure};
}

}  // namespace desktop
