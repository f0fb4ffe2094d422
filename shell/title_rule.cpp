/*
 * Walks the UTF-8 bytes once, counting each byte that starts a character.
 */
#include "shell/title_rule.h"

namespace app {

std::optional<std::string> CutLongTitle(std::string_view title) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < title.size(); ++i) {
    if ((static_cast<unsigned char>(title[i]) & 0xC0) == 0x80) continue;  // continuation byte
    // Reached at the first byte of character 61, so the cut splits no character.
    if (chars == kMaxTitleChars) return std::string(title.substr(0, i));
    ++chars;
  }
  return std::nullopt;
}

}  // namespace app
