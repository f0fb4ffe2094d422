// Thin client wrappers, one per member the export calls, over the dispatch
// driver: each passes its dispatch ID, kind, result type and arguments.
#pragma once

#include <span>
#include <string_view>

#include "recordings/spreadsheet/automation_driver.h"
#include "recordings/spreadsheet/spreadsheet_dispids.h"

namespace spreadsheet {

using automation::CallResult;
using automation::DispatchPtr;
using automation::Variant;

class Application : public automation::DispatchDriver {
 public:
  using DispatchDriver::DispatchDriver;
  CallResult SetVisible(bool visible) const;
  CallResult SetUserControl(bool userControl) const;
  CallResult GetWorkbooks(DispatchPtr* workbooks) const;
  CallResult Quit() const;
};

class Workbooks : public automation::DispatchDriver {
 public:
  using DispatchDriver::DispatchDriver;
  CallResult Add(const Variant& templateName, DispatchPtr* workbook) const;
};

class Workbook : public automation::DispatchDriver {
 public:
  using DispatchDriver::DispatchDriver;
  CallResult GetSheets(DispatchPtr* sheets) const;
};

class Sheets : public automation::DispatchDriver {
 public:
  using DispatchDriver::DispatchDriver;
  CallResult GetItem(const Variant& index, DispatchPtr* sheet) const;
};

class Worksheet : public automation::DispatchDriver {
 public:
  using DispatchDriver::DispatchDriver;
  CallResult GetCells(DispatchPtr* cells) const;
  CallResult SaveAs(std::string_view fileName, const Variant& fileFormat, const Variant& password,
                    const Variant& writeResPassword, const Variant& readOnlyRecommended,
                    const Variant& createBackup, const Variant& addToMru,
                    const Variant& textCodepage, const Variant& textVisualLayout,
                    const Variant& local) const;
};

class Range : public automation::DispatchDriver {
 public:
  using DispatchDriver::DispatchDriver;
  // The three arguments in call order, as the dispatch takes them: a caller
  // that writes many cells keeps them in one array and no cell copies them.
  CallResult SetItem(std::span<const Variant, 3> rowColumnValue) const {
    CallResult outcome;
    SetItem(rowColumnValue, outcome);
    return outcome;
  }
  void SetItem(std::span<const Variant, 3> rowColumnValue, CallResult& outcome) const {
    InvokeInto(dispid::kItem, automation::InvokeKind::PropertyPut,
               std::span<const Variant>(rowColumnValue), outcome);
  }
  CallResult SetItem(const Variant& row, const Variant& column, const Variant& value) const {
    const Variant args[] = {row, column, value};
    return SetItem(args);
  }
  CallResult SetColumnWidth(const Variant& width) const;
};

}  // namespace spreadsheet
