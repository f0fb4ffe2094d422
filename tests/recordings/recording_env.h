// What every recordings test needs: an empty model, a folder of its own as
// the current directory (the settings file lives there) and recorded messages.
#pragma once

#include <cstring>
#include <vector>

#include "platform/messages.h"
#include "recordings/model.h"
#include "tests/support/made_up_recording.h"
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
  MakeCurrent(samples);
}

// One sample of 14 May 2009 at 13:05:<second>, with the given values.
inline recordings::SampleRecord MaySample(int id, int second, int spo2, int pulse) {
  return SampleAt(id, {2009, 5, 14, 13, 5, second}, spo2, pulse);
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
  recordings::g_patient = MadeUpPatient{.id = id, .name = name}.Record();
}

}  // namespace testsupport
