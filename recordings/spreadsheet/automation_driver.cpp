/*
 * Makes the driver's server object and handles the calls whose result must be checked, or that
 * have no object to go to.
 */
#include "recordings/spreadsheet/automation_driver.h"

namespace automation {

bool DispatchDriver::CreateDispatch(std::string_view progId) {
  // A failed creation also drops the object held before.
  dispatch_ = CreateObject(progId);
  return dispatch_ != nullptr;
}

CallResult DispatchDriver::NotAttached() {
  CallResult outcome;
  outcome.code = kFail;
  outcome.error.description = "The automation object is not attached.";
  return outcome;
}

CallResult DispatchDriver::InvokeForResult(DispId member, InvokeKind kind, VarType resultType,
                                           Variant* result, std::span<const Variant> args) const {
  if (!dispatch_) return NotAttached();
  CallResult outcome;
  // Received into a local, so the caller's `result` changes only when the call succeeds with the
  // right type.
  Variant received;
  outcome.code = dispatch_->Invoke(member, kind, args, &received, &outcome.error);
  if (!outcome.ok() || resultType == VarType::Empty) return outcome;
  // A null object counts as a mismatch, so success with Dispatch means a usable pointer.
  const bool fits = received.vt == resultType &&
                    (resultType != VarType::Dispatch || received.dispatch != nullptr);
  if (!fits) {
    outcome.code = kTypeMismatch;
    return outcome;
  }
  if (result) *result = std::move(received);
  return outcome;
}

}  // namespace automation
