/*
 * Byte-wise text helpers. The searches that ignore case compare upper-cased copies; as only ASCII
 * letters change and the length stays, an index found in a copy is valid in the original text too.
 */
#include "autorun/core/text_search.h"

namespace autorun {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed, and Trim would cut
// UTF-8 letters off the ends.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string Trim(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  // For a text of blanks only, first has reached last, so the result is "".
  return std::string(text.substr(first, last - first));
}

std::string UpperAnsi(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

int PosFrom(std::string_view sub, std::string_view text, int from, bool ignoreCase) {
  if (sub.empty() || text.empty()) return 0;
  // Turns the 1-based position into an index; 0 and negative values also start at the beginning.
  // For "b" in "abcb" from 3, the search starts at index 2, finds index 3 and returns 4.
  const std::size_t start = from <= 1 ? 0 : static_cast<std::size_t>(from - 1);
  if (start >= text.size()) return 0;
  const std::string hay = ignoreCase ? UpperAnsi(text) : std::string(text);
  const std::string needle = ignoreCase ? UpperAnsi(sub) : std::string(sub);
  const std::size_t at = hay.find(needle, start);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int LastPos(std::string_view sub, std::string_view text, bool ignoreCase) {
  if (sub.empty() || text.empty()) return 0;
  const std::string hay = ignoreCase ? UpperAnsi(text) : std::string(text);
  const std::string needle = ignoreCase ? UpperAnsi(sub) : std::string(sub);
  const std::size_t at = hay.rfind(needle);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string ReplaceFirst(std::string_view text, std::string_view token,
                         std::string_view replacement) {
  std::string result(text);
  if (token.empty()) return result;
  const std::size_t at = result.find(token);
  // One pass only: a token inside the replacement is not replaced again.
  if (at != std::string::npos) result.replace(at, token.size(), replacement);
  return result;
}

}  // namespace autorun
