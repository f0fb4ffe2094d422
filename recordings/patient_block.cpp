/*
 * Turns a patient record into display texts and lays them out as tab-separated lines. Height and
 * weight follow the unit setting at the time of MakePatientBlock, not at the time of
 * PatientBlockText.
 */
#include "recordings/patient_block.h"

#include "platform/cp1252.h"
#include "platform/strings.h"
#include "res/ids.h"

namespace recordings {

PatientBlockValues MakePatientBlock(const PatientRecord& record) {
  const DisplayUnits units = ToDisplayUnits(record);
  PatientBlockValues v;
  v.id = std::to_string(record.id);
  v.name = record.Name();
  v.gender = platform::AppStrings().Get(record.gender == 0 ? res::str::kMale : res::str::kFemale);
  v.age = std::to_string(record.age);
  v.height = units.heightText;
  v.weight = units.weightText;
  return v;
}

std::string PatientBlockText(const PatientBlockValues& v) {
  std::string out;
  out += "PatId\tName\r\n";
  out += v.id + "\t" + v.name + "\r\n";
  out += "\r\n";
  out += "gender\tAge\tHeight\tWeight\r\n";
  out += v.gender + "\t" + v.age + "\t" + v.height + "\t" + v.weight + "\r\n";
  // Converted once after joining; tabs and line ends are ASCII and come through unchanged.
  return platform::Utf8ToCp1252(out);
}

}  // namespace recordings
