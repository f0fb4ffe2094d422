// Link decoding on any text. Decoding never makes a text longer, leaves a
// text without "%" and "+" as it is, and gives back any bytes written as
// "%" escapes in either case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "autorun/core/url_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string decoded = autorun::UrlDecode(text);
  if (decoded.size() > size) __builtin_trap();
  if (text.find_first_of("%+") == std::string_view::npos && decoded != text) __builtin_trap();

  static constexpr char kUpper[] = "0123456789ABCDEF";
  static constexpr char kLower[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(size * 3);
  for (std::size_t i = 0; i < size; ++i) {
    const char* digits = i % 2 == 0 ? kUpper : kLower;
    escaped += '%';
    escaped += digits[data[i] >> 4];
    escaped += digits[data[i] & 0x0F];
  }
  if (autorun::UrlDecode(escaped) != text) __builtin_trap();
  return 0;
}
