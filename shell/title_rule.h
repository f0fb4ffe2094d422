// The report title's length limit, applied when the title field is left.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::size_t kMaxTitleChars = 60;

// The first 60 characters of a longer title (UTF-8, counted in characters),
// or nothing when the title is within the limit.
std::optional<std::string> CutLongTitle(std::string_view title);

}  // namespace app
