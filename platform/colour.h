// The sixteen colours that a pixel can have, and how each looks on the screen.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// An index into the palette.
enum class Colour : std::uint8_t {
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  light_grey,
  dark_grey,
  light_blue,
  light_green,
  light_cyan,
  light_red,
  light_magenta,
  yellow,
  white,
};

inline constexpr Colour foreground = Colour::white;
inline constexpr Colour background = Colour::black;

// As 0xRRGGBB, in the order of Colour.
inline constexpr std::array<std::uint32_t, 16> palette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace platform
