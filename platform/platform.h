// Everything that the game can do to the world: draw, print, read keys, fail and end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"
#include "errors.h"
#include "host.h"
#include "shared.h"

namespace platform {

// The fixed number of a place in the game, by which the error dialog names it.
using Step = int;

enum class LineForm { line, filled_box };
enum class LineEnd { no, yes };

// Thrown by stop_game_thread, and caught only where the thread began.
struct GameThreadStopped {};

// Belongs to the game thread. The operations that a step can perform are virtual, so that a test
// can watch the real ones being called.
class Platform {
 public:
  Platform(Shared& shared, Host& host) : shared_(shared), host_(host) {}
  virtual ~Platform() = default;

  // While an error is pending these do nothing: poll_key then gives "" and next_random gives 0.

  // Switches from the text page to a blank page of 640 by 480 pixels.
  virtual void set_screen_mode();
  virtual void clear_screen();
  virtual void draw_line(Point from, Point to, Colour colour, LineForm form);
  // A negative radius is an illegal function call.
  virtual void draw_circle(Point centre, float radius, Colour colour);
  // A position off the page is an illegal function call.
  virtual void place_cursor(TextPosition position);
  virtual void wrap_before_print(std::string_view text);
  virtual void print_text(std::string_view text, LineEnd line_end);
  // Never waits. Gives "", or one character, or a zero byte and a scan code.
  virtual std::string poll_key();
  // From 0 up to, but not including, 1. Every run has the same sequence.
  virtual float next_random();

  // Runtime errors and the step check.

  // Only the first error before the next step check counts.
  void raise_error(ErrorCode code);
  bool error_pending() const { return pending_error_ != no_error; }

  // A bad offset raises an error and selects element 0.
  std::uint32_t check_subscript(std::uint32_t offset, std::uint32_t count) {
    if (offset < count) {
      return offset;
    }
    raise_error(subscript_out_of_range);
    return 0;
  }

  bool event_pending() const { return shared_.flags.event_pending; }

  // Holds the game while it is paused, ends it when it has to stop, and reports a pending error.
  virtual void check_events(Step step);

  // The ways out.

  // Shows the end prompt and ends the program at the next key.
  [[noreturn]] void end_program();
  // Ends the program as a failure. Needs no memory, since that may be what has run out.
  [[noreturn]] void critical_error_box(const char* caption, const char* text);
  [[noreturn]] void stop_game_thread();

  bool had_critical_error() const { return had_critical_error_; }
  TextPosition text_cursor() const { return console_.cursor(); }
  // Where the last line ended, or the last circle had its centre.
  Point graphics_cursor() const { return graphics_cursor_; }

 private:
  Answer error_dialog(Step step);
  void blank_page();
  void stop_if_requested();
  [[noreturn]] void request_end();

  Shared& shared_;
  Host& host_;
  Console console_{shared_.screen_page};
  Point graphics_cursor_;
  std::uint32_t random_seed_ = 327680;
  ErrorCode pending_error_ = no_error;
  bool had_critical_error_ = false;
};

}  // namespace platform
