/*
 * Moves a recording between the model's globals and the bytes of a saved file. Saving encodes the
 * current samples and g_reportTitle into one string and writes it in one go. Loading runs in
 * stages: the whole file is read, parsed into a local SavedRecording, and copied into the globals
 * only after the parser returns Ok, so a damaged file leaves the model alone. The title's
 * variable-length prefix has its own writer and reader, which must agree on the marker values.
 */
#include "recordings/saved_file.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "recordings/file_io.h"
#include "res/ids.h"

namespace recordings {

namespace {

constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kLongMarker = 0xFFFF;
constexpr std::uint32_t kLongestTitle = 0xFFFFFFFEu;

// Lengths up to 254 take one byte, up to 0xFFFD three, and larger ones seven, because 0xFF, 0xFFFE
// and 0xFFFF are markers and cannot stand for themselves. So 254 becomes FE, 255 becomes FF FF 00,
// and 70000 becomes FF FF FF 70 11 01 00.
void PutTitleLength(std::string& out, std::uint32_t length) {
  if (length < 0xFF) {
    out += static_cast<char>(length);
    return;
  }
  out += '\xFF';
  if (length < kWideMarker) {
    platform::AppendLe16(out, static_cast<std::uint16_t>(length));
    return;
  }
  platform::AppendLe16(out, kLongMarker);
  platform::AppendLe32(out, length);
}

// One rung of the length ladder; the wide marker is reported, not followed.
SavedFileStatus ReadLength(platform::ByteReader& in, std::uint32_t& length, bool& wideMarker) {
  // When `wideMarker` comes back true, `length` has not been set and the caller must read a second
  // prefix. A longer form than needed is accepted: FF 05 00 also gives 5.
  wideMarker = false;
  std::uint8_t b;
  if (!in.U8(b)) return SavedFileStatus::Incomplete;
  if (b < 0xFF) {
    length = b;
    return SavedFileStatus::Ok;
  }
  std::uint16_t w;
  if (!in.U16(w)) return SavedFileStatus::Incomplete;
  if (w == kWideMarker) {
    wideMarker = true;
    return SavedFileStatus::Ok;
  }
  if (w < kWideMarker) {
    length = w;
    return SavedFileStatus::Ok;
  }
  if (!in.U32(length)) return SavedFileStatus::Incomplete;
  return length > kLongestTitle ? SavedFileStatus::BadTitle : SavedFileStatus::Ok;
}

// The title in Windows-1252 bytes.
SavedFileStatus ReadTitle(platform::ByteReader& in, std::string& title) {
  std::uint32_t length = 0;
  bool wide = false;
  if (const auto s = ReadLength(in, length, wide); s != SavedFileStatus::Ok) return s;
  std::string_view text;
  if (!wide) {
    if (!in.Take(length, text)) return SavedFileStatus::Incomplete;
    title.assign(text);
    return SavedFileStatus::Ok;
  }
  // The second prefix climbs the same ladder but counts UTF-16 units, not bytes. Another wide
  // marker here would leave no length to use, so it is refused.
  bool wideAgain = false;
  if (const auto s = ReadLength(in, length, wideAgain); s != SavedFileStatus::Ok) return s;
  if (wideAgain) return SavedFileStatus::BadTitle;
  // Halving what remains, rather than doubling `length`, cannot overflow even where size_t has 32
  // bits. With 7 bytes left, 3 units fit and 4 do not. This check also covers the Take below,
  // whose result is not looked at.
  if (in.Remaining() / 2 < length) return SavedFileStatus::Incomplete;
  in.Take(std::size_t{length} * 2, text);
  title = platform::Utf16LeToCp1252(text);
  return SavedFileStatus::Ok;
}

}  // namespace

std::string EncodeSavedRecording(std::uint8_t id, std::span<const SampleRecord> samples,
                                 const std::string& title) {
  std::string text = platform::Utf8ToCp1252(title);
  if (text.size() > kLongestTitle) text.resize(kLongestTitle);
  std::string out;
  // 5 is the ID and count; 7 is the longest prefix, 1 + 2 + 4 bytes.
  out.reserve(5 + samples.size() * kSavedSampleSize + 7 + text.size());
  out += static_cast<char>(id);
  platform::AppendLe32(out, static_cast<std::uint32_t>(samples.size()));
  for (const SampleRecord& r : samples) {
    // The first nine bytes go out just as they lie in memory, so the layout of SampleRecord is
    // part of the file format. The parser copies the same nine bytes back.
    out.append(reinterpret_cast<const char*>(&r), 9);
    out += static_cast<char>(r.deviceValue[0]);
    out += static_cast<char>(r.deviceValue[1]);
  }
  PutTitleLength(out, static_cast<std::uint32_t>(text.size()));
  out += text;
  return out;
}

SavedFileStatus ParseSavedRecording(std::string_view bytes, SavedRecording& out) {
  platform::ByteReader in(bytes);
  std::uint32_t rawCount = 0;
  if (!in.U8(out.id) || !in.U32(rawCount)) return SavedFileStatus::Incomplete;
  // The count is judged as signed and before it is multiplied: FF FF FF FF becomes -1 and yields
  // BadCount, not Incomplete.
  const auto count = static_cast<std::int32_t>(rawCount);
  if (count < 0 || count > kMaxSamples) return SavedFileStatus::BadCount;
  std::string_view entries;
  if (!in.Take(static_cast<std::size_t>(count) * kSavedSampleSize, entries))
    return SavedFileStatus::Incomplete;
  std::string title;
  if (const auto s = ReadTitle(in, title); s != SavedFileStatus::Ok) return s;

  // The samples are built only after the title has parsed, but out.id is already set by then, even
  // when a later field fails.
  out.samples.assign(static_cast<std::size_t>(count), SampleRecord{});
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    const char* e = entries.data() + i * kSavedSampleSize;
    SampleRecord& r = out.samples[i];
    std::memcpy(&r, e, 9);
    r.deviceValue[0] = static_cast<std::uint8_t>(e[9]);
    r.deviceValue[1] = static_cast<std::uint8_t>(e[10]);
  }
  out.title = platform::Cp1252ToUtf8(title);
  return SavedFileStatus::Ok;
}

void ApplySavedRecording(const SavedRecording& file) {
  g_patient.id = file.id;
  // The limit holds for a SavedRecording from any source, not just the parser, and keeps the loop
  // inside g_samples.
  const int count = static_cast<int>(std::min<std::size_t>(file.samples.size(), kMaxSamples));
  g_sampleCount = count;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t unused = g_samples[i].unused;
    g_samples[i] = file.samples[static_cast<std::size_t>(i)];
    g_samples[i].unused = unused;
  }
  g_reportTitle = file.title;
}

bool WriteSavedRecording(const std::string& path) {
  const int id = CurrentRecordingId();
  const std::string bytes =
      EncodeSavedRecording(static_cast<std::uint8_t>(id), CurrentRecording(), g_reportTitle);
  if (!WriteNewFile(path, bytes)) return false;
  if (!IsValidId(id)) {
    platform::MessageBoxId(res::str::kPatientIdInvalid);
    return false;
  }
  return true;
}

bool ReadSavedRecording(const std::string& path) {
  const auto bytes = ReadRegularFile(path, kLargestSavedFile);
  if (!bytes) {
    platform::MessageBoxId(res::str::kCannotOpenFile);
    return false;
  }
  SavedRecording file;
  switch (ParseSavedRecording(*bytes, file)) {
    case SavedFileStatus::Ok: ApplySavedRecording(file); return true;
    case SavedFileStatus::BadCount: platform::MessageBoxId(res::str::kCannotOpenFile); return false;
    case SavedFileStatus::Incomplete:
      ShowFileError(path,
                    "the file is incomplete: it ends before the recording it holds, "
                    "so it was not opened");
      return false;
    case SavedFileStatus::BadTitle:
      ShowFileError(path,
                    "the report title in the file has an impossible length, "
                    "so it was not opened");
      return false;
  }
  return false;
}

}  // namespace recordings
