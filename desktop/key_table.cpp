// The two builds of SDL 1.2 agree on `unicode` only for plain and shifted characters. Everything
// else is therefore decided by the key's symbol.
#include "key_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace desktop {
namespace {

using platform::Key;

constexpr Key character(int code) { return {static_cast<std::uint8_t>(code), 0}; }

constexpr Key scan_code(int code) { return {0, static_cast<std::uint8_t>(code)}; }

struct FixedKey {
  SDLKey symbol;
  Key key;
};

// The same on every layout. Keypad digits stand here with what they give when they give no digit.
constexpr auto fixed_keys = std::to_array<FixedKey>({
    {SDLK_BACKSPACE, character(8)},
    {SDLK_TAB, character(9)},
    {SDLK_RETURN, character(13)},
    {SDLK_ESCAPE, character(27)},
    {SDLK_KP_ENTER, character(13)},
    {SDLK_KP_DIVIDE, character('/')},
    {SDLK_KP_MULTIPLY, character('*')},
    {SDLK_KP_MINUS, character('-')},
    {SDLK_KP_PLUS, character('+')},
    {SDLK_KP_EQUALS, character('=')},
    {SDLK_F1, scan_code(59)},
    {SDLK_F2, scan_code(60)},
    {SDLK_F3, scan_code(61)},
    {SDLK_F4, scan_code(62)},
    {SDLK_F5, scan_code(63)},
    {SDLK_F6, scan_code(64)},
    {SDLK_F7, scan_code(65)},
    {SDLK_F8, scan_code(66)},
    {SDLK_F9, scan_code(67)},
    {SDLK_F10, scan_code(68)},
    {SDLK_F11, scan_code(133)},
    {SDLK_F12, scan_code(134)},
    {SDLK_HOME, scan_code(71)},
    {SDLK_UP, scan_code(72)},
    {SDLK_PAGEUP, scan_code(73)},
    {SDLK_LEFT, left_key},
    {SDLK_RIGHT, right_key},
    {SDLK_END, scan_code(79)},
    {SDLK_DOWN, scan_code(80)},
    {SDLK_PAGEDOWN, scan_code(81)},
    {SDLK_INSERT, scan_code(82)},
    {SDLK_DELETE, scan_code(83)},
    {SDLK_KP7, scan_code(71)},
    {SDLK_KP8, scan_code(72)},
    {SDLK_KP9, scan_code(73)},
    {SDLK_KP4, left_key},
    {SDLK_KP5, scan_code(76)},
    {SDLK_KP6, right_key},
    {SDLK_KP1, scan_code(79)},
    {SDLK_KP2, scan_code(80)},
    {SDLK_KP3, scan_code(81)},
    {SDLK_KP0, scan_code(82)},
    {SDLK_KP_PERIOD, scan_code(83)},
});

// With Alt, the scan codes count up along each row of keys.
struct AltRow {
  std::u16string_view symbols;
  int first_scan_code;
};

constexpr std::array<AltRow, 4> alt_rows{{
    {u"1234567890", 120},
    {u"qwertyuiop", 16},
    {u"asdfghjkl", 30},
    {u"zxcvbnm", 44},
}};

// The codes 128 to 255; below them it is ASCII.
constexpr std::u16string_view code_page_437 =
    u"ÇüéâäàåçêëèïîìÄÅ"
    u"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩"
    u"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(code_page_437.size() == 128);

std::optional<Key> from_unicode(int unicode) {
  if (0 < unicode && unicode < 128) {
    return character(unicode);
  }
  const std::size_t index = code_page_437.find(static_cast<char16_t>(unicode));
  if (index == std::u16string_view::npos) {
    return std::nullopt;
  }
  return character(128 + static_cast<int>(index));
}

// The symbol of a key that bears a Latin-1 character is that character.
std::optional<Key> from_symbol(SDLKey symbol) {
  return SDLK_SPACE <= symbol && symbol <= SDLK_WORLD_95 ? from_unicode(symbol) : std::nullopt;
}

std::optional<Key> with_alt(SDLKey symbol) {
  for (const AltRow& row : alt_rows) {
    const std::size_t index = row.symbols.find(static_cast<char16_t>(symbol));
    if (index != std::u16string_view::npos) {
      return scan_code(row.first_scan_code + static_cast<int>(index));
    }
  }
  return from_symbol(symbol);
}

std::optional<Key> with_ctrl(SDLKey symbol) {
  if (SDLK_a <= symbol && symbol <= SDLK_z) {
    return character(symbol - SDLK_a + 1);
  }
  if (symbol == SDLK_2) {
    return scan_code(3);
  }
  if (symbol == SDLK_6) {
    return character(30);
  }
  return SDLK_0 <= symbol && symbol <= SDLK_9 ? std::nullopt : from_symbol(symbol);
}

}  // namespace

std::optional<Key> key_of(const SDL_keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  // The character tells that Num Lock is on. KMOD_NUM cannot be trusted: it ends up inverted when
  // Num Lock is pressed just as the window gets the focus or the pointer.
  const bool follows_num_lock = is_keypad_digit(key.sym) || key.sym == SDLK_KP_PERIOD;
  if (follows_num_lock && key.unicode != 0 && !shift && !holds_ctrl(key) && !holds_alt(key)) {
    return from_unicode(key.unicode);
  }
  if (key.sym == SDLK_TAB && shift) {
    return shift_tab_key;
  }
  if (const auto* fixed = std::ranges::find(fixed_keys, key.sym, &FixedKey::symbol);
      fixed != fixed_keys.end()) {
    return fixed->key;
  }
  if (holds_alt(key)) {
    return with_alt(key.sym);
  }
  return holds_ctrl(key) ? with_ctrl(key.sym) : from_unicode(key.unicode);
}

}  // namespace desktop
