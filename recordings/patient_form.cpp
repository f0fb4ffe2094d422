/*
 * Moves patient data between the stored record, the form and the dialog's texts. FromRecord and
 * ToTexts lead towards the dialog; FromTexts and CheckField bring the input back into the form.
 * Saving and deleting both build a fresh g_patient and store it through StoreFilledRecord, which
 * restores the previous record if the file cannot be written. The unit setting decides the limits,
 * the labels and the flag saved with the record.
 */
#include "recordings/patient_form.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/dialog_numbers.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "recordings/settings.h"
#include "recordings/patient_block.h"
#include "recordings/patient_file.h"
#include "res/ids.h"

namespace recordings {

namespace {

constexpr std::size_t kNameChars = sizeof(PatientRecord::name);

int UnitSetup() { return settings::Read(settings::kUnitSetup); }

// A display value as the dialog shows it: printed without decimals (so
// rounded to the nearest whole number) and read back.
int WholeUnits(double value) {
  char buffer[64];  // "%.0f" of the largest value a float gives takes 39 digits
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  // Reading the printed text back gives the form exactly the number the user sees: 177.8 becomes
  // 178.
  return platform::ReadSignedField(buffer);
}

// Characters as the record counts them: one byte each in Windows-1252.
std::size_t CharCount(const std::string& utf8) { return platform::Utf8ToCp1252(utf8).size(); }

std::string RecordText(const char* field, std::size_t width) {
  return platform::Cp1252ToUtf8(FieldText(field, width));
}

// Copies `bytes` into a zero-filled field, cut to its width.
template <std::size_t N>
void PutField(char (&field)[N], const std::string& bytes) {
  // The field must already be zero, since no terminator is added; a text of N bytes or more fills
  // it completely, which FieldText can read back.
  std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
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

// The imperial limits match the metric ones after rounding: 400 / 2.54 = 157.5, cut to 157, and
// 1000 / 454 * 1000 = 2202.6, rounded up to 2203.
NumberRule RuleFor(PatientField field, bool metric) {
  if (field == PatientField::Age) return {3, 200, res::str::kAgeRange};
  if (field == PatientField::Height) return metric ? NumberRule{4, 400, res::str::kHeightRangeMetric}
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
  // Any other ID leaves idText empty, so the user has to enter one.
  if (record.id >= 1 && record.id <= 127) form.idText = std::to_string(record.id);
  form.gender = record.gender;
  // The range is tested while the value is still signed; -1 becomes 0 instead of a huge unsigned
  // age.
  form.age = record.age >= 1 && record.age <= 200 ? static_cast<unsigned>(record.age) : 0;
  form.name = RecordText(record.name, sizeof record.name);
  // These four texts stay as the record's raw bytes and are saved back unconverted, unlike the
  // name, which is UTF-8 in the form.
  form.text40 = FieldText(record.text40, sizeof record.text40);
  form.text50a = FieldText(record.text50a, sizeof record.text50a);
  form.text50b = FieldText(record.text50b, sizeof record.text50b);
  form.text90 = FieldText(record.text90, sizeof record.text90);
  const DisplayUnits units = ToDisplayUnits(record);
  form.height = WholeUnits(units.height);
  form.weight = WholeUnits(units.weight);
  return form;
}

PatientFieldTexts PatientForm::ToTexts() const {
  return {gender, idText, std::to_string(age), std::to_string(height), std::to_string(weight), name};
}

// Stops at the first number that does not parse, with the earlier fields already taken: a bad
// height leaves the new gender, ID and age in the form but the old name and weight.
bool PatientForm::FromTexts(const PatientFieldTexts& texts) {
  gender = texts.gender;
  idText = texts.id;
  if (!TakeNumber(platform::ParseUnsignedField(texts.age), platform::kEnterPositiveInteger, age)) return false;
  if (!TakeNumber(platform::ParseSignedField(texts.height), platform::kEnterInteger, height)) return false;
  name = texts.name;
  return TakeNumber(platform::ParseSignedField(texts.weight), platform::kEnterInteger, weight);
}

// Returns an empty correction for a text that may stay, without storing it in the form; FromTexts
// does that. Otherwise the form gets the corrected value, which is also returned as the
// replacement text. The last flag is true only where a message was shown.
FieldCorrection PatientForm::CheckField(PatientField field, const std::string& text) {
  if (field == PatientField::Name) {
    // The limit counts Windows-1252 bytes, not UTF-8 ones, because the record stores the name in
    // that form; an accented letter such as "é" counts once.
    if (CharCount(text) <= kNameChars) return {};
    platform::MessageBoxId(res::str::kNameTooLong);
    name = platform::Utf8PrefixFitting(text, kNameChars);
    return {true, name, true};
  }
  const NumberRule rule = RuleFor(field, UnitSetup() != 0);
  const auto setMember = [&](int value) {
    if (field == PatientField::Age) age = static_cast<unsigned>(value);
    if (field == PatientField::Height) height = value;
    if (field == PatientField::Weight) weight = value;
  };
  // An emptied number field becomes 0 without a message.
  if (text.empty()) {
    setMember(0);
    return {true, "0", false};
  }
  // Length is tested apart from value, so "0200" is refused as an age although it reads as 200.
  if (CharCount(text) <= rule.maxChars) {
    const int value = platform::ReadSignedField(text);
    if (value >= 0 && value <= rule.upper) return {};
  }
  platform::MessageBoxId(rule.messageId);
  setMember(0);
  return {true, "0", true};
}

UnitLabels CurrentUnitLabels() {
  return UnitSetup() != 0 ? UnitLabels{"cm", "kg"} : UnitLabels{"in", "lb"};
}

bool SavePatientInfo(const PatientForm& form, const std::string& patientFile) {
  const PatientRecord before = g_patient;
  // Starting from zeros gives PutField the empty fields it needs and keeps the previous patient's
  // longer texts from showing through.
  g_patient = PatientRecord{};
  g_patient.id = platform::ReadSignedField(form.idText);
  g_patient.gender = form.gender;
  g_patient.age = static_cast<std::int32_t>(form.age);
  g_patient.height = static_cast<float>(form.height);
  g_patient.weight = static_cast<float>(form.weight);
  // The name is cut as UTF-8 before conversion, to a prefix that fits the field.
  PutField(g_patient.name, platform::Utf8ToCp1252(platform::Utf8PrefixFitting(form.name, kNameChars)));
  PutField(g_patient.text40, form.text40);
  PutField(g_patient.text50a, form.text50a);
  PutField(g_patient.text50b, form.text50b);
  PutField(g_patient.text90, form.text90);
  // Saved along with height and weight so that ToDisplayUnits can tell later whether they need
  // converting.
  g_patient.unitFlag = UnitSetup();
  if (!StoreFilledRecord(before, patientFile, res::str::kPatientIdInvalid)) return false;
  // Reached only after a successful store, which also guarantees an ID of 1..128 and so a valid
  // index.
  g_idInfoEntry[g_patient.id - 1].infoSaved = 1;
  return true;
}

bool ConfirmDeletePatientInfo() {
  return platform::MessageBoxId(res::str::kDeletePatientQuestion, platform::MsgButtons::OkCancel) == platform::IDOK;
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
