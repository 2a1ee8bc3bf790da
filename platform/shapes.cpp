#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arithmetic.h"

namespace platform {
namespace {

int nearest(double real) { return static_cast<int>(round_to_integer(real)); }

Pixel nearest(Point point) { return {nearest(point.x), nearest(point.y)}; }

void paint_in_each_quadrant(Page& page, Pixel centre, Pixel offset, Colour colour) {
  page.set({centre.x + offset.x, centre.y + offset.y}, colour);
  page.set({centre.x - offset.x, centre.y + offset.y}, colour);
  page.set({centre.x - offset.x, centre.y - offset.y}, colour);
  page.set({centre.x + offset.x, centre.y - offset.y}, colour);
}

}  // namespace

void paint_line(Page& page, Point from, Point to, Colour colour) {
  const Pixel first = nearest(from);
  const Pixel last = nearest(to);
  const int steps = std::max({std::abs(last.x - first.x), std::abs(last.y - first.y), 1});
  for (int step = 0; step <= steps; ++step) {
    // Dividing last keeps an exact half exact, so a line has the same pixels from either end.
    const auto along = [&](double start, double end) {
      return nearest(start + (end - start) * step / steps);
    };
    page.set({along(first.x, last.x), along(first.y, last.y)}, colour);
  }
}

void paint_box(Page& page, Point corner, Point opposite, Colour colour) {
  const Pixel a = nearest(corner);
  const Pixel b = nearest(opposite);
  page.fill({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
            colour);
}

// Follows one eighth of the circle from the axis towards the diagonal, and mirrors it. It stops as
// soon as the eighth touches its mirror image: the knight's head and shield rely on that.
void paint_circle(Page& page, Point centre, float radius, Colour colour) {
  const Pixel middle = nearest(centre);
  const double whole_radius = nearest(radius);
  for (int rise = 0;; ++rise) {
    const int reach = nearest(std::sqrt((whole_radius - rise) * (whole_radius + rise)));
    paint_in_each_quadrant(page, middle, {reach, rise}, colour);
    paint_in_each_quadrant(page, middle, {rise, reach}, colour);
    if (reach - rise <= 1) {
      return;
    }
  }
}

}  // namespace platform
