/*
 * Converts UTF-8 to UTF-16 units, or just counts them. Both go through one decoder that turns
 * malformed input into replacement characters, so the count matches the converted length for any
 * input. The conversion also reports whether some character lies above 0xFF.
 */
#include "recordings/xls/xls_text.h"

namespace xls {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i`, moving `i` past it.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t cp;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // The offending byte stays unread and starts the next code point: C3 41 gives a replacement,
    // then "A".
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as C0 80 for 0, and encoded surrogates.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return kReplacement;
  }
  return cp;
}

}  // namespace

bool ToUtf16(std::string_view utf8, std::vector<std::uint16_t>& units) {
  units.clear();
  bool wide = false;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 becomes D83D DE00.
      units.push_back(static_cast<std::uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<std::uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<std::uint16_t>(cp));
    }
    wide = wide || cp > 0xFF;
  }
  return wide;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size();) length += NextCodePoint(utf8, i) >= 0x10000 ? 2 : 1;
  return length;
}

}  // namespace xls
