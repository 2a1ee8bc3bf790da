// What the step frame, a whole move and a present cost, each beside what it is to be held against.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "move.h"
#include "set_up.h"
#include "victory.h"
#include "window.h"

namespace {

using platform::Colour;
using platform::LineForm;
using platform::Page;
using platform::Point;

// A game that is set up, on a desktop that never waits and closes its window at the end prompt.
struct Scene : platform::Host {
  Scene() {
    shared.screen_page.switch_to_graphics_mode();
    set_up_armies(game);
  }

  // Returns at once, so no waiting enters a measurement. Nothing in Scene clears the flag again,
  // so one sleep marks the scene as stopped for good.
  void sleep(std::chrono::milliseconds /*duration*/) override { shared.flags.stop_request = true; }
  platform::Answer ask(const platform::Question& /*question*/) override { return {}; }

  // GREEN's fifth knight to cell 1: 395 passes.
  void longest_walk() {
    // The knight is put back at the start on each call, so that repeated walks on one scene cover
    // the same way.
    state.knight_x[10] = 600;
    state.knight_y[10] = 210;
    game.frame.push_return_point(game::green_move.front().return_point);
    walk_to_cell(game, game::green_move.front().walk);
  }

  // The order matters: members are built from top to bottom, platform takes shared, and game takes
  // platform and state.
  platform::Shared shared;
  platform::Platform platform{shared, *this};
  game::State state;
  game::Game game{platform, state};
};

void walk_through_the_frame(benchmark::State& timer) {
  Scene scene;
  for ([[maybe_unused]] auto iteration : timer) {
    scene.longest_walk();
  }
}
BENCHMARK(walk_through_the_frame)->Unit(benchmark::kMillisecond);

// Makes five passes of eight drawing calls. The lines repeat unchanged, while the body's circle
// grows from radius 1 to 5 and the weapons' from 0 to 4.
void paint_figure(platform::Platform& platform, Point at, Colour body, Colour weapons) {
  const auto line = [&](Point from, Point to, Colour colour) {
    platform.draw_line(at + from, at + to, colour, LineForm::line);
  };
  for (int pass = 1; pass <= 5; ++pass) {
    platform.draw_circle(at + Point{5, 5}, static_cast<float>(pass), body);
    line({5, 0}, {5, 20}, body);
    line({0, 17}, {5, 13}, body);
    line({10, 17}, {5, 13}, body);
    line({0, 25}, {5, 20}, body);
    line({10, 25}, {5, 20}, body);
    line({0, 19}, {0, 10}, weapons);
    platform.draw_circle(at + Point{10, 15}, static_cast<float>(pass - 1), weapons);
  }
}

void walk_drawn_directly(benchmark::State& timer) {
  Scene scene;
  for ([[maybe_unused]] auto iteration : timer) {
    // x falls from 600 to 205, which gives 395 passes. y gains 1 in the first 80 of them, from 210
    // to 290, and then stays level.
    for (Point at{600, 210}; at.x > 205;) {
      // Black wipes the figure at its old place before the next is painted, so a pass makes 2 * 40
      // = 80 drawing calls and the walk 31,600.
      paint_figure(scene.platform, at, Colour::black, Colour::black);
      at = at + Point{-1, at.y < 290 ? 1.0F : 0.0F};
      paint_figure(scene.platform, at, Colour::green, Colour::white);
    }
  }
}
BENCHMARK(walk_drawn_directly)->Unit(benchmark::kMillisecond);

// To be held against one 16 ms pass of the window loop.
void longest_walk_and_red_march(benchmark::State& timer) {
  for ([[maybe_unused]] auto iteration : timer) {
    // Each iteration needs a fresh scene, because sleep leaves stop_request set. Building it is
    // kept off the clock.
    timer.PauseTiming();
    Scene scene;
    timer.ResumeTiming();
    scene.longest_walk();
    try {
      celebrate(scene.game, game::red_victory);
    } catch (const platform::GameThreadStopped&) {
      // The end prompt was reached.
    }
  }
}
BENCHMARK(longest_walk_and_red_march)->Unit(benchmark::kMillisecond);

void present_page(benchmark::State& timer) {
  const Scene scene;
  // A 32-bit surface in plain memory takes the window's place, so that only painting the page is
  // timed.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurface(SDL_SWSURFACE, Page::width, Page::graphics_mode_height, 32, 0xFF0000,
                           0x00FF00, 0x0000FF, 0),
      SDL_FreeSurface);
  for ([[maybe_unused]] auto iteration : timer) {
    desktop::paint_page(scene.shared.screen_page, *surface);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(present_page)->Unit(benchmark::kMicrosecond);

void plain_palette_loop(benchmark::State& timer) {
  std::vector<std::uint8_t> indices(std::size_t{Page::width} * Page::graphics_mode_height);
  std::vector<std::uint32_t> pixels(indices.size());
  // Lets both buffers' addresses escape, so the compiler must assume that ClobberMemory reads the
  // pixels and may change the zeroed indices. Otherwise it could drop the loop.
  benchmark::DoNotOptimize(indices.data());
  benchmark::DoNotOptimize(pixels.data());
  for ([[maybe_unused]] auto iteration : timer) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
      pixels[i] = platform::palette[indices[i]];
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plain_palette_loop)->Unit(benchmark::kMicrosecond);

}  // namespace
