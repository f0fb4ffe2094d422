#include "recordings/spreadsheet/spreadsheet_export.h"

#include <cstdio>
#include <cstring>

#include "platform/messages.h"
#include "recordings/patient_block.h"
#include "recordings/spreadsheet/spreadsheet_dispatch.h"
#include "recordings/spreadsheet/spreadsheet_dispids.h"
#include "recordings/text_format.h"
#include "res/ids.h"

namespace recordings {
namespace {

using automation::CallResult;
using automation::DispatchPtr;
using automation::Variant;

constexpr int kColumnWidth = 10;
constexpr int kFirstSampleRow = 5;
constexpr int kHeaderRow = 4;
constexpr int kGroupColumns = 6;  // five columns and an empty one between groups
constexpr const char* kPatientHeadings[] = {"PatId", "Name", "Gender", "Age", "Height", "Weight"};
constexpr const char* kSampleHeadings[] = {"Num", "Date", "Time", "SpO2", "PR"};

// The six objects the export holds, released in reverse order of their
// declaration: the cells first, the application last.
struct ServerObjects {
  spreadsheet::Application application;
  spreadsheet::Workbooks workbooks;
  spreadsheet::Workbook workbook;
  spreadsheet::Sheets sheets;
  spreadsheet::Worksheet sheet;
  spreadsheet::Range cells;
};

// Attaches the object a call handed out, when the call succeeded.
CallResult Into(automation::DispatchDriver& driver, CallResult result, DispatchPtr& object) {
  if (result.ok()) driver.AttachDispatch(std::move(object));
  return result;
}

// Writes text cells through Item of the range of all cells. Each of the five
// columns of a sample keeps its own three arguments, so that no cell costs an
// allocation or a copy of its arguments, and a column's text, mostly as long
// as the one before, is overwritten in place.
class CellWriter {
 public:
  static constexpr int kSlots = 5;
  explicit CellWriter(const spreadsheet::Range& cells) : cells_(cells) {}

  CallResult Put(int row, int column, std::string_view text) {
    Put(0, row, column, text);
    return outcome_;
  }
  // The outcome stays in Outcome(): only a failure needs it.
  bool Put(int slot, int row, int column, std::string_view text) {
    Variant* args = args_[slot];
    args[0].intVal = row;
    args[1].intVal = column;
    std::string& value = args[2].text;
    if (value.size() != text.size()) value.resize(text.size());  // keeps its buffer
    if (!text.empty()) std::memcpy(value.data(), text.data(), text.size());
    cells_.SetItem(std::span<const Variant, 3>(args, 3), outcome_);
    return outcome_.ok();
  }
  const CallResult& Outcome() const { return outcome_; }

 private:
  const spreadsheet::Range& cells_;
  CallResult outcome_;
  Variant args_[kSlots][3] = {
      {Variant::I4(0), Variant::I4(0), Variant::Text("")},
      {Variant::I4(0), Variant::I4(0), Variant::Text("")},
      {Variant::I4(0), Variant::I4(0), Variant::Text("")},
      {Variant::I4(0), Variant::I4(0), Variant::Text("")},
      {Variant::I4(0), Variant::I4(0), Variant::Text("")},
  };
};

// A count in decimal, kept as its text and counted up in place: the sample
// numbers run from 1 to some hundred thousand, one after another.
class CountText {
 public:
  CountText() { digits_[kSize - 1] = '1'; }
  std::string_view Text() const { return {digits_ + first_, kSize - first_}; }
  void Next() {
    std::size_t i = kSize;
    while (i > first_ && digits_[i - 1] == '9') digits_[--i] = '0';
    if (i > first_) {
      ++digits_[i - 1];
    } else {
      digits_[--first_] = '1';
    }
  }

 private:
  static constexpr std::size_t kSize = 12;  // more than any int has digits
  char digits_[kSize] = {};
  std::size_t first_ = kSize - 1;
};

// The five texts of a sample numbered `number`, the four after the number one
// after another in one buffer.
class SampleTexts {
 public:
  SampleTexts(std::string_view number, const SampleRecord& r) {
    texts_[0] = number;
    char* at = buffer_;
    char* date = at;  // "%02d/%02d/%d": month, day, year minus 2000
    at = PutPadded(at, r.month, 2);
    *at++ = '/';
    at = PutPadded(at, r.day, 2);
    *at++ = '/';
    at = Mark(1, date, PutPadded(at, r.year, 1));
    char* time = at;  // "%d:%d:%d" without padding
    at = PutPadded(at, r.hour, 1);
    *at++ = ':';
    at = PutPadded(at, r.minute, 1);
    *at++ = ':';
    at = Mark(2, time, PutPadded(at, r.second, 1));
    at = Mark(3, at, PutPadded(at, r.spo2, 1));
    Mark(4, at, PutPadded(at, r.pulse, 1));
  }
  std::string_view operator[](int i) const { return texts_[i]; }

 private:
  char* Mark(int i, char* begin, char* end) {
    texts_[i] = std::string_view(begin, static_cast<std::size_t>(end - begin));
    return end;
  }
  char buffer_[64];
  std::string_view texts_[5];
};

CallResult WritePatientRows(CellWriter& cells, const PatientRecord& patient) {
  const PatientBlockValues block = MakePatientBlock(patient);
  const std::string values[] = {block.id,  block.name,   block.gender,
                                block.age, block.height, block.weight};
  CallResult result;
  for (int c = 0; c < 6 && result.ok(); ++c) result = cells.Put(1, c + 1, kPatientHeadings[c]);
  for (int c = 0; c < 6 && result.ok(); ++c) {
    result = cells.Put(2, c + 1, values[c]);
  }
  return result;
}

CallResult WriteSamples(CellWriter& cells, std::span<const SampleRecord> samples,
                        SpreadsheetProgress& progress) {
  const int count = static_cast<int>(samples.size());
  CallResult result;
  for (int g = 0; g <= count / kSpreadsheetGroupRows && result.ok(); ++g) {
    for (int c = 0; c < 5 && result.ok(); ++c) {
      result = cells.Put(kHeaderRow, kGroupColumns * g + c + 1, kSampleHeadings[c]);
    }
  }
  if (!result.ok()) return result;
  CountText number;
  for (int k = 0; k < count; ++k, number.Next()) {
    const SampleTexts texts(number.Text(), samples[k]);
    const int row = kFirstSampleRow + k % kSpreadsheetGroupRows;
    const int firstColumn = kGroupColumns * (k / kSpreadsheetGroupRows) + 1;
    for (int c = 0; c < 5; ++c) {
      if (!cells.Put(c, row, firstColumn + c, texts[c])) return cells.Outcome();
    }
    progress.StepIt();
  }
  return result;
}

// Everything from hiding the server to saving the workbook.
CallResult FillAndSave(ServerObjects& o, const std::string& path, const PatientRecord& patient,
                       std::span<const SampleRecord> samples, SpreadsheetProgress& progress) {
  DispatchPtr object;
  CallResult result = o.application.SetVisible(false);
  if (result.ok()) result = o.application.SetUserControl(true);
  if (result.ok()) result = Into(o.workbooks, o.application.GetWorkbooks(&object), object);
  if (result.ok()) result = Into(o.workbook, o.workbooks.Add(Variant::Missing(), &object), object);
  if (result.ok()) result = Into(o.sheets, o.workbook.GetSheets(&object), object);
  if (result.ok()) result = Into(o.sheet, o.sheets.GetItem(Variant::I2(1), &object), object);
  if (result.ok()) result = Into(o.cells, o.sheet.GetCells(&object), object);
  if (!result.ok()) return result;

  CellWriter cells(o.cells);
  result = WritePatientRows(cells, patient);
  if (result.ok()) result = o.cells.SetColumnWidth(Variant::I4(kColumnWidth));
  if (result.ok()) result = WriteSamples(cells, samples, progress);
  if (result.ok()) {
    const Variant missing = Variant::Missing();
    result = o.sheet.SaveAs(path, missing, missing, missing, missing, missing, missing, missing,
                            missing, missing);
  }
  return result;
}

std::string ErrorText(const CallResult& failure) {
  if (!failure.error.description.empty()) return failure.error.description;
  char text[64];
  std::snprintf(text, sizeof text, "The spreadsheet server reported error 0x%08X.",
                static_cast<unsigned>(failure.code));
  return text;
}

}  // namespace

bool ExportSpreadsheet(const std::string& path, const PatientRecord& patient,
                       std::span<const SampleRecord> samples, SpreadsheetProgress& progress) {
  progress.Open();
  progress.SetRange32(0, static_cast<int>(samples.size()));
  progress.SetStep(1);
  progress.SetPos(0);
  progress.Show();

  ServerObjects objects;
  if (!objects.application.CreateDispatch(spreadsheet::kProgId)) {
    platform::MessageBoxId(res::str::kCreateServerFailed);
    progress.Close();
    return false;
  }
  CallResult result = FillAndSave(objects, path, patient, samples, progress);
  // After a failure the server is told to quit as well, so that no hidden
  // instance stays behind; the first failure is the one reported.
  const CallResult quit = objects.application.Quit();
  if (result.ok()) result = quit;
  progress.Close();
  if (!result.ok()) platform::MessageBoxText(ErrorText(result));
  return result.ok();
}

bool ExportSpreadsheet(const std::string& path, SpreadsheetProgress& progress) {
  return ExportSpreadsheet(path, g_patient, CurrentRecording(), progress);
}

}  // namespace recordings
