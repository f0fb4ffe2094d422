// The process-wide recording model: the per-ID store a download fills, the
// current recording every view, export and analysis reads, the current
// patient record and the values kept beside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace recordings {

// One sample, one second of a recording; the packed layout is the saved
// file's and the download's.
struct SampleRecord {
  std::uint8_t id;    // user ID 1..127
  std::uint8_t year;  // year minus 2000
  std::uint8_t month;
  std::uint8_t day;
  std::uint8_t hour;
  std::uint8_t minute;
  std::uint8_t second;
  std::uint8_t spo2;            // percent
  std::uint8_t pulse;           // beats per minute
  std::uint8_t unused;          // always 0
  std::uint8_t deviceValue[2];  // 9-bit device value, little-endian

  std::uint16_t DeviceValue() const { return platform::LoadLe16(deviceValue); }
  void SetDeviceValue(std::uint16_t v) { platform::StoreLe16(deviceValue, v); }
};
static_assert(sizeof(SampleRecord) == 12);

// The patient information of one ID, laid out as one record of the patient file.
//
// The texts are kept as the file keeps them: Windows-1252, up to the field's
// first zero byte or its whole width. Everything but the file code takes and
// gives them as UTF-8 through the accessors and leaves the arrays alone; a
// setter zero-fills its field and stores as many whole characters as the
// field holds, a character 1252 cannot hold as '?'.
struct PatientRecord {
  static constexpr std::size_t kNameChars = 30;

  std::string Name() const;
  void SetName(std::string_view utf8);
  std::string Text40() const;
  void SetText40(std::string_view utf8);
  std::string Text50a() const;
  void SetText50a(std::string_view utf8);
  std::string Text50b() const;
  void SetText50b(std::string_view utf8);
  std::string Text90() const;
  void SetText90(std::string_view utf8);

  // The longest start of `utf8` that the name field holds whole.
  static std::string NameFitting(std::string_view utf8);

  std::int32_t id;
  char name[kNameChars];
  char pad1[2];
  std::int32_t gender;  // 0 male, 1 female
  std::int32_t age;
  float height;  // in the unit named by unitFlag
  float weight;
  char text40[40];
  char text50a[50];
  char text50b[50];
  char text90[90];
  char pad2[2];
  std::int32_t unitFlag;  // 0 inch and pound, otherwise centimetre and kilogram
};
static_assert(sizeof(PatientRecord) == 288);
static_assert(offsetof(PatientRecord, gender) == 36);
static_assert(offsetof(PatientRecord, text40) == 52);
static_assert(offsetof(PatientRecord, unitFlag) == 284);

inline constexpr int kMaxSamples = 518400;  // 144 hours at one sample a second
inline constexpr int kIdSlots = 128;

struct IdInfoEntry {
  std::int32_t infoSaved;  // 1 once the ID's record went to the patient file
};

// The per-ID store. Each buffer is reserved at full capacity when its first
// sample arrives; pages are committed only as samples are written.
extern std::unique_ptr<SampleRecord[]> g_idSamples[kIdSlots];
extern std::int32_t g_idSampleCount[kIdSlots];

extern SampleRecord g_samples[kMaxSamples];  // the current recording
extern std::int32_t g_sampleCount;
extern PatientRecord g_patient;  // g_patient.id is the current ID
extern IdInfoEntry g_idInfoEntry[kIdSlots];
extern std::string g_reportTitle;   // "Report Title" at start, never reset
extern std::int32_t g_curPage;      // page the active view shows
extern std::int32_t g_deviceModel;  // model code of the device
extern std::int32_t g_linkMode;     // 1 serial link, 0 Bluetooth

// The current recording as every reader takes it: the first g_sampleCount
// samples of g_samples, the count held within 0..kMaxSamples.
std::span<const SampleRecord> CurrentRecording();

// The user ID the current recording belongs to: its first sample's, or the
// current patient record's when the recording holds no sample (whatever
// g_samples[0] still holds then belongs to a recording shown before).
int CurrentRecordingId();

// Clears the current recording, the patient record, the per-ID store (freeing
// its buffers), the saved flags and the page. The title, the device values and
// the link mode stay.
void ResetRecordingModel();

// Makes downloaded ID `id` (1..128) the current recording; models 1, 3, 4 and
// 11 deliver newest first, so their samples are turned round. An ID outside
// 1..128 is refused and changes nothing.
void MakeIdCurrent(int id);

// Appends one decoded sample to its ID's buffer, allocating the buffer with
// the first sample. Returns false (and stores nothing) for ID 0 or above 128,
// when the ID already holds the most samples a recording can have, or when
// the buffer cannot be allocated.
bool AppendIdSample(const SampleRecord& sample);

struct DisplayUnits {
  float height;
  double weight;
  bool metric;
  std::string heightText;  // "%.0f cm" or "%.0f in"
  std::string weightText;  // "%.0f kg" or "%.0f lb"
};

// Height and weight of `record` in the unit system the settings choose now.
DisplayUnits ToDisplayUnits(const PatientRecord& record);

// True for an ID that indexes the per-ID tables and the patient file.
inline bool IsValidId(int id) { return id >= 1 && id <= kIdSlots; }

}  // namespace recordings
