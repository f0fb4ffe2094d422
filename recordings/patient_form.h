// The rules of the patient information dialog without its windows: what the
// dialog shows of the current patient record, the checks of its fields, and
// what Save Info and Delete Info do to g_patient and the patient file.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

enum class PatientField { Age, Height, Weight, Name };

// The texts of the dialog's controls (UTF-8) and the gender list's selection.
struct PatientFieldTexts {
  int gender = 0;
  std::string id;
  std::string age;
  std::string height;
  std::string weight;
  std::string name;
};

// What a field check asks of the field it checked.
struct FieldCorrection {
  bool replace = false;  // put `text` into the field
  std::string text;
  bool refocus = false;  // select all of the field, show its caret, give it the focus
};

// The dialog's members: the record as the dialog edits it.
struct PatientForm {
  int gender = 0;      // index in the gender list: 0 male, 1 female
  std::string idText;  // decimal, or empty for an ID the dialog cannot name
  unsigned age = 0;
  int height = 0;  // whole units of the display system
  int weight = 0;
  std::string name;  // UTF-8
  // The free texts (UTF-8) are never shown: they ride through the dialog
  // unchanged.
  std::string text40;
  std::string text50a;
  std::string text50b;
  std::string text90;

  // The dialog's starting values for `record`: height and weight through
  // ToDisplayUnits, rounded to whole numbers.
  static PatientForm FromRecord(const PatientRecord& record);

  PatientFieldTexts ToTexts() const;
  // Takes the controls' texts in the dialog's exchange order. A number field
  // that holds no number shows the framework's message and stops the exchange
  // there (the fields before it are taken): false, the dialog stays open.
  bool FromTexts(const PatientFieldTexts& texts);

  // The check of `field` when it loses the focus, with the text it holds:
  // shows the field's message where the text is refused and corrects the
  // member; the result says what becomes of the field.
  FieldCorrection CheckField(PatientField field, const std::string& text);
};

// The unit names beside the height and weight fields, for the display
// system the settings choose now: "cm"/"kg" or "in"/"lb".
struct UnitLabels {
  const char* height;
  const char* weight;
};
UnitLabels CurrentUnitLabels();

// Save Info, once the dialog has ended with OK: g_patient becomes the form's
// record under the unit system in force and is stored as the record of its
// ID. An ID outside 1..128 shows message 169 and stores nothing; a patient
// file that cannot be written shows a file error and leaves g_patient as it
// was. True when the record was stored (its infoSaved flag is then set).
bool SavePatientInfo(const PatientForm& form, const std::string& patientFile);

// The question of Delete Info (message 157); true when it is answered OK.
bool ConfirmDeletePatientInfo();

// Delete Info after the question, with the form just taken from the
// controls: g_patient is cleared to its ID and stored. An ID outside 1..128
// shows message 158 and stores nothing (g_patient stays cleared); a patient
// file that cannot be written shows a file error and leaves g_patient and the
// form as they were. True when the cleared record was stored: the form's
// values are then cleared too, but for its gender and ID.
bool DeletePatientInfo(PatientForm& form, const std::string& patientFile);

}  // namespace recordings
