// The checks of the patient form's fields as one table, read by the form's
// own tests and by the dialog's window tests, so both hold the same rules.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "recordings/patient_form.h"

namespace testsupport {

// One field check: the field's text under a unit system, and what follows.
struct FieldCheckCase {
  const char* name;
  const char* windowName;  // the dialog's case of the same check; null: the form's alone
  recordings::PatientField field;
  int unitSetup;
  std::string text;
  int messageId;  // 0: none
  bool replace;
  std::string newText;
  bool refocus;

  // What the dialog's field holds once the check has run.
  std::string TextAfter() const { return replace ? newText : text; }
};
inline void PrintTo(const FieldCheckCase& c, std::ostream* os) { *os << c.name; }

inline std::vector<FieldCheckCase> FieldCheckCases() {
  using recordings::PatientField;
  const std::string k30(30, 'a');
  std::string e30;
  for (int i = 0; i < 30; ++i) e30 += "\xC3\xA9";
  return {
      {"Age40", nullptr, PatientField::Age, 1, "40", 0, false, "", false},
      {"Age200", "Age200Kept", PatientField::Age, 1, "200", 0, false, "", false},
      {"Age201", "Age201", PatientField::Age, 1, "201", 163, true, "0", true},
      {"AgeFourDigits", "AgeFourDigits", PatientField::Age, 1, "0040", 163, true, "0", true},
      {"AgeNegative", nullptr, PatientField::Age, 1, "-1", 163, true, "0", true},
      {"AgeEmptied", "AgeEmptied", PatientField::Age, 1, "", 0, true, "0", false},
      {"HeightImperial157", nullptr, PatientField::Height, 0, "157", 0, false, "", false},
      {"HeightImperial158", "Height158Imperial", PatientField::Height, 0, "158", 115, true, "0",
       true},
      {"HeightMetric158", "Height158Metric", PatientField::Height, 1, "158", 0, false, "", false},
      {"HeightMetric400", nullptr, PatientField::Height, 2, "400", 0, false, "", false},
      {"HeightMetric401", "Height401Metric", PatientField::Height, 1, "401", 210, true, "0", true},
      {"HeightFiveDigits", nullptr, PatientField::Height, 1, "00160", 210, true, "0", true},
      {"HeightEmptied", nullptr, PatientField::Height, 0, "", 0, true, "0", false},
      {"WeightMetric1000", nullptr, PatientField::Weight, 1, "1000", 0, false, "", false},
      {"WeightMetric1001", "Weight1001Metric", PatientField::Weight, 1, "1001", 162, true, "0",
       true},
      {"WeightImperial2203", "Weight2203Imperial", PatientField::Weight, 0, "2203", 0, false, "",
       false},
      {"WeightImperial2204", "Weight2204Imperial", PatientField::Weight, 0, "2204", 219, true, "0",
       true},
      {"WeightSixDigits", nullptr, PatientField::Weight, 0, "000055", 219, true, "0", true},
      {"Name30", nullptr, PatientField::Name, 1, k30, 0, false, "", false},
      {"Name31", "Name31CutTo30", PatientField::Name, 1, k30 + "b", 161, true, k30, true},
      {"Name31Accented", nullptr, PatientField::Name, 0, e30 + "\xC3\xA9", 161, true, e30, true},
      {"NameEmpty", nullptr, PatientField::Name, 1, "", 0, false, "", false},
  };
}

// The rows the dialog's window tests drive.
inline std::vector<FieldCheckCase> WindowFieldCheckCases() {
  std::vector<FieldCheckCase> rows;
  for (FieldCheckCase& c : FieldCheckCases())
    if (c.windowName) rows.push_back(std::move(c));
  return rows;
}

}  // namespace testsupport
