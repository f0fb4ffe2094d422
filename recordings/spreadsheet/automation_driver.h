// The client side of the automation layer (the role of COleDispatchDriver):
// one dispatch pointer, released with the driver, and one call helper that the
// thin member wrappers go through.
#pragma once

#include <initializer_list>
#include <string_view>

#include "recordings/spreadsheet/automation.h"

namespace automation {

// The outcome of one call: kOk, or the failure code with what the server said.
struct CallResult {
  HResult code = kOk;
  ExceptionInfo error;
  bool ok() const { return code == kOk; }
};

class DispatchDriver {
 public:
  DispatchDriver() = default;
  explicit DispatchDriver(DispatchPtr dispatch) : dispatch_(std::move(dispatch)) {}

  // Creates the object registered under `progId`; false when it cannot be made.
  bool CreateDispatch(std::string_view progId);
  void AttachDispatch(DispatchPtr dispatch) { dispatch_ = std::move(dispatch); }

  // Calls `member` with `args` in call order. A result of another type than
  // `resultType` (VarType::Empty: none wanted) fails with kTypeMismatch.
  CallResult InvokeHelper(DispId member, InvokeKind kind, VarType resultType, Variant* result,
                          std::span<const Variant> args) const {
    if (resultType != VarType::Empty || !dispatch_) {
      return InvokeForResult(member, kind, resultType, result, args);
    }
    CallResult outcome;
    InvokeInto(member, kind, args, outcome);
    return outcome;
  }
  // A call that wants no result, its outcome into one the caller keeps: a
  // caller making millions of calls builds no outcome for each.
  void InvokeInto(DispId member, InvokeKind kind, std::span<const Variant> args,
                  CallResult& outcome) const {
    if (!dispatch_) {
      outcome = NotAttached();
      return;
    }
    outcome.code = dispatch_->Invoke(member, kind, args, nullptr, &outcome.error);
  }
  CallResult InvokeHelper(DispId member, InvokeKind kind, VarType resultType, Variant* result,
                          std::initializer_list<Variant> args) const {
    return InvokeHelper(member, kind, resultType, result,
                        std::span<const Variant>(args.begin(), args.size()));
  }

 private:
  static CallResult NotAttached();
  CallResult InvokeForResult(DispId member, InvokeKind kind, VarType resultType, Variant* result,
                             std::span<const Variant> args) const;

  DispatchPtr dispatch_;
};

}  // namespace automation
