/*
 * Turns calls on the spreadsheet's objects into dispatch invocations through the shared driver.
 * Calls that yield an object pass through GetObject, and the caller attaches the pointer to the
 * next wrapper, going from application to workbooks, workbook, sheets, sheet and cells. Failures
 * come back as a CallResult rather than an exception, so each step's outcome has to be checked
 * before the next wrapper is used.
 */
#include "recordings/spreadsheet/spreadsheet_dispatch.h"

#include "recordings/spreadsheet/spreadsheet_dispids.h"

namespace spreadsheet {
namespace {

using automation::InvokeKind;
using automation::VarType;

// A member whose result is an object: hands out its dispatch pointer.
CallResult GetObject(const automation::DispatchDriver& driver, automation::DispId member,
                     InvokeKind kind, std::initializer_list<Variant> args, DispatchPtr* object) {
  // `*object` is written only on success; after a failure it still holds whatever it held before.
  Variant result;
  CallResult outcome = driver.InvokeHelper(member, kind, VarType::Dispatch, &result, args);
  if (outcome.ok()) *object = std::move(result.dispatch);
  return outcome;
}

}  // namespace

CallResult Application::SetVisible(bool visible) const {
  return InvokeHelper(dispid::kVisible, InvokeKind::PropertyPut, VarType::Empty, nullptr,
                      {Variant::Bool(visible)});
}

CallResult Application::SetUserControl(bool userControl) const {
  return InvokeHelper(dispid::kUserControl, InvokeKind::PropertyPut, VarType::Empty, nullptr,
                      {Variant::Bool(userControl)});
}

CallResult Application::GetWorkbooks(DispatchPtr* workbooks) const {
  return GetObject(*this, dispid::kWorkbooks, InvokeKind::PropertyGet, {}, workbooks);
}

CallResult Application::Quit() const {
  return InvokeHelper(dispid::kQuit, InvokeKind::Method, VarType::Empty, nullptr, {});
}

// The export passes Variant::Missing() here, the mark of an optional argument left out.
CallResult Workbooks::Add(const Variant& templateName, DispatchPtr* workbook) const {
  return GetObject(*this, dispid::kAdd, InvokeKind::Method, {templateName}, workbook);
}

CallResult Workbook::GetSheets(DispatchPtr* sheets) const {
  return GetObject(*this, dispid::kSheets, InvokeKind::PropertyGet, {}, sheets);
}

// The index is forwarded unchanged, and the server counts sheets from 1.
CallResult Sheets::GetItem(const Variant& index, DispatchPtr* sheet) const {
  return GetObject(*this, dispid::kItem, InvokeKind::PropertyGet, {index}, sheet);
}

CallResult Worksheet::GetCells(DispatchPtr* cells) const {
  return GetObject(*this, dispid::kCells, InvokeKind::PropertyGet, {}, cells);
}

// Arguments are matched by position, so an omitted one must still be sent as Variant::Missing();
// dropping it would shift those after it.
CallResult Worksheet::SaveAs(std::string_view fileName, const Variant& fileFormat,
                             const Variant& password, const Variant& writeResPassword,
                             const Variant& readOnlyRecommended, const Variant& createBackup,
                             const Variant& addToMru, const Variant& textCodepage,
                             const Variant& textVisualLayout, const Variant& local) const {
  return InvokeHelper(
      dispid::kSaveAs, InvokeKind::Method, VarType::Empty, nullptr,
      {Variant::Text(fileName), fileFormat, password, writeResPassword, readOnlyRecommended,
       createBackup, addToMru, textCodepage, textVisualLayout, local});
}

// The width applies to the whole attached range: the export attaches all cells, so one call sets
// every column.
CallResult Range::SetColumnWidth(const Variant& width) const {
  return InvokeHelper(dispid::kColumnWidth, InvokeKind::PropertyPut, VarType::Empty, nullptr,
                      {width});
}

}  // namespace spreadsheet
