/*
 * Decodes escapes in a single pass; decoded bytes are not looked at again, so "%2541" gives "%41"
 * and not "A".
 */
#include "autorun/core/url_decode.h"

#include "autorun/core/hex_digit.h"

namespace autorun {

char HexPairToChar(char first, char second) {
  const int high = HexDigitValue(first);
  const int low = HexDigitValue(second);
  if (high < 0 || low < 0) return '\0';
  return static_cast<char>(high * 16 + low);
}

std::string UrlDecode(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // The count includes the "%" itself: "%4" has two bytes left, too few for the two reads
      // below.
      if (text.size() - i < 3) {
        result += '\0';
        break;
      }
      result += HexPairToChar(text[i + 1], text[i + 2]);
      i += 2;
    } else if (c == '+') {
      result += ' ';
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace autorun
