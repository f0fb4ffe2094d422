#include "recordings/patient_form.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/dialog_numbers.h"
#include "platform/messages.h"
#include "recordings/patient_file.h"
#include "recordings/settings.h"
#include "res/ids.h"

namespace recordings {

namespace {

// A display value as the dialog shows it: printed without decimals (so
// rounded to the nearest whole number) and read back.
int WholeUnits(double value) {
  char buffer[64];  // "%.0f" of the largest value a float gives takes 39 digits
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  // Reading the printed text back gives the form exactly the number the user sees: 177.8 becomes
  // 178.
  return platform::ReadSignedField(buffer);
}

// The characters of a number field's text: its bytes but for UTF-8's
// continuation bytes (the controls give well-formed UTF-8).
std::size_t CharCount(const std::string& utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// One number field of the exchange: the framework's `refusal` and false
// when the field holds no number.
template <typename T>
bool TakeNumber(const std::optional<T>& parsed, const char* refusal, T& member) {
  if (!parsed) {
    platform::MessageBoxText(refusal);
    return false;
  }
  // The member changes only after a successful parse, so a refused text leaves the old value.
  member = *parsed;
  return true;
}

// A text passes when it has at most maxChars characters and a value from 0 to upper inclusive;
// otherwise messageId is shown.
struct NumberRule {
  std::size_t maxChars;
  int upper;
  int messageId;
};

NumberRule RuleFor(PatientField field, bool metric) {
  if (field == PatientField::Age) return {3, 200, res::str::kAgeRange};
  if (field == PatientField::Height)
    return metric ? NumberRule{4, 400, res::str::kHeightRangeMetric}
                  : NumberRule{4, 157, res::str::kHeightRangeImperial};
  // The weight.
  return metric ? NumberRule{5, 1000, res::str::kWeightRangeMetric}
                : NumberRule{5, 2203, res::str::kWeightRangeImperial};
}

// Stores g_patient, just filled from the dialog, as the record of its ID. An
// ID outside 1..128 shows `refusedMessageId` and keeps what was filled in; a
// file that cannot be written (the store shows why) puts `before` back.
bool StoreFilledRecord(const PatientRecord& before, const std::string& patientFile,
                       int refusedMessageId) {
  if (!IsValidId(g_patient.id)) {
    platform::MessageBoxId(refusedMessageId);
    return false;
  }
  if (!StorePatientRecord(patientFile, g_patient.id)) {
    g_patient = before;
    return false;
  }
  return true;
}

}  // namespace

PatientForm PatientForm::FromRecord(const PatientRecord& record) {
  PatientForm form;
  if (record.id >= 1 && record.id <= 127) form.idText = std::to_string(record.id);
  form.gender = record.gender;
  form.age = record.age >= 1 && record.age <= 200 ? static_cast<unsigned>(record.age) : 0;
  form.name = record.Name();
  form.text40 = record.Text40();
  form.text50a = record.Text50a();
  form.text50b = record.Text50b();
  form.text90 = record.Text90();
  const DisplayUnits units = ToDisplayUnits(record);
  form.height = WholeUnits(units.height);
  form.weight = WholeUnits(units.weight);
  return form;
}

PatientFieldTexts PatientForm::ToTexts() const {
  return {gender, idText, std::to_string(age), std::to_string(height), std::to_string(weight),
          name};
}

bool PatientForm::FromTexts(const PatientFieldTexts& texts) {
  gender = texts.gender;
  idText = texts.id;
  if (!TakeNumber(platform::ParseUnsignedField(texts.age), platform::kEnterPositiveInteger, age))
    return false;
  if (!TakeNumber(platform::ParseSignedField(texts.height), platform::kEnterInteger, height))
    return false;
  name = texts.name;
  return TakeNumber(platform::ParseSignedField(texts.weight), platform::kEnterInteger, weight);
}

FieldCorrection PatientForm::CheckField(PatientField field, const std::string& text) {
  if (field == PatientField::Name) {
    std::string fitting = PatientRecord::NameFitting(text);
    if (fitting.size() == text.size()) return {};
    platform::MessageBoxId(res::str::kNameTooLong);
    name = std::move(fitting);
    return {true, name, true};
  }
  const NumberRule rule = RuleFor(field, settings::MetricUnits());
  const auto setMember = [&](int value) {
    if (field == PatientField::Age) age = static_cast<unsigned>(value);
    if (field == PatientField::Height) height = value;
    if (field == PatientField::Weight) weight = value;
  };
  if (text.empty()) {
    setMember(0);
    return {true, "0", false};
  }
  if (CharCount(text) <= rule.maxChars) {
    const int value = platform::ReadSignedField(text);
    if (value >= 0 && value <= rule.upper) return {};
  }
  platform::MessageBoxId(rule.messageId);
  setMember(0);
  return {true, "0", true};
}

UnitLabels CurrentUnitLabels() {
  return settings::MetricUnits() ? UnitLabels{"cm", "kg"} : UnitLabels{"in", "lb"};
}

bool SavePatientInfo(const PatientForm& form, const std::string& patientFile) {
  const PatientRecord before = g_patient;
  g_patient = PatientRecord{};
  g_patient.id = platform::ReadSignedField(form.idText);
  g_patient.gender = form.gender;
  g_patient.age = static_cast<std::int32_t>(form.age);
  g_patient.height = static_cast<float>(form.height);
  g_patient.weight = static_cast<float>(form.weight);
  g_patient.SetName(form.name);
  g_patient.SetText40(form.text40);
  g_patient.SetText50a(form.text50a);
  g_patient.SetText50b(form.text50b);
  g_patient.SetText90(form.text90);
  g_patient.unitFlag = settings::Read(settings::kUnitSetup);
  if (!StoreFilledRecord(before, patientFile, res::str::kPatientIdInvalid)) return false;
  g_idInfoEntry[g_patient.id - 1].infoSaved = 1;
  return true;
}

bool ConfirmDeletePatientInfo() {
  return platform::MessageBoxId(res::str::kDeletePatientQuestion, platform::MsgButtons::OkCancel) ==
         platform::IDOK;
}

// Deleting overwrites the ID's slot with a record that is zero except for its ID; the other
// records keep their places in the file.
bool DeletePatientInfo(PatientForm& form, const std::string& patientFile) {
  const PatientRecord before = g_patient;
  g_patient = PatientRecord{};
  g_patient.id = platform::ReadSignedField(form.idText);
  if (!StoreFilledRecord(before, patientFile, res::str::kDeleteIdInvalid)) return false;
  // The form is emptied only once the store has succeeded, so after a failure the user still sees
  // the data.
  form.age = 0;
  form.height = 0;
  form.weight = 0;
  form.name.clear();
  form.text40.clear();
  form.text50a.clear();
  form.text50b.clear();
  form.text90.clear();
  return true;
}

}  // namespace recordings
