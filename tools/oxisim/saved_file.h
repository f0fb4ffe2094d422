// Reads a saved recording file (".dat") so the simulator can serve it: the ID
// byte, a 32-bit little-endian count, 11-byte sample entries; the report
// title that follows is not needed here and is not read.
#pragma once

#include <optional>
#include <string>

#include "tools/oxisim/sample.h"

namespace oxisim {

struct SavedRecording {
  std::uint8_t id = 0;
  Samples samples;
};

inline constexpr std::size_t kMaxSavedSamples = 518400;

// Empty, with error filled in, when the file is missing, short, or holds a
// count outside 0 to 518,400.
std::optional<SavedRecording> LoadSavedRecording(const std::string& path,
                                                 std::string* error = nullptr);

}  // namespace oxisim
