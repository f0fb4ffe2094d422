// The resource bundle's string file on any bytes: every text it gives has a
// number the table can hold, and the texts written back as a string file,
// with their escapes, read back the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::map<int, std::string> texts = platform::ParseStringFile(text);

  std::string again;
  for (const auto& [id, value] : texts) {
    if (id < 0 || id > 65535) __builtin_trap();
    again += std::to_string(id) + '\t';
    for (const char c : value) {
      if (c == '\n')
        again += "\\n";
      else if (c == '\t')
        again += "\\t";
      else if (c == '\\')
        again += "\\\\";
      else
        again += c;
    }
    // CR LF: a text may itself end in CR, which only the line's own CR protects.
    again += "\r\n";
  }
  if (platform::ParseStringFile(again) != texts) __builtin_trap();
  return 0;
}
