// The rules of the two dialogs that precede the device commands, without
// their windows: the hour, minute and second fields of the date-and-time
// dialog, and the ID and data-type combos of the delete dialog.
#pragma once

#include <string>
#include <vector>

namespace device {

// --- The date-and-time dialog's time fields --------------------------------

enum class TimeField { Hour, Minute, Second };

// What a field check asks of the window: show message `messageId` (0: none)
// and, when `reset`, set the field's text to kResetText (which raises a
// further change that passes).
struct FieldCorrection {
  int messageId = 0;
  bool reset = false;
  bool operator==(const FieldCorrection&) const = default;
};
inline constexpr const char* kResetText = "0";

// On every change of the field's text: a character other than "0" to "9" is
// refused with 214, a number above the field's largest value with 117.
FieldCorrection CheckTimeFieldChange(const std::string& text, TimeField field);
// When the field loses the focus: an empty field is refused with 214.
FieldCorrection CheckTimeFieldLeft(const std::string& text);
// The field's value on OK: decimal, an empty text 0. A text the checks would
// refuse gives a value the clock word cannot carry.
int TimeFieldValue(const std::string& text);

// --- The delete dialog's combos ---------------------------------------------

inline constexpr const char* kAllItem = "All";
inline constexpr const char* kSpO2PrItem = "SpO2&Pr";

class DeleteChoice {
 public:
  // The ID combo's items: "All", then every ID from 1 to 128 that holds
  // samples in the per-ID store, as "%d".
  static std::vector<std::string> IdItems();
  // The data-type combo's items, by DELETE_TYPE_ALL and DELETE_TYPE_SPO2_PR.
  static std::vector<std::string> TypeItems();
  // Only some device models can delete one ID; for the others (and before
  // any device answered) the ID combo stays disabled and everything goes.
  static bool IdChoiceEnabled(int modelCode);

  // An item of the ID combo was chosen. "All" sets the type back to "All".
  void OnSelChangeId(const std::string& itemText);
  // An item of the type combo was chosen; while the ID is "All" the type
  // stays "All".
  void OnSelChangeType(int item);

  // The item the type combo must show.
  int TypeItem() const { return m_nType; }
  // The command's parameters: the user ID (0 for "All") and the data type.
  int UserId() const;
  int DataType() const { return m_nType; }

  std::string m_strId = kAllItem;
  int m_nType = 0;
};

}  // namespace device
