// Single-byte Windows-1252 text at the file boundary; UTF-8 everywhere inside.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Each byte becomes its character; the five bytes that 1252 leaves undefined
// map to the C1 control of the same number, so every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters 1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);

// The characters of `utf8` that 1252 cannot hold (and malformed bytes, as
// U+FFFD), each once, in the order they first appear; "" when every
// character fits.
std::string CharactersNotIn1252(std::string_view utf8);

// UTF-16LE code units (two bytes each; an odd last byte is ignored) as 1252:
// characters 1252 cannot hold become '?', unpaired surrogates too.
std::string Utf16LeToCp1252(std::string_view bytes);

// The longest prefix of `utf8` that takes at most `maxBytes` bytes in 1252:
// a fixed-width field never ends in the middle of a character.
std::string Utf8PrefixFitting(std::string_view utf8, std::size_t maxBytes);

}  // namespace platform
