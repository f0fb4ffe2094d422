/*
 * Walks the filter from bar to bar and rewrites just the odd-numbered fields, counted from 0,
 * because those hold the patterns.
 */
#include "shell/file_filter.h"

#include <cctype>

namespace app {
namespace {

std::string CaseFreePattern(const std::string& pattern) {
  std::string out;
  int depth = 0;
  for (const char c : pattern) {
    if (c == '[') ++depth;
    if (c == ']' && depth > 0) --depth;
    // Bytes of 0x80 and above pass unchanged, so a UTF-8 name in a pattern is never split by
    // brackets.
    const auto u = static_cast<unsigned char>(c);
    if (depth == 0 && u < 0x80 && std::isalpha(u)) {
      out += '[';
      out += static_cast<char>(std::tolower(u));
      out += static_cast<char>(std::toupper(u));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string CaseFreeFilter(const std::string& filter) {
  std::string out;
  std::size_t start = 0;
  for (int field = 0;; ++field) {
    const std::size_t bar = filter.find('|', start);
    const std::string part =
        filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // Fields alternate: the text shown, then its patterns.
    out += field % 2 == 1 ? CaseFreePattern(part) : part;
    // The last field has no bar after it, so the result has as many bars as the input.
    if (bar == std::string::npos) return out;
    out += '|';
    start = bar + 1;
  }
}

}  // namespace app
