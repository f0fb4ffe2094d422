/*
 * Converts text by consuming it from the front: blanks, one sign, then a prefix that selects the
 * hexadecimal or the decimal parser. Both parsers add up in 64 bits and check the range after each
 * digit, so the sum itself cannot overflow. A stray character, even a trailing blank, makes the
 * result empty.
 */
#include "autorun/core/str_to_int.h"

#include "autorun/core/hex_digit.h"

namespace autorun {

namespace {

// Strips a "$", "x" or "0x" prefix; true when there was one.
bool TakeHexPrefix(std::string_view& text) {
  if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
    text.remove_prefix(1);
    return true;
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    return true;
  }
  return false;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  // A lone "$" or "0x" has nothing left here and is no number.
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  // The negative side reaches one further: "-2147483648" converts, "2147483648" does not.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (TakeHexPrefix(text)) {
    const auto bits = ParseHex(text);
    if (!bits) return std::nullopt;
    // Unsigned negation wraps instead of overflowing: "-$1" becomes 0xFFFFFFFF and so -1, while
    // "-$FFFFFFFF" becomes 1.
    const std::uint32_t magnitude = negative ? 0u - *bits : *bits;
    return static_cast<std::int32_t>(magnitude);
  }
  return ParseDecimal(text, negative);
}

}  // namespace autorun
