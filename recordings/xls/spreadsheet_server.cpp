/*
 * Answers the automation calls that build and save a workbook. A caller walks from the application
 * to its workbooks, a workbook, its sheets, one sheet and that sheet's cells; each step hands out
 * a small new object that shares the server's state and the workbook's data with the others. Calls
 * enter through Invoke, which refuses them once the application has quit, and go on to the class's
 * own Call. Cell values collect in WorkbookData, and SaveAs writes them out.
 */
#include "recordings/xls/spreadsheet_server.h"

#include <memory>
#include <optional>
#include <vector>

#include "recordings/spreadsheet/spreadsheet_dispids.h"
#include "recordings/xls/spreadsheet_workbook.h"
#include "recordings/xls/xls_text.h"
#include "recordings/xls/xls_writer.h"

namespace spreadsheet {
namespace {

using automation::DispId;
using automation::ExceptionInfo;
using automation::HResult;
using automation::InvokeKind;
using automation::Variant;
using automation::VarType;
using Args = std::span<const Variant>;

constexpr const char* kSource = "Spreadsheet server";

// Shared by the application and the objects reached from it, so that a quit is seen by all of
// them.
struct ServerState {
  bool visible = false;  // an automation server starts hidden
  bool userControl = false;
  bool quit = false;
  std::vector<std::shared_ptr<WorkbookData>> workbooks;
};

// Returns kException even when the caller passed no place for the description, so the failure
// itself is never lost.
HResult Raise(ExceptionInfo* error, std::string description) {
  if (error) *error = ExceptionInfo{kSource, std::move(description)};
  return automation::kException;
}

// Does no conversion: a text such as "5" is not taken as a number. Callers answer a missing value
// with a type mismatch or try another reading.
std::optional<int> IntegerArg(const Variant& v) {
  if (!v.IsInteger()) return std::nullopt;
  return v.intVal;
}

// A flag as a property takes it: a boolean or an integer, non-zero for true.
std::optional<bool> FlagArg(const Variant& v) {
  if (v.vt != VarType::Bool && !v.IsInteger()) return std::nullopt;
  // Booleans are read from intVal too, so any non-zero value, be it 1 or -1, counts as true.
  return v.intVal != 0;
}

// Every object answers only while the application runs.
class ServerObject : public automation::DispatchObject {
 public:
  explicit ServerObject(std::shared_ptr<ServerState> state) : state_(std::move(state)) {}

  HResult Invoke(DispId member, InvokeKind kind, Args args, Variant* result,
                 ExceptionInfo* error) override {
    // Tested here, ahead of Call, so that the derived classes need no check of their own.
    if (state_->quit) return Disconnected(error);
    return Call(member, kind, args, result, error);
  }

 protected:
  static HResult Disconnected(ExceptionInfo* error) {
    if (error) *error = ExceptionInfo{kSource, "The spreadsheet server has quit."};
    return automation::kDisconnected;
  }
  // Answers one member. Reached through Invoke, so an implementation may take it that the
  // application is still running.
  virtual HResult Call(DispId member, InvokeKind kind, Args args, Variant* result,
                       ExceptionInfo* error) = 0;
  std::shared_ptr<ServerState> state_;
};

// A property without arguments whose value is a new object.
HResult GetObject(InvokeKind kind, Args args, Variant* result, automation::DispatchPtr object) {
  // The kind is checked before the arguments, so a put is reported as an unknown member whatever
  // it carries.
  if (kind != InvokeKind::PropertyGet) return automation::kMemberNotFound;
  if (!args.empty()) return automation::kBadParamCount;
  if (result) *result = Variant::Object(std::move(object));
  return automation::kOk;
}

// An object of one workbook; a sheet and its cells also name the sheet.
class WorkbookPart : public ServerObject {
 public:
  // The sheet index counts from 0, unlike the numbers callers pass. Objects for the workbook as a
  // whole leave it at 0 and do not use it.
  WorkbookPart(std::shared_ptr<ServerState> state, std::shared_ptr<WorkbookData> book,
               std::size_t sheet = 0)
      : ServerObject(std::move(state)), book_(std::move(book)), sheet_(sheet) {}

 protected:
  // Shared ownership keeps the data alive for as long as an object refers to it, even after the
  // state has dropped its list of workbooks.
  std::shared_ptr<WorkbookData> book_;
  std::size_t sheet_;
};

// The cells of one sheet: each put of Item enters one cell.
class RangeObject : public WorkbookPart {
 public:
  using WorkbookPart::WorkbookPart;

  // A sheet takes millions of cells: their member is answered here at once.
  HResult Invoke(DispId member, InvokeKind kind, Args args, Variant* result,
                 ExceptionInfo* error) final {
    // This override replaces the base class's Invoke, so it has to repeat the quit test; without
    // it cells could still be entered after Quit.
    if (state_->quit) return Disconnected(error);
    if (member == dispid::kItem && kind == InvokeKind::PropertyPut) return PutItem(args, error);
    return Call(member, kind, args, result, error);
  }

 protected:
  HResult Call(DispId member, InvokeKind kind, Args args, Variant*, ExceptionInfo* error) override {
    if (kind != InvokeKind::PropertyPut) return automation::kMemberNotFound;
    if (member == dispid::kItem) return PutItem(args, error);
    if (member == dispid::kColumnWidth) return PutColumnWidth(args, error);
    return automation::kMemberNotFound;
  }

 private:
  HResult PutItem(Args args, ExceptionInfo* error) {
    // The arguments are the row, the column and the value, in that order.
    if (args.size() != 3) return automation::kBadParamCount;
    const auto row = IntegerArg(args[0]);
    const auto column = IntegerArg(args[1]);
    if (!row || !column) return automation::kTypeMismatch;
    // Callers count from 1 and the sheet data from 0, so cell (1, 1) is stored at (0, 0). The
    // check has to come before the subtraction below, or row 0 would become -1.
    if (*row < 1 || *row > kMaxRows || *column < 1 || *column > kMaxColumns) {
      return Raise(error, "The cell lies outside the sheet.");
    }
    SheetData& sheet = book_->Sheets()[sheet_];
    const Variant& value = args[2];
    switch (value.vt) {
      case VarType::Bstr:
        // UTF-8 never takes fewer bytes than UTF-16 takes units, so a text of at most 32767 bytes
        // fits without being counted. Only longer ones are measured: 20,000 two-byte characters
        // are 40,000 bytes but 20,000 units, and are accepted.
        if (value.text.size() > kMaxCellText && xls::Utf16Length(value.text) > kMaxCellText) {
          return Raise(error, "A cell holds at most 32767 characters.");
        }
        book_->EnterText(sheet, *row - 1, *column - 1, value.text);
        return automation::kOk;
      case VarType::I2:
      case VarType::I4:
        book_->EnterNumber(sheet, *row - 1, *column - 1, value.intVal);
        return automation::kOk;
      // Putting an empty value removes what the cell held; it does not enter an empty text.
      case VarType::Empty: sheet.ClearCell(*row - 1, *column - 1); return automation::kOk;
      default: return automation::kTypeMismatch;
    }
  }

  HResult PutColumnWidth(Args args, ExceptionInfo* error) {
    if (args.size() != 1) return automation::kBadParamCount;
    const auto width = IntegerArg(args[0]);
    if (!width) return automation::kTypeMismatch;
    if (*width < 0 || *width > 255) return Raise(error, "Unable to set the ColumnWidth property.");
    // The range stands for all cells of the sheet, so the width goes to each column, from the
    // first to the last.
    book_->Sheets()[sheet_].SetColumnWidth(0, kMaxColumns - 1, *width);
    return automation::kOk;
  }
};

class WorksheetObject : public WorkbookPart {
 public:
  using WorkbookPart::WorkbookPart;

 protected:
  HResult Call(DispId member, InvokeKind kind, Args args, Variant* result,
               ExceptionInfo* error) override {
    if (member == dispid::kCells) {
      return GetObject(kind, args, result, std::make_shared<RangeObject>(state_, book_, sheet_));
    }
    if (member == dispid::kSaveAs && kind == InvokeKind::Method) return SaveAs(args, error);
    return automation::kMemberNotFound;
  }

 private:
  // Saves the whole workbook; the format and the other options are those of
  // an Excel 97-2003 workbook whatever the further arguments say.
  HResult SaveAs(Args args, ExceptionInfo* error) {
    // The first argument is the path and is required; up to nine more are accepted and ignored.
    if (args.empty() || args.size() > 10) return automation::kBadParamCount;
    if (args[0].vt != VarType::Bstr) return automation::kTypeMismatch;
    // A failed save becomes an exception that names the path, so the caller has a text to show.
    if (!xls::SaveWorkbook(*book_, args[0].text)) {
      return Raise(error, "Cannot save the workbook as \"" + args[0].text + "\".");
    }
    return automation::kOk;
  }
};

class SheetsObject : public WorkbookPart {
 public:
  using WorkbookPart::WorkbookPart;

 protected:
  HResult Call(DispId member, InvokeKind kind, Args args, Variant* result,
               ExceptionInfo*) override {
    if (member != dispid::kItem || kind != InvokeKind::PropertyGet) {
      return automation::kMemberNotFound;
    }
    if (args.size() != 1) return automation::kBadParamCount;
    const auto sheet = Find(args[0]);
    // A number out of range, an unknown name and an index of another type all end here with the
    // same code.
    if (!sheet) return automation::kBadIndex;
    if (result) *result = Variant::Object(std::make_shared<WorksheetObject>(state_, book_, *sheet));
    return automation::kOk;
  }

 private:
  // By number counted from 1, or by name.
  std::optional<std::size_t> Find(const Variant& index) const {
    const auto& sheets = book_->Sheets();
    // An integer is only ever a position: one out of range does not go on to the search by name.
    if (const auto n = IntegerArg(index)) {
      // Testing for 1 or more first keeps a negative number from turning into a huge one in the
      // cast. With three sheets, 1 to 3 give the indexes 0 to 2.
      if (*n >= 1 && static_cast<std::size_t>(*n) <= sheets.size()) return *n - 1;
    } else if (index.vt == VarType::Bstr) {
      for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Names are compared byte for byte, so upper and lower case differ.
        if (sheets[i].Name() == index.text) return i;
      }
    }
    return std::nullopt;
  }
};

class WorkbookObject : public WorkbookPart {
 public:
  using WorkbookPart::WorkbookPart;

 protected:
  HResult Call(DispId member, InvokeKind kind, Args args, Variant* result,
               ExceptionInfo*) override {
    if (member != dispid::kSheets) return automation::kMemberNotFound;
    return GetObject(kind, args, result, std::make_shared<SheetsObject>(state_, book_));
  }
};

class WorkbooksObject : public ServerObject {
 public:
  using ServerObject::ServerObject;

 protected:
  HResult Call(DispId member, InvokeKind kind, Args args, Variant* result,
               ExceptionInfo* error) override {
    if (member != dispid::kAdd || kind != InvokeKind::Method) return automation::kMemberNotFound;
    if (args.size() > 1) return automation::kBadParamCount;
    // A template argument that is marked as missing counts the same as none at all.
    if (args.size() == 1 && !args[0].IsMissing()) {
      return Raise(error, "Workbooks from templates are not supported.");
    }
    // The state holds the new workbook as well, so it exists even when the caller asks for no
    // result.
    state_->workbooks.push_back(std::make_shared<WorkbookData>(kSheetsInNewWorkbook));
    if (result) {
      *result = Variant::Object(std::make_shared<WorkbookObject>(state_, state_->workbooks.back()));
    }
    return automation::kOk;
  }
};

class ApplicationObject : public ServerObject {
 public:
  using ServerObject::ServerObject;

 protected:
  HResult Call(DispId member, InvokeKind kind, Args args, Variant* result,
               ExceptionInfo*) override {
    // The two flags can only be put; reading them is answered as an unknown member.
    switch (member) {
      case dispid::kVisible: return PutFlag(kind, args, state_->visible);
      case dispid::kUserControl: return PutFlag(kind, args, state_->userControl);
      case dispid::kWorkbooks:
        return GetObject(kind, args, result, std::make_shared<WorkbooksObject>(state_));
      case dispid::kQuit:
        if (kind != InvokeKind::Method) return automation::kMemberNotFound;
        // Unsaved workbooks are dropped, as when the program is closed without saving.
        state_->workbooks.clear();
        // From here on Invoke refuses calls on all objects sharing this state, a second Quit
        // included. Objects still held by the caller stay valid and answer kDisconnected.
        state_->quit = true;
        return automation::kOk;
      default: return automation::kMemberNotFound;
    }
  }

 private:
  // Writes the flag only after all checks have passed, so a refused put leaves the old value.
  static HResult PutFlag(InvokeKind kind, Args args, bool& flag) {
    if (kind != InvokeKind::PropertyPut) return automation::kMemberNotFound;
    if (args.size() != 1) return automation::kBadParamCount;
    const auto value = FlagArg(args[0]);
    if (!value) return automation::kTypeMismatch;
    flag = *value;
    return automation::kOk;
  }
};

}  // namespace

void RegisterSpreadsheetServer(automation::ClassRegistry& classes) {
  // The factory makes a fresh state each time it runs, so two applications share neither workbooks
  // nor flags, and quitting one leaves the other running.
  classes.Register(
      kProgId, [] { return std::make_shared<ApplicationObject>(std::make_shared<ServerState>()); });
}

}  // namespace spreadsheet
