// The saved-file reader on any bytes: it either refuses them or gives a
// recording that, written again, reads back the same.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "recordings/saved_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace recordings;
  SavedRecording file;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (ParseSavedRecording(bytes, file) != SavedFileStatus::Ok) return 0;
  if (file.samples.size() > static_cast<std::size_t>(kMaxSamples)) __builtin_trap();
  ApplySavedRecording(file);

  SavedRecording again;
  const std::string rewritten = EncodeSavedRecording(file.id, file.samples, file.title);
  if (ParseSavedRecording(rewritten, again) != SavedFileStatus::Ok) __builtin_trap();
  const auto same = [](const SampleRecord& a, const SampleRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };
  if (again.id != file.id || again.title != file.title ||
      !std::equal(again.samples.begin(), again.samples.end(), file.samples.begin(),
                  file.samples.end(), same))
    __builtin_trap();
  return 0;
}
