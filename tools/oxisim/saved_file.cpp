#include "tools/oxisim/saved_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace oxisim {
namespace {

std::optional<SavedRecording> Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return std::nullopt;
}

}  // namespace

std::optional<SavedRecording> LoadSavedRecording(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path);
  std::uint8_t head[5];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head))
    return Fail(error, path + ": too short");
  const auto count =
      static_cast<std::int32_t>(std::uint32_t{head[1]} | std::uint32_t{head[2]} << 8 |
                                std::uint32_t{head[3]} << 16 | std::uint32_t{head[4]} << 24);
  if (count < 0 || static_cast<std::size_t>(count) > kMaxSavedSamples)
    return Fail(error, path + ": sample count " + std::to_string(count) + " out of range");
  SavedRecording rec;
  rec.id = head[0];
  std::vector<std::uint8_t> entries(static_cast<std::size_t>(count) * 11);
  if (!in.read(reinterpret_cast<char*>(entries.data()),
               static_cast<std::streamsize>(entries.size())))
    return Fail(error, path + ": ends inside the samples");
  rec.samples.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < rec.samples.size(); ++i) {
    const std::uint8_t* e = &entries[i * 11];
    Sample& s = rec.samples[i];
    s.id = e[0];
    s.year = 2000 + e[1];
    s.month = e[2];
    s.day = e[3];
    s.hour = e[4];
    s.minute = e[5];
    s.second = e[6];
    s.spo2 = e[7];
    s.pulse = e[8];
    s.value = static_cast<std::uint16_t>(e[9] | e[10] << 8);
  }
  return rec;
}

}  // namespace oxisim
