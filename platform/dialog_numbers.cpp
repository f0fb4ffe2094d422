/*
 * Turns the text of an edit field into a number in two ways. The strict parsers take the whole
 * text or refuse it with an empty optional; the lenient reader keeps whatever digits lead and has
 * no failure result. The signed parser deals with the sign itself and leaves the digits and
 * trailing blanks to the unsigned one, and the exchange function adds a message box to a refusal.
 */
#include "platform/dialog_numbers.h"

#include <cctype>
#include <climits>

#include "platform/messages.h"

namespace platform {

std::optional<unsigned> ParseUnsignedField(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const std::size_t start = i;
  unsigned long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    // Tested after each digit, so the value is at most UINT_MAX before the next multiplication and
    // the 64-bit sum cannot overflow: 4294967295 passes, 4294967296 is refused.
    if (value > UINT_MAX) return std::nullopt;
    ++i;
  }
  if (i == start) return std::nullopt;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i != text.size()) return std::nullopt;
  return static_cast<unsigned>(value);
}

std::optional<int> ParseSignedField(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // The digits must follow the sign directly; the rest is the unsigned rule.
  if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  const auto magnitude = ParseUnsignedField(text.substr(i));
  if (!magnitude) return std::nullopt;
  // Widened before negating, so "-2147483648" comes out as INT_MIN, while the same digits without
  // the minus fail the range test below.
  const long long value = negative ? -static_cast<long long>(*magnitude) : *magnitude;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

int ReadSignedField(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    // The cap is on the magnitude, so an overlong negative text ends at -2147483647, one above
    // INT_MIN.
    if (value > INT_MAX) value = INT_MAX;  // saturate rather than overflow
  }
  return static_cast<int>(negative ? -value : value);
}

bool ExchangeUnsignedField(const std::string& text, unsigned& value) {
  const auto parsed = ParseUnsignedField(text);
  if (!parsed) {
    platform::MessageBoxText(kEnterPositiveInteger);
    return false;
  }
  value = *parsed;
  return true;
}

}  // namespace platform
