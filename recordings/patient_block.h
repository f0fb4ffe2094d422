// The patient block that heads the text files and the spreadsheet: the
// patient's ID, name, gender, age, height and weight as texts.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

// Texts in UTF-8; the text files turn them into Windows-1252 as they write
// them, the spreadsheet takes them as they are.
struct PatientBlockValues {
  std::string id;      // "%d"
  std::string name;    // up to the field's terminating zero
  std::string gender;  // string 186 "male" for 0, string 185 "female" otherwise
  std::string age;     // "%d"
  std::string height;  // through ToDisplayUnits: "%.0f cm" or "%.0f in"
  std::string weight;  // "%.0f kg" or "%.0f lb"
};

PatientBlockValues MakePatientBlock(const PatientRecord& record);

// The five lines, each ending in CR LF, in Windows-1252 as the text files
// hold them.
std::string PatientBlockText(const PatientBlockValues& values);

}  // namespace recordings
