// The text event report (".txt"): the patient block, then the desaturation
// events and the pulse-rate events, one line an event, in Windows-1252 with
// CR LF line ends.
#pragma once

#include <string>

#include "recordings/analysis.h"
#include "recordings/model.h"

namespace recordings {

// The whole report for the events in `results`; the dates and times come
// from the current recording.
std::string EventReportText(const PatientRecord& patient, const AnalysisResults& results);

// Writes the report for the current patient to `path`. False after message
// 170 (cannot create) or a write error.
bool WriteEventReport(const std::string& path, const AnalysisResults& results);

}  // namespace recordings
