// The runtime errors that a statement can raise, and the words for them.
#pragma once

#include <cstdint>

namespace platform {

using ErrorCode = std::int32_t;

inline constexpr ErrorCode no_error = 0;
inline constexpr ErrorCode return_without_call = 3;
inline constexpr ErrorCode illegal_function_call = 5;
inline constexpr ErrorCode subscript_out_of_range = 9;

constexpr const char* error_message(ErrorCode code) {
  switch (code) {
    case return_without_call:
      return "RETURN without GOSUB";
    case illegal_function_call:
      return "Illegal function call";
    case subscript_out_of_range:
      return "Subscript out of range";
    default:
      return "Unprintable error";
  }
}

}  // namespace platform
