// Text helpers of the start menu: trimming, 1-based searches and the
// replacement of one token, all on byte strings.
#pragma once

#include <string>
#include <string_view>

namespace autorun {

// Removes blanks and control characters (every byte up to the blank) at both
// ends, as the settings and links have always been trimmed.
std::string Trim(std::string_view text);

// Upper-cases the ASCII letters; other bytes (UTF-8 sequences) stay as they are.
std::string UpperAnsi(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The 1-based position of sub in text at or after position from (0 or 1:
// the whole text), counted from the start of the whole text; 0 when absent.
int PosFrom(std::string_view sub, std::string_view text, int from, bool ignoreCase);

// The 1-based position of the last occurrence of sub in text; 0 when absent
// or when either text is empty.
int LastPos(std::string_view sub, std::string_view text, bool ignoreCase);

// Replaces the first occurrence of token (case-sensitive) with replacement.
std::string ReplaceFirst(std::string_view text, std::string_view token,
                         std::string_view replacement);

}  // namespace autorun
