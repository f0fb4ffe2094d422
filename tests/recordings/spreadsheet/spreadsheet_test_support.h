// Shared by the spreadsheet tests: a progress dialog that records its calls
// into a log, and the recording the tests export.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "recordings/model.h"
#include "recordings/spreadsheet/spreadsheet_progress.h"

namespace spreadsheet_test {

class RecordingProgress : public recordings::SpreadsheetProgress {
 public:
  explicit RecordingProgress(std::vector<std::string>& log) : log_(log) {}
  void Open() override { log_.push_back("progress Open"); }
  void SetRange32(int lower, int upper) override {
    log_.push_back("progress SetRange32 " + std::to_string(lower) + " " + std::to_string(upper));
  }
  void SetStep(int step) override { log_.push_back("progress SetStep " + std::to_string(step)); }
  void SetPos(int position) override {
    log_.push_back("progress SetPos " + std::to_string(position));
  }
  void Show() override { log_.push_back("progress Show"); }
  void StepIt() override { ++steps; }  // counted, not logged: one per sample
  void Close() override { log_.push_back("progress Close"); }

  int steps = 0;

 private:
  std::vector<std::string>& log_;
};

// Sample k of a made-up recording whose fields run through their ranges, so
// dates and times need and lack padding in turn.
inline recordings::SampleRecord MakeSample(int k) {
  recordings::SampleRecord s{};
  s.id = 7;
  s.year = static_cast<std::uint8_t>((k / 7) % 30);
  s.month = static_cast<std::uint8_t>(1 + k % 12);
  s.day = static_cast<std::uint8_t>(1 + k % 28);
  s.hour = static_cast<std::uint8_t>(k % 24);
  s.minute = static_cast<std::uint8_t>((k / 24) % 60);
  s.second = static_cast<std::uint8_t>(k % 60);
  s.spo2 = static_cast<std::uint8_t>(70 + k % 31);
  s.pulse = static_cast<std::uint8_t>(30 + k % 226);
  return s;
}

inline void FillCurrentRecording(int count) {
  recordings::g_sampleCount = count;
  for (int k = 0; k < count; ++k) recordings::g_samples[k] = MakeSample(k);
}

// ID 7, "Zoë" in Windows-1252, female, 63, 178 cm, 68 kg (with UnitSetup=1).
inline recordings::PatientRecord MakePatient() {
  recordings::PatientRecord p{};
  p.id = 7;
  std::strcpy(p.name, "Zo\xEB");
  p.gender = 1;
  p.age = 63;
  p.height = 178;
  p.weight = 68;
  p.unitFlag = 1;
  return p;
}

}  // namespace spreadsheet_test
