// The saved recording file (".dat"): the ID byte, an int32 sample count, 11
// bytes a sample and the report title as a length-prefixed string. All
// integers little-endian; no magic number, version or checksum.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordings/model.h"

namespace recordings {

inline constexpr std::size_t kSavedSampleSize = 11;  // SampleRecord bytes 0-8, 10, 11

// The largest file the format holds: the ID and count, the most samples a
// recording can hold and the longest title, which is the wide form (its
// markers, a seven-byte length and two bytes a unit). Bytes after the title
// are ignored, so a larger file holds nothing more and is not read.
inline constexpr std::uint64_t kLargestSavedFile =
    5 + std::uint64_t{kMaxSamples} * kSavedSampleSize + 3 + 7 + std::uint64_t{0xFFFFFFFEu} * 2;

// A file's content, read whole before any of it reaches the model.
struct SavedRecording {
  std::uint8_t id = 0;
  std::vector<SampleRecord> samples;  // byte 9 of each is 0 and is never applied
  std::string title;                  // UTF-8, as g_reportTitle holds it
};

enum class SavedFileStatus {
  Ok,
  Incomplete,  // the file ends before a field is complete
  BadCount,    // a sample count below 0 or above what a recording can hold
  BadTitle,    // a title length prefix that is not one
};

// The bytes of a file for `samples` under `id`. The title is written in
// Windows-1252 with the shortest length prefix that holds it.
std::string EncodeSavedRecording(std::uint8_t id, std::span<const SampleRecord> samples,
                                 const std::string& title);

// Parses a whole file. Titles are accepted in every prefix form: one byte,
// 0xFF + uint16, 0xFF 0xFFFF + uint32, and the wide form (0xFF 0xFFFE, then
// a count of UTF-16LE units), which is taken into Windows-1252. Bytes after
// the title are ignored. `out` is complete only when the result is Ok.
SavedFileStatus ParseSavedRecording(std::string_view bytes, SavedRecording& out);

// Makes the file's recording current: its ID becomes g_patient.id (the other
// patient fields stay), its samples fill g_samples from index 0 (byte 9 of
// each record stays as it was) and its title becomes g_reportTitle.
void ApplySavedRecording(const SavedRecording& file);

// The ".dat" branch of the save command: writes the current recording to
// `path`. True when the save command goes on to store the patient record:
// false after message 170 (cannot create), a write error, or message 169
// when the first sample's ID lies outside 1..128 (the file then stays).
bool WriteSavedRecording(const std::string& path);

// Reads `path` and, only when it was read whole and is sound, applies it.
// Message 156 when it cannot be opened, is not a regular file, is larger than
// kLargestSavedFile or holds an impossible sample count;
// a file error naming it when it is cut short or its title prefix is bad.
// The model changes only when this returns true.
bool ReadSavedRecording(const std::string& path);

}  // namespace recordings
