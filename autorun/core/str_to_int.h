// The string-to-integer conversion that "autorun.inf" values have always been
// read with: leading blanks, an optional sign, then decimal digits or a
// hexadecimal number introduced by "$", "x" or "0x"; nothing may follow.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace autorun {

// The value, or nothing when the whole text is not such a number or does not
// fit 32 bits. A hexadecimal number takes its 32 bits as they stand, so
// "$FFFFFFFF" is -1.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

}  // namespace autorun
