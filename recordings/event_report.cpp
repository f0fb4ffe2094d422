/*
 * Builds the report as one string in memory and writes it in a single step. Each event holds only
 * a sample index and a length, so its dates are looked up in g_samples; the results must therefore
 * still belong to the recording loaded there.
 */
#include "recordings/event_report.h"

#include "recordings/file_io.h"
#include "recordings/patient_block.h"
#include "recordings/text_format.h"

namespace recordings {

namespace {

constexpr const char* kEventHeader =
    "Start Date&Time\t\tEnd Date&Time\t\tKeep Count\tMax Value\tMin Value\r\n";

void AppendEvents(std::string& out, const EventSummary& summary) {
  out += kEventHeader;
  for (const EventSpan* e = summary.head; e != nullptr; e = e->next) {
    char times[kLineBufferSize];
    // Both times are built in one buffer, with p marking the end of the text so far.
    char* p = PutSampleTime(times, g_samples[e->first], '-');
    *p++ = '\t';
    // The end time is that of the last sample inside the event: first 100 and length 10 give
    // sample 109.
    p = PutSampleTime(p, g_samples[e->first + e->length - 1], '-');
    *p++ = '\t';
    out.append(times, static_cast<std::size_t>(p - times));
    out += std::to_string(e->length);
    out += "\t\t";
    out += std::to_string(e->maximum);
    out += "\t\t";
    out += std::to_string(e->minimum);
    out += "\r\n";
  }
}

}  // namespace

std::string EventReportText(const PatientRecord& patient, const AnalysisResults& results) {
  std::string out = PatientBlockText(MakePatientBlock(patient));
  out += "\r\n\r\n";
  out += "SpO2 Event\r\n";
  AppendEvents(out, results.spo2);
  out += "\r\n\r\n";
  out += "PR Event\r\n";
  AppendEvents(out, results.pulse);
  return out;
}

bool WriteEventReport(const std::string& path, const AnalysisResults& results) {
  return WriteNewFile(path, EventReportText(g_patient, results));
}

}  // namespace recordings
