// How the dialogs read numbers out of their edit fields.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The data-exchange rule for an unsigned field: blanks around one decimal
// number that fits 32 bits; anything else is refused.
std::optional<unsigned> ParseUnsignedField(const std::string& text);

// The data-exchange rule for a signed field: blanks around one decimal
// number with an optional sign that fits an int; anything else is refused.
std::optional<int> ParseSignedField(const std::string& text);

// The lenient read of a field as a signed integer: leading blanks, an optional
// sign and the leading digits; an empty or non-numeric text reads as 0.
int ReadSignedField(const std::string& text);

// The framework's answer to a field that is not an unsigned number.
inline constexpr const char* kEnterPositiveInteger = "Enter a positive integer.";
// ... and to a field that is not a signed number.
inline constexpr const char* kEnterInteger = "Enter an integer.";

// The data exchange of one unsigned field into `value`: false, with the
// message above and `value` left alone, for a text that is no unsigned number.
bool ExchangeUnsignedField(const std::string& text, unsigned& value);

}  // namespace platform
