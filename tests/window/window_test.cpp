/*
 * Gives each test a scratch folder, runs a copy of a program in it, and turns what the sanitizers
 * report into test failures. The scratch folder comes first, since the desktop's logs, the
 * program's folder and the reports all lie in it. start() builds the environment and launches the
 * copy, shows() looks at the window until a condition holds, and TearDown() ends the program
 * before it reads the reports.
 */
#include "window_test.h"

#include <cstdlib>
#include <stdexcept>

namespace tests {

namespace fs = std::filesystem;

namespace {

// Without a path of their own, reports would go into stderr.txt or be lost with it. A leak is put
// down to the allocator's direct caller alone: SDL is at the bottom of our threads' stacks too.
std::vector<std::string> sanitizer_settings(const fs::path& scratch) {
  const std::string log_path = "log_path=" + (scratch / "reports/report").string();
  const std::string suppressions = ":suppressions=" + scratch.string();
  return {"ASAN_OPTIONS=" + log_path + ":malloc_context_size=2", "UBSAN_OPTIONS=" + log_path,
          "LSAN_OPTIONS=print_suppressions=0" + suppressions + "/leaks.txt",
          "TSAN_OPTIONS=" + log_path + suppressions + "/threads.txt"};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Sdl build) {
  return out << (build == Sdl::compat ? "compat" : "classic");
}

WindowTest::Scratch::Scratch() {
  std::string name = fs::temp_directory_path() / "tictactoe-XXXXXX";
  // mkdtemp() writes the real name over the X's, and makes a folder that only its owner may enter.
  if (mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error("cannot make " + name);
  }
  path = name;
  fs::create_directory(path / "program");
  fs::create_directory(path / "reports");
  fs::copy(SUPPRESSIONS, path);
  // For a program that runs as another user.
  for (const fs::path& needed : {path, path / "leaks.txt", path / "threads.txt"}) {
    fs::permissions(needed, fs::perms{0755});
  }
  fs::permissions(path / "reports", fs::perms::all);
}

WindowTest::Scratch::~Scratch() {
  // A test may have left this folder read-only, and then its files could not be removed.
  fs::permissions(path / "program", fs::perms::owner_all);
  fs::remove_all(path);
}

void WindowTest::TearDown() {
  // Leaks are reported only as the program ends, so it has to be gone before the folder is read.
  program.reset();
  for (const fs::directory_entry& report : fs::directory_iterator(scratch_.path / "reports")) {
    ADD_FAILURE() << contents_of(report.path());
  }
}

void WindowTest::start(const fs::path& executable, const std::string& argument) {
  program.reset();
  const fs::path copy = folder / executable.filename();
  // A second start in the same test finds the copy already there, which would be an error without
  // skip_existing.
  fs::copy_file(executable, copy, fs::copy_options::skip_existing);
  fs::permissions(copy, fs::perms{0755});
  // Comes after the copying, which needs a folder that can be written.
  fs::permissions(folder, fs::perms{folder_is_writable ? 0755U : 0555U});

  Launch launch{.command = {copy, argument},
                .environment = sanitizer_settings(scratch_.path),
                .output = scratch_.path / "terminal.log",
                .unprivileged = !folder_is_writable};
  launch.environment.insert(launch.environment.end(), environment.begin(), environment.end());
  if (GetParam() == Sdl::compat) {
    // Makes the loader look in this folder before the system's, so the same executable gets
    // sdl12-compat.
    launch.environment.emplace_back("LD_LIBRARY_PATH=" SDL_COMPAT_FOLDER);
  }
  program.emplace(launch);
}

testing::AssertionResult WindowTest::shows(const std::function<bool(const Picture&)>& condition) {
  if (eventually([&] {
        const Picture picture = desktop.window();
        // While there is no window the picture has no size, so a condition never has to deal with
        // an empty one.
        return picture.height() >= 400 && condition(picture);
      })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "the window never showed it; stderr.txt holds: " << contents_of(folder / "stderr.txt");
}

}  // namespace tests
