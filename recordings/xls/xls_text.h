// Texts as an Excel 97-2003 file stores them: UTF-16 code units, written one
// byte each ("compressed") when every unit fits in a byte.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace xls {

// Decodes UTF-8 into `units` (replacing it); a malformed byte becomes U+FFFD.
// Returns true when some unit needs two bytes.
bool ToUtf16(std::string_view utf8, std::vector<std::uint16_t>& units);

// The length of `utf8` in UTF-16 code units.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace xls
