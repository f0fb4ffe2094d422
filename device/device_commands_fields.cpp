/*
 * Holds the input rules of the date-and-time and delete dialogs without their windows. The text
 * checks return a default FieldCorrection when the input may stand, and DeleteChoice keeps the
 * chosen ID and type consistent for the delete command.
 */
#include "device/device_commands_fields.h"

#include <algorithm>
#include <climits>

#include "device/protocol.h"
#include "recordings/device_models.h"
#include "recordings/model.h"
#include "res/ids.h"

namespace device {
namespace {

// True for an empty text, so a field may be cleared while typing; CheckTimeFieldLeft refuses it
// once the field is left.
bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Decimal digits up to the first other character; an empty text is 0 and a
// number too large for an int is INT_MAX.
long long LeadingNumber(const std::string& text) {
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    // Capping after each digit keeps the multiplication from overflowing, however long the text
    // is.
    value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  }
  return value;
}

int Largest(TimeField field) { return field == TimeField::Hour ? 23 : 59; }

}  // namespace

FieldCorrection CheckTimeFieldChange(const std::string& text, TimeField field) {
  if (!AllDigits(text)) return {res::str::kInputANumber, true};
  if (LeadingNumber(text) > Largest(field)) return {res::str::kIllegalValue, true};
  return {};
}

FieldCorrection CheckTimeFieldLeft(const std::string& text) {
  if (text.empty()) return {res::str::kInputANumber, true};
  return {};
}

int TimeFieldValue(const std::string& text) {
  // INT_MAX is outside every time range, so PackedDateTime refuses it.
  if (!AllDigits(text)) return INT_MAX;
  return static_cast<int>(LeadingNumber(text));
}

std::vector<std::string> DeleteChoice::IdItems() {
  std::vector<std::string> items{kAllItem};
  for (int id = 1; id <= recordings::kIdSlots; ++id)
    if (recordings::g_idSampleCount[id - 1] > 0) items.push_back(std::to_string(id));
  return items;
}

std::vector<std::string> DeleteChoice::TypeItems() { return {kAllItem, kSpO2PrItem}; }

bool DeleteChoice::IdChoiceEnabled(int modelCode) {
  return recordings::DeviceModelOf(modelCode).singleIdDelete;
}

void DeleteChoice::OnSelChangeId(const std::string& itemText) {
  m_strId = itemText;
  if (m_strId == kAllItem) m_nType = DELETE_TYPE_ALL;
}

void DeleteChoice::OnSelChangeType(int item) {
  // With all IDs chosen the type stays DELETE_TYPE_ALL, whichever item is picked.
  if (m_strId == kAllItem) {
    m_nType = DELETE_TYPE_ALL;
  } else if (item == DELETE_TYPE_ALL || item == DELETE_TYPE_SPO2_PR) {
    m_nType = item;
  }
}

// "All" has no leading digit and so gives 0, which no real ID uses.
int DeleteChoice::UserId() const {
  // The items are "All" and IDs 1 to 128 only.
  return static_cast<int>(LeadingNumber(m_strId));
}

}  // namespace device
