// Shared by the spreadsheet tests: a progress dialog that records its calls
// into a log, and the recording the tests export.
#pragma once

#include <string>
#include <vector>

#include "recordings/model.h"
#include "recordings/spreadsheet/spreadsheet_progress.h"
#include "tests/support/made_up_recording.h"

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
inline const testsupport::MadeUpRecording kRecording{
    .id = 7,
    .timing = testsupport::Timing::kFieldsInTurn,
    .spo2 = {{70, 31}},
    .pulse = {{30, 226}},
};

inline recordings::SampleRecord MakeSample(int k) { return kRecording.Sample(k); }
inline void FillCurrentRecording(int count) { kRecording.MakeCurrent(count); }

// ID 7, "Zoë" in Windows-1252, female, 63, 178 cm, 68 kg (with UnitSetup=1).
inline recordings::PatientRecord MakePatient() {
  return testsupport::MadeUpPatient{
      .id = 7, .name = "Zo\xEB", .age = 63, .height = 178, .weight = 68}
      .Record();
}

}  // namespace spreadsheet_test
