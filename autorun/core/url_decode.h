// Percent-decoding of the links that the page hands to the start menu.
#pragma once

#include <string>
#include <string_view>

namespace autorun {

// "%" and two hexadecimal digits give that byte, "+" gives a blank, every
// other byte stays. A "%" with fewer than two characters behind it gives the
// byte 0 and ends the decoding.
std::string UrlDecode(std::string_view text);

// first * 16 + second for two hexadecimal digits (either case); 0 when either
// is no hexadecimal digit.
char HexPairToChar(char first, char second);

}  // namespace autorun
