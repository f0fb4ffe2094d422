// The patient block that heads the text files and the spreadsheet: the
// patient's ID, name, gender, age, height and weight as texts.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

// Texts are single-byte Windows-1252, as the record holds them and as the
// text files are written; the spreadsheet converts them for its cells.
struct PatientBlockValues {
  std::string id;      // "%d"
  std::string name;    // up to the field's terminating zero
  std::string gender;  // string 186 "male" for 0, string 185 "female" otherwise
  std::string age;     // "%d"
  std::string height;  // through ToDisplayUnits: "%.0f cm" or "%.0f in"
  std::string weight;  // "%.0f kg" or "%.0f lb"
};

PatientBlockValues MakePatientBlock(const PatientRecord& record);

// The five lines, each ending in CR LF.
std::string PatientBlockText(const PatientBlockValues& values);

// A char field of a record as a string: up to its first zero byte or its width.
std::string FieldText(const char* field, std::size_t width);

}  // namespace recordings
