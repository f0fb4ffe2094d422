// What each device model code changes on the link, as one table: the byte
// order of the sample groups, the order of the frame index in a request on
// the serial link, the receiver's poll interval and whether a single ID can
// be deleted. A code the table does not list behaves like kOtherModels.
#pragma once

#include <array>
#include <chrono>

namespace device {

struct ModelLinkRules {
  int modelCode;
  bool groupsReversed;          // each 8-byte group arrives byte-reversed
  bool frameIndexLowFirst;      // serial link only; Bluetooth always sends high byte first
  std::chrono::milliseconds pollInterval;  // at most one download read per interval
  bool singleIdDelete;          // the delete dialog may pick one ID
};

inline constexpr ModelLinkRules kOtherModels{0, false, false, std::chrono::milliseconds(9), false};

inline constexpr std::array<ModelLinkRules, 6> kModelLinkRules{{
    // code  reversed  low first  poll  single-ID delete
    {1, true, false, std::chrono::milliseconds(6), true},
    {2, false, false, std::chrono::milliseconds(9), true},
    {3, true, true, std::chrono::milliseconds(6), false},
    {4, true, false, std::chrono::milliseconds(6), false},
    {11, false, false, std::chrono::milliseconds(9), false},
    {14, false, false, std::chrono::milliseconds(9), true},
}};

constexpr const ModelLinkRules& LinkRulesFor(int modelCode) {
  for (const ModelLinkRules& rules : kModelLinkRules) {
    if (rules.modelCode == modelCode) return rules;
  }
  return kOtherModels;
}

}  // namespace device
