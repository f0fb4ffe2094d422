// What every recordings test needs: an empty model, a folder of its own as
// the current directory (the settings file lives there) and recorded messages.
#pragma once

#include <cstring>
#include <vector>

#include "platform/messages.h"
#include "recordings/model.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

class RecordingEnv {
 public:
  RecordingEnv() { Clear(); }
  ~RecordingEnv() { Clear(); }
  RecordingEnv(const RecordingEnv&) = delete;
  RecordingEnv& operator=(const RecordingEnv&) = delete;

  const TempDir& dir() const { return dir_; }
  std::vector<platform::MessageRequest>& shown() { return messages_.shown; }
  int& answer() { return messages_.answer; }  // the button every message answers with

 private:
  static void Clear() {
    recordings::ResetRecordingModel();
    recordings::g_reportTitle = "Report Title";
  }

  TempDir dir_;
  ScopedCwd cwd_{dir_.path()};
  platform::RecordingMessageSink messages_;
  platform::ScopedMessageSink sink_{messages_};
};

// Makes `samples` the current recording.
inline void SetRecording(const std::vector<recordings::SampleRecord>& samples) {
  recordings::g_sampleCount = static_cast<std::int32_t>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) recordings::g_samples[i] = samples[i];
}

// One sample of 14 May 2009 at 13:05:<second>, with the given values.
inline recordings::SampleRecord MaySample(int id, int second, int spo2, int pulse) {
  recordings::SampleRecord s{};
  s.id = static_cast<std::uint8_t>(id);
  s.year = 9;
  s.month = 5;
  s.day = 14;
  s.hour = 13;
  s.minute = 5;
  s.second = static_cast<std::uint8_t>(second);
  s.spo2 = static_cast<std::uint8_t>(spo2);
  s.pulse = static_cast<std::uint8_t>(pulse);
  return s;
}

inline std::string RecordBytes(const recordings::PatientRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Record `id` of the patient file at `path`; all zero when the file does not
// hold it whole.
inline recordings::PatientRecord StoredPatientRecord(const std::string& path, int id) {
  const std::string file = ReadFile(path);
  recordings::PatientRecord record{};
  const std::size_t at = static_cast<std::size_t>(id - 1) * sizeof record;
  if (file.size() >= at + sizeof record) std::memcpy(&record, file.data() + at, sizeof record);
  return record;
}

// A female patient of 40 years, 160 cm and 55 kg, entered metric.
inline void SetMetricPatient(int id, const char* name) {
  auto& p = recordings::g_patient;
  p = recordings::PatientRecord{};
  p.id = id;
  std::strncpy(p.name, name, sizeof p.name);
  p.gender = 1;
  p.age = 40;
  p.height = 160.0f;
  p.weight = 55.0f;
  p.unitFlag = 1;
}

}  // namespace testsupport
