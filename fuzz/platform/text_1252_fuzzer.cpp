// Windows-1252 text on any bytes. Read as 1252, every byte comes back
// through UTF-8; read as UTF-8 that 1252 holds, every character comes back
// through 1252; a prefix cut for a fixed-width field fits the field and
// ends between characters; UTF-16 gives at most one byte a unit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "autorun/core/settings_text.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = Cp1252ToUtf8(bytes);
  if (!autorun::IsValidUtf8(utf8) || Utf8ToCp1252(utf8) != bytes ||
      !CharactersNotIn1252(utf8).empty())
    __builtin_trap();

  const std::string narrow = Utf8ToCp1252(bytes);
  if (narrow.size() > size) __builtin_trap();
  if (autorun::IsValidUtf8(bytes)) {
    const std::string missing = CharactersNotIn1252(bytes);
    if (!autorun::IsValidUtf8(missing)) __builtin_trap();
    if (missing.empty() && Cp1252ToUtf8(narrow) != bytes) __builtin_trap();
  }

  const std::size_t field = size == 0 ? 0 : data[0] % 64;
  const std::string prefix = Utf8PrefixFitting(bytes, field);
  if (!bytes.starts_with(prefix) || Utf8ToCp1252(prefix).size() > field) __builtin_trap();
  if (prefix.size() < size && Utf8ToCp1252(prefix).size() != field) __builtin_trap();
  if (autorun::IsValidUtf8(bytes) && !autorun::IsValidUtf8(prefix)) __builtin_trap();

  if (Utf16LeToCp1252(bytes).size() > size / 2) __builtin_trap();
  return 0;
}
