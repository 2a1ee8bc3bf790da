// How the game rounds its reals and compares its texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace platform {

// Ties go to the even neighbour: that is the default rounding mode, and nothing changes it.
inline std::int64_t round_to_integer(double real) { return std::llrint(real); }

// -1 for true and 0 for false. Truths are combined with &, so every comparison of a test is made.
using Truth = std::int32_t;

constexpr Truth truth(bool holds) { return holds ? -1 : 0; }

constexpr Truth strings_equal(std::string_view a, std::string_view b) { return truth(a == b); }

}  // namespace platform
