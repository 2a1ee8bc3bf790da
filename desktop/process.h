// What the program needs of the operating system: its folder, its output files and signals.
#pragma once

#include <cstdio>
#include <optional>

namespace desktop {

// Sends a standard stream into a file of the working directory, and removes the file at the end if
// it is still empty. Where the file can't be written, the stream stays as it is.
class OutputFile {
 public:
  OutputFile(std::FILE* stream, const char* name);
  ~OutputFile();

  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

 private:
  std::FILE* stream_;
  const char* name_;
  bool redirected_ = false;
};

// Makes the folder of the program's file the working directory, and keeps the output files there.
class ProgramFolder {
 public:
  ProgramFolder();

 private:
  std::optional<OutputFile> standard_output_;
  std::optional<OutputFile> standard_error_;
};

// From here on SIGINT and SIGTERM only wait to be noticed, in this thread and in those it starts.
// With no handler, nothing can interrupt SDL or get lost while SDL starts.
void hold_stop_signals();
bool stop_signal_arrived();

}  // namespace desktop
