#include "recordings/text_export.h"

#include <algorithm>

#include "recordings/file_io.h"
#include "recordings/patient_block.h"
#include "recordings/text_format.h"

namespace recordings {

namespace {
// "2009/05/14 13:05:09\t\t\t97\t\t72\r\n" and room for wider values.
constexpr std::size_t kLongestSampleLine = 40;
}  // namespace

std::string SampleTextFile(const PatientRecord& patient, std::span<const SampleRecord> samples) {
  std::string out = PatientBlockText(MakePatientBlock(patient));
  out.reserve(out.size() + 64 + samples.size() * kLongestSampleLine);
  out += "\r\n\r\n";
  out += "Date&Time\t\t\t\tSpO2\t\tPR\r\n";
  for (const SampleRecord& r : samples) {
    AppendSampleTime(out, r, ' ');
    out += "\t\t\t";
    AppendPadded(out, r.spo2, 0);
    out += "\t\t";
    AppendPadded(out, r.pulse, 0);
    out += "\r\n";
  }
  return out;
}

bool WriteSampleTextFile(const std::string& path) {
  const int count = std::clamp(g_sampleCount, 0, kMaxSamples);
  return WriteNewFile(path, SampleTextFile(g_patient, std::span<const SampleRecord>(
                                                          g_samples, static_cast<std::size_t>(count))));
}

}  // namespace recordings
