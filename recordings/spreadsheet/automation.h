// A small automation layer in the role of OLE automation: dispatch objects
// invoked by dispatch ID, the variants their arguments travel in, and a class
// registry that creates a server object from its ProgID. Servers live in this
// process; nothing is looked up by member name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace automation {

using DispId = std::int32_t;
using HResult = std::uint32_t;

inline constexpr HResult kOk = 0;
inline constexpr HResult kFail = 0x80004005;            // E_FAIL
inline constexpr HResult kMemberNotFound = 0x80020003;  // DISP_E_MEMBERNOTFOUND
inline constexpr HResult kParamNotFound = 0x80020004;   // DISP_E_PARAMNOTFOUND
inline constexpr HResult kTypeMismatch = 0x80020005;    // DISP_E_TYPEMISMATCH
inline constexpr HResult kException = 0x80020009;       // DISP_E_EXCEPTION
inline constexpr HResult kBadIndex = 0x8002000B;        // DISP_E_BADINDEX
inline constexpr HResult kBadParamCount = 0x8002000E;   // DISP_E_BADPARAMCOUNT
inline constexpr HResult kDisconnected = 0x80010108;    // RPC_E_DISCONNECTED

enum class InvokeKind : std::uint16_t { Method = 1, PropertyGet = 2, PropertyPut = 4 };

// The variant types this program sends and receives, with their OLE numbers.
enum class VarType : std::uint16_t {
  Empty = 0,
  I2 = 2,
  I4 = 3,
  Bstr = 8,
  Dispatch = 9,
  Error = 10,
  Bool = 11,
};

class DispatchObject;
using DispatchPtr = std::shared_ptr<DispatchObject>;

// One argument or result. Texts are UTF-8 here (the role of a BSTR).
struct Variant {
  VarType vt = VarType::Empty;
  std::int32_t intVal = 0;  // I2, I4, Bool (0 or -1) and the code of an Error
  std::string text;         // Bstr
  DispatchPtr dispatch;     // Dispatch

  static Variant I2(std::int16_t v) { return Variant{VarType::I2, v, {}, {}}; }
  static Variant I4(std::int32_t v) { return Variant{VarType::I4, v, {}, {}}; }
  static Variant Bool(bool v) { return Variant{VarType::Bool, v ? -1 : 0, {}, {}}; }
  static Variant Text(std::string_view v) { return Variant{VarType::Bstr, 0, std::string(v), {}}; }
  static Variant Object(DispatchPtr p) { return Variant{VarType::Dispatch, 0, {}, std::move(p)}; }
  // An optional argument left out.
  static Variant Missing() {
    return Variant{VarType::Error, static_cast<std::int32_t>(kParamNotFound), {}, {}};
  }

  bool IsMissing() const {
    return vt == VarType::Error && static_cast<HResult>(intVal) == kParamNotFound;
  }
  bool IsInteger() const { return vt == VarType::I2 || vt == VarType::I4; }
  void Clear() { *this = Variant{}; }
};

// What a server says about a failed call (the role of EXCEPINFO).
struct ExceptionInfo {
  std::string source;
  std::string description;
};

// The role of IDispatch. Arguments come in call order (first argument first);
// for a property put the new value is the last one. `result` is null when the
// caller wants none. On kException the server fills `error`.
class DispatchObject {
 public:
  virtual ~DispatchObject() = default;
  virtual HResult Invoke(DispId member, InvokeKind kind, std::span<const Variant> args,
                         Variant* result, ExceptionInfo* error) = 0;
};

// ProgID to factory. A factory may return null: the object cannot be created.
class ClassRegistry {
 public:
  using Factory = std::function<DispatchPtr()>;
  void Register(std::string progId, Factory factory);
  DispatchPtr Create(std::string_view progId) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Makes `classes` the registry that CreateObject uses for as long as the object
// lives, then puts back the one before (the role of OleInitialize and
// OleUninitialize). User-interface thread only.
class ScopedAutomation {
 public:
  explicit ScopedAutomation(const ClassRegistry& classes);
  ~ScopedAutomation();
  ScopedAutomation(const ScopedAutomation&) = delete;
  ScopedAutomation& operator=(const ScopedAutomation&) = delete;

 private:
  const ClassRegistry* previous_;
};

// The object registered under `progId`; null when the layer is not initialised,
// the ProgID is unknown or its factory fails.
DispatchPtr CreateObject(std::string_view progId);

}  // namespace automation
