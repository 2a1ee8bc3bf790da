// The step frame: every statement of the game runs through it, under a step number, and is
// followed by the step check, where a pause, a stop or a runtime error takes effect.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "arithmetic.h"
#include "platform.h"
#include "return_stack.h"
#include "state.h"

namespace game {

using platform::Colour;
using platform::Point;
using platform::Step;

// Consecutive steps, handed out in order from the first one on. The close of a counted loop has a
// number too, though no check, which is why the tables of steps skip one after each loop.
struct StepRun {
  Step upcoming;

  constexpr Step next() { return upcoming++; }
};

class Frame {
 public:
  explicit Frame(platform::Platform& platform) : platform_(platform), return_stack_(platform) {}

  // Statements. Each is checked once, when it is done.

  template <typename Statement>
  void run(Step step, Statement statement) {
    statement();
    check(step);
  }

  template <typename Variable, typename Value>
  void assign(Step step, Variable& variable, const Value& value) {
    run(step, [&] { variable = value; });
  }

  void draw_line(Step step, Point from, Point to, Colour colour) {
    run(step, [&] { platform_.draw_line(from, to, colour, platform::LineForm::line); });
  }

  void draw_box(Step step, Point from, Point to, Colour colour) {
    run(step, [&] { platform_.draw_line(from, to, colour, platform::LineForm::filled_box); });
  }

  void draw_circle(Step step, Point centre, float radius, Colour colour) {
    run(step, [&] { platform_.draw_circle(centre, radius, colour); });
  }

  // Two statements under one step: the cursor is placed, then the text is printed as a line.
  void print_at(Step step, platform::TextPosition position, std::string_view text);

  // Tables. A bad index raises an error: a read then gives element 0, and a store is skipped.

  template <typename Element>
  const Element& read(const Table<Element>& table, float index) {
    return table[subscript(table, index)];
  }

  template <typename Element, typename Value>
  void store(Step step, Table<Element>& table, float index, const Value& value) {
    change(step, table, index, [&](Element& element) { element = value; });
  }

  void add(Step step, Table<float>& table, float index, float amount) {
    change(step, table, index, [&](float& element) { element += amount; });
  }

  // Control.

  // A place that control reaches: the target of a jump, a call or a return, or the top of a loop.
  void label(Step step) { check(step); }

  // Whether a conditional step takes its then-part; only then is it checked. A test that raised an
  // error counts as true, so that the error is reported at once.
  bool takes(Step step, bool test) {
    if (!test && !platform_.error_pending()) {
      return false;
    }
    check(step);
    return true;
  }

  // The test at the end of a loop, under the same rule.
  bool loop_ends(Step step, bool test) { return takes(step, test); }

  // A counted loop, checked at the start of each pass. It leaves its variable at last + 1.
  template <typename Body>
  void count(Step step, float& variable, float first, float last, Body body) {
    variable = first;
    while (variable <= last) {
      check(step);
      body();
      variable += 1;
    }
  }

  // The first half of a call: the caller then enters the subroutine.
  void push_return_point(ReturnPoint point) { return_stack_.push(point); }

  // Where the latest call is to go on. Without a call it reports an error and gives nothing, and
  // control then falls through to the next step.
  std::optional<ReturnPoint> return_from(Step step);

 private:
  void check(Step step) {
    if (platform_.event_pending()) [[unlikely]] {
      platform_.check_events(step);
    }
  }

  template <typename Element>
  std::uint32_t subscript(const Table<Element>& table, float index) {
    return platform_.check_subscript(static_cast<std::uint32_t>(platform::round_to_integer(index)),
                                     static_cast<std::uint32_t>(table.size()));
  }

  template <typename Element, typename Change>
  void change(Step step, Table<Element>& table, float index, Change apply) {
    Element& element = table[subscript(table, index)];
    if (!platform_.error_pending()) {
      apply(element);
    }
    check(step);
  }

  platform::Platform& platform_;
  ReturnStack return_stack_;
};

}  // namespace game
