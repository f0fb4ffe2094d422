// The text export of the samples (".txt"): the patient block, two empty
// lines, a heading and one TAB-separated line a sample, in Windows-1252
// with CR LF line ends.
#pragma once

#include <span>
#include <string>

#include "recordings/model.h"

namespace recordings {

// The whole file for `patient` and `samples`.
std::string SampleTextFile(const PatientRecord& patient, std::span<const SampleRecord> samples);

// The ".txt" branch of the save command: writes the current recording to
// `path`. False after message 170 (cannot create) or a write error: the save
// command then ends.
bool WriteSampleTextFile(const std::string& path);

}  // namespace recordings
