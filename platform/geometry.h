// Places on the screen, with the origin at the top left and y growing downwards.
#pragma once

namespace platform {

// A place as the game gives it; drawing takes the nearest pixel.
struct Point {
  float x = 0;
  float y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Pixel {
  int x = 0;
  int y = 0;
};

// All four edges belong to the rectangle.
struct Rectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr bool contains(Pixel pixel) const {
    return left <= pixel.x && pixel.x <= right && top <= pixel.y && pixel.y <= bottom;
  }
};

}  // namespace platform
