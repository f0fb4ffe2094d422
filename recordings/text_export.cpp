/*
 * Builds the complete text export as one string in memory, then passes it to WriteNewFile in a
 * single call. Each sample line is assembled in a stack buffer with the number writers of
 * text_format and appended whole.
 */
#include "recordings/text_export.h"

#include <algorithm>

#include "recordings/file_io.h"
#include "recordings/patient_block.h"
#include "recordings/text_format.h"

namespace recordings {

namespace {
// "2009/05/14 13:05:09\t\t\t97\t\t72\r\n" is 31 bytes; most lines are that long.
constexpr std::size_t kTypicalSampleLine = 31;
}  // namespace

std::string SampleTextFile(const PatientRecord& patient, std::span<const SampleRecord> samples) {
  std::string out = PatientBlockText(MakePatientBlock(patient));
  // The 64 spare bytes cover the 27 of the blank lines and the heading.
  out.reserve(out.size() + 64 + samples.size() * kTypicalSampleLine);
  out += "\r\n\r\n";
  out += "Date&Time\t\t\t\tSpO2\t\tPR\r\n";
  char line[kLineBufferSize];
  for (const SampleRecord& r : samples) {
    char* p = PutSampleTime(line, r, ' ');
    *p++ = '\t';
    *p++ = '\t';
    *p++ = '\t';
    // Width 0 means no padding: 7 is written as "7" and 0 as "0".
    p = PutPadded(p, r.spo2, 0);
    *p++ = '\t';
    *p++ = '\t';
    p = PutPadded(p, r.pulse, 0);
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, static_cast<std::size_t>(p - line));
  }
  return out;
}

bool WriteSampleTextFile(const std::string& path) {
  return WriteNewFile(path, SampleTextFile(g_patient, CurrentRecording()));
}

}  // namespace recordings
