// The text of "autorun.inf" as the start menu reads it. Discs written for the
// old menu carry Windows-1252 text; newer ones may be saved as UTF-8, with or
// without a byte-order mark.
#pragma once

#include <string>
#include <string_view>

namespace autorun {

// The file's bytes as UTF-8: a leading UTF-8 byte-order mark is dropped;
// the rest stays as it is when it is valid UTF-8 and is read as
// Windows-1252 otherwise.
std::string SettingsText(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

}  // namespace autorun
