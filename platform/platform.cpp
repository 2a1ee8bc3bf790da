/*
 * Carries out the game's drawing, printing, key and random operations on the shared page and key
 * buffer, and brings the game thread to its end. A raised error turns the later operations off
 * until check_events has reported it and the player has chosen to go on. Every way out leads
 * through stop_game_thread, which waits for stop_request and then throws.
 */
#include "platform.h"

#include <array>
#include <cstdio>

#include "shapes.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds yield{0};
constexpr milliseconds handshake_sleep{1};
constexpr milliseconds paused_sleep{10};
constexpr milliseconds ending_sleep{16};

std::string text_of(Key key) {
  // The zero byte counts as a character here, so such a key gives a text of length 2 and is never
  // mistaken for the empty text of no key.
  if (key.character == 0 && key.scan_code != 0) {
    return {'\0', static_cast<char>(key.scan_code)};
  }
  return {static_cast<char>(key.character)};
}

}  // namespace

void Platform::set_screen_mode() {
  if (error_pending()) {
    return;
  }
  shared_.screen_switch = ScreenSwitch::requested;
  while (shared_.screen_switch != ScreenSwitch::acknowledged) {
    stop_if_requested();  // a display thread that is leaving will never acknowledge
    host_.sleep(handshake_sleep);
  }
  // The height changes before the blanking, which takes its area, the scrolling rows and the
  // centre from it. The release comes last, so the display thread never reads a page in between.
  shared_.screen_page.switch_to_graphics_mode();
  blank_page();
  shared_.screen_switch = ScreenSwitch::released;
}

void Platform::clear_screen() {
  if (!error_pending()) {
    blank_page();
  }
}

void Platform::draw_line(Point from, Point to, Colour colour, LineForm form) {
  if (error_pending()) {
    return;
  }
  if (form == LineForm::filled_box) {
    paint_box(shared_.screen_page, from, to, colour);
  } else {
    paint_line(shared_.screen_page, from, to, colour);
  }
  graphics_cursor_ = to;
}

void Platform::draw_circle(Point centre, float radius, Colour colour) {
  if (radius < 0) {
    raise_error(illegal_function_call);
  }
  if (!error_pending()) {
    paint_circle(shared_.screen_page, centre, radius, colour);
    graphics_cursor_ = centre;
  }
}

void Platform::place_cursor(TextPosition position) {
  if (!error_pending() && !console_.place_cursor(position)) {
    raise_error(illegal_function_call);
  }
}

void Platform::wrap_before_print(std::string_view text) {
  if (!error_pending()) {
    console_.make_room_for(text);
  }
}

void Platform::print_text(std::string_view text, LineEnd line_end) {
  if (error_pending()) {
    return;
  }
  console_.print(text);
  if (line_end == LineEnd::yes) {
    console_.end_line();
  }
}

std::string Platform::poll_key() {
  host_.sleep(yield);
  if (error_pending()) {
    return "";
  }
  const std::optional<Key> key = shared_.key_buffer.take();
  return key ? text_of(*key) : "";
}

float Platform::next_random() {
  if (error_pending()) {
    return 0;
  }
  // The product wraps at 2^32, which the modulus divides, so the remainder is still right.
  constexpr std::uint32_t modulus = 1U << 24U;
  // The first call turns the seed 327680 into 11837123 and gives about 0.7055. A seed below 2^24
  // fits a float exactly, so the quotient cannot round up to 1.
  random_seed_ = (random_seed_ * 16598013U + 12820163U) % modulus;
  return static_cast<float>(random_seed_) / modulus;
}

void Platform::raise_error(ErrorCode code) {
  if (!error_pending()) {
    // A code of 0 would read as no error, so codes that are not positive become an illegal
    // function call.
    pending_error_ = code > 0 ? code : illegal_function_call;
    shared_.flags.event_pending = true;
  }
}

void Platform::check_events(Step step) {
  Flags& flags = shared_.flags;
  flags.event_pending = false;
  while (flags.pause_flags != 0 || flags.stop_request) {
    stop_if_requested();
    host_.sleep(paused_sleep);
  }
  if (error_pending()) {
    // Any answer but yes ends the program, including none. After a yes the error is cleared and
    // the operations work again.
    if (error_dialog(step) != Answer::yes) {
      request_end();
    }
    pending_error_ = no_error;
  }
}

void Platform::end_program() {
  // Goes to the console directly, since print_text would print nothing while an error is pending.
  console_.keep_to_last_row();
  console_.print("Press any key to continue");
  // Keys typed before the prompt stood there were not meant for it.
  while (shared_.key_buffer.take()) {
    host_.sleep(yield);
  }
  do {
    host_.sleep(yield);
    stop_if_requested();
  } while (!shared_.key_buffer.take());
  request_end();
}

void Platform::critical_error_box(const char* caption, const char* text) {
  had_critical_error_ = true;
  if (host_.ask({caption, text, Buttons::ok}) == Answer::none) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
  request_end();
}

void Platform::stop_game_thread() {
  // Reports this thread as done before it waits. The wait ends only when stop_request is raised,
  // which request_end asks for through end_request.
  shared_.flags.done_flags |= game_thread_done;
  while (!shared_.flags.stop_request) {
    host_.sleep(ending_sleep);
  }
  throw GameThreadStopped{};
}

Answer Platform::error_dialog(Step step) {
  // Fixed arrays, so that the dialog needs no memory of its own. The longest message has 22
  // characters, and with a step of 11 characters the text takes 50 of the 64 bytes, final zero
  // included.
  std::array<char, 32> caption{};
  std::array<char, 64> text{};
  std::snprintf(caption.data(), caption.size(), "Unhandled Error #%d", pending_error_);
  std::snprintf(text.data(), text.size(), "Line:%d\n%s\nContinue?", step,
                error_message(pending_error_));
  return host_.ask({caption.data(), text.data(), Buttons::yes_no});
}

void Platform::blank_page() {
  console_.clear();
  // The centre of the page: 320, 200 in text mode and 320, 240 in graphics mode.
  graphics_cursor_ = {Page::width / 2.0F, static_cast<float>(shared_.screen_page.height()) / 2};
}

void Platform::stop_if_requested() {
  if (shared_.flags.stop_request) {
    stop_game_thread();
  }
}

void Platform::request_end() {
  shared_.flags.end_request = true;
  stop_game_thread();
}

}  // namespace platform
