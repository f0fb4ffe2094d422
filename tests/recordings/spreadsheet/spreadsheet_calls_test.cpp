// The export's calls into the automation server, recorded by a fake server:
// their order, dispatch IDs, kinds and argument types, and what happens when
// the server cannot be created or fails on a call.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/profile.h"
#include "recordings/settings.h"
#include "recordings/spreadsheet/automation.h"
#include "recordings/spreadsheet/spreadsheet_export.h"
#include "tests/recordings/spreadsheet/spreadsheet_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using automation::DispId;
using automation::ExceptionInfo;
using automation::HResult;
using automation::InvokeKind;
using automation::Variant;
using automation::VarType;
using spreadsheet_test::RecordingProgress;

// Upper-case digits without padding, the spelling that the expected log entries use. The longest
// result, 0x and eight digits, fits the buffer.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Puts the type before the value, so an argument of the right value but the wrong type, such as I2
// 1 for I4 1, fails the comparison. Types the tests do not expect show up as "other" with their
// number.
std::string Describe(const Variant& v) {
  switch (v.vt) {
    case VarType::I2: return "I2 " + std::to_string(v.intVal);
    case VarType::I4: return "I4 " + std::to_string(v.intVal);
    case VarType::Bool: return "BOOL " + std::to_string(v.intVal);
    case VarType::Bstr: return "BSTR " + v.text;
    case VarType::Error: return "ERROR " + Hex(static_cast<unsigned>(v.intVal));
    default: return "other " + std::to_string(static_cast<int>(v.vt));
  }
}

const char* KindName(InvokeKind kind) {
  switch (kind) {
    case InvokeKind::Method: return "method";
    case InvokeKind::PropertyGet: return "get";
    case InvokeKind::PropertyPut: return "put";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

// What the fake server does: log every call, fail the first call whose log
// entry equals `failOn`.
struct FakeServer {
  // Refers to the fixture's log, which the progress fake is given too, so calls and progress steps
  // stand in one common order.
  std::vector<std::string>& log;
  // Compared with the whole entry, arguments included. Left empty it matches nothing, as no entry
  // is empty.
  std::string failOn;
  HResult failCode = automation::kException;
  std::string failDescription = "fake failure";
};

// One object of the fake server. Members that hand out an object give the
// next object of the chain application, workbooks, workbook, sheets, sheet, range.
class FakeObject : public automation::DispatchObject {
 public:
  FakeObject(std::string name, std::shared_ptr<FakeServer> server)
      : name_(std::move(name)), server_(std::move(server)) {}
  // Logged when the last pointer to the object goes, which lets the tests check the order in which
  // the export lets go of its objects. The log must outlive them all.
  ~FakeObject() override { server_->log.push_back("release " + name_); }

  // Logs the call, then fails it if it is the chosen one, then hands out the next object of the
  // chain if the member has one. Other members just succeed and leave the result alone.
  HResult Invoke(DispId member, InvokeKind kind, std::span<const Variant> args, Variant* result,
                 ExceptionInfo* error) override {
    std::string entry = name_ + " " + KindName(kind) + " " + Hex(static_cast<unsigned>(member));
    // Gives for example "range put 0xAA I4 1, I4 2, BSTR Name".
    for (std::size_t i = 0; i < args.size(); ++i) entry += (i ? ", " : " ") + Describe(args[i]);
    server_->log.push_back(entry);
    // Checked after logging, so the refused call is itself in the log and the tests can look at
    // what follows it. An identical call made later would be refused too.
    if (entry == server_->failOn) {
      *error = ExceptionInfo{"Fake", server_->failDescription};
      return server_->failCode;
    }
    // Keyed by object and member together, because an ID can mean different things: 0xAA on sheets
    // gives a sheet, while on range it writes a cell.
    static const std::map<std::pair<std::string, DispId>, std::string> kChildren = {
        {{"app", 0x23C}, "workbooks"},
        {{"workbooks", 0xB5}, "workbook"},
        {{"workbook", 0x1E5}, "sheets"},
        {{"sheets", 0xAA}, "sheet"},
        {{"sheet", 0xEE}, "range"}};
    const auto child = kChildren.find({name_, member});
    if (child != kChildren.end() && kind != InvokeKind::PropertyPut) {
      *result = Variant::Object(std::make_shared<FakeObject>(child->second, server_));
    }
    return automation::kOk;
  }

 private:
  std::string name_;
  std::shared_ptr<FakeServer> server_;
};

class SpreadsheetCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recordings::ResetRecordingModel();
    recordings::g_patient = spreadsheet_test::MakePatient();
    // Metric units, which the expected "178 cm" and "68 kg" depend on. The setting is written
    // after cwd_ has moved to the test's own folder.
    ASSERT_TRUE(recordings::settings::Write(recordings::settings::kUnitSetup, 1));
    server_ = std::make_shared<FakeServer>(FakeServer{log_, {}});
    // The factory reads server_ when the export creates the object, so a test can still set up a
    // failure after SetUp().
    classes_.Register("Excel.Application",
                      [this] { return std::make_shared<FakeObject>("app", server_); });
  }
  void TearDown() override { recordings::ResetRecordingModel(); }

  // Runs the export with the fake server and the message sink in place for just this call. The
  // path is only an argument to the fake, which writes no file.
  bool Export(int count) {
    spreadsheet_test::FillCurrentRecording(count);
    automation::ScopedAutomation automation(classes_);
    platform::ScopedMessageSink sink(messages_);
    return recordings::ExportSpreadsheet("/data/out.xls", progress_);
  }

  std::vector<std::string> Entries(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& e : log_) {
      // True only for a match at position 0. Callers end a row number with its comma, so that "I4
      // 4," does not also find row 40.
      if (e.rfind(prefix, 0) == 0) found.push_back(e);
    }
    return found;
  }

  testsupport::TempDir dir_;
  testsupport::ScopedCwd cwd_{dir_.path()};
  // Declared before server_ and progress_, which refer to it, and so destroyed after them.
  std::vector<std::string> log_;
  std::shared_ptr<FakeServer> server_;
  automation::ClassRegistry classes_;
  RecordingProgress progress_{log_};
  platform::RecordingMessageSink messages_;
};

// Rows and columns count from 1, and numbers are passed as text like everything else.
std::string Put(int row, int column, const std::string& text) {
  return "range put 0xAA I4 " + std::to_string(row) + ", I4 " + std::to_string(column) + ", BSTR " +
         text;
}

// SaveAs with the path and nine omitted arguments.
std::string SaveAsEntry() {
  std::string entry = "sheet method 0x785 BSTR /data/out.xls";
  for (int i = 0; i < 9; ++i) entry += ", ERROR 0x80020004";
  return entry;
}

TEST_F(SpreadsheetCallsTest, OneSampleMakesTheWholeCallSequence) {
  ASSERT_TRUE(Export(1));

  const std::string missing = "ERROR 0x80020004";
  // One sample gives the progress range 0 to 1. In automation a Boolean true is -1, hence BOOL -1.
  // From the range on, the remaining cells are written through that one object.
  std::vector<std::string> expected = {
      "progress Open",         "progress SetRange32 0 1", "progress SetStep 1",
      "progress SetPos 0",     "progress Show",           "app put 0x22E BOOL 0",
      "app put 0x4BA BOOL -1", "app get 0x23C",           "workbooks method 0xB5 " + missing,
      "workbook get 0x1E5",    "sheets get 0xAA I2 1",    "sheet get 0xEE"};
  const char* row1[] = {"PatId", "Name", "Gender", "Age", "Height", "Weight"};
  const char* row2[] = {"7", "Zo\xC3\xAB", "female", "63", "178 cm", "68 kg"};
  // Labels go to row 1 and values to row 2. Row 3 stays empty, the headings stand in row 4 and the
  // samples start in row 5.
  for (int c = 0; c < 6; ++c) expected.push_back(Put(1, c + 1, row1[c]));
  for (int c = 0; c < 6; ++c) expected.push_back(Put(2, c + 1, row2[c]));
  expected.push_back("range put 0xF2 I4 10");
  const char* headings[] = {"Num", "Date", "Time", "SpO2", "PR"};
  for (int c = 0; c < 5; ++c) expected.push_back(Put(4, c + 1, headings[c]));
  // Sample 0: 1 January of year 0 (2000), 0:0:0, SpO2 70, pulse rate 30.
  const char* sample[] = {"1", "01/01/0", "0:0:0", "70", "30"};
  for (int c = 0; c < 5; ++c) expected.push_back(Put(5, c + 1, sample[c]));
  expected.push_back(SaveAsEntry());
  // The server is told to quit before the progress closes, and the objects are released after
  // both, the newest first.
  expected.push_back("app method 0x12E");
  expected.push_back("progress Close");
  for (const char* name : {"range", "sheet", "sheets", "workbook", "workbooks", "app"}) {
    expected.push_back(std::string("release ") + name);
  }

  EXPECT_EQ(log_, expected);
  // Steps are counted apart from the log, so they do not appear among the expected entries.
  EXPECT_EQ(progress_.steps, 1);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SpreadsheetCallsTest, DatesAndTimesAreFormattedWithoutPaddingOfYearAndTime) {
  recordings::SampleRecord s = spreadsheet_test::MakeSample(0);
  s.year = 9;
  s.month = 5;
  s.day = 14;
  s.hour = 13;
  s.minute = 5;
  s.second = 9;
  s.spo2 = 97;
  s.pulse = 255;
  // Stored straight into the model and exported without Export(), which would fill in its own
  // samples. Month and day get two digits (05/14), but the year 9 and the minute 5 stay as they
  // are.
  recordings::g_samples[0] = s;
  recordings::g_sampleCount = 1;
  automation::ScopedAutomation automation(classes_);
  ASSERT_TRUE(recordings::ExportSpreadsheet("/data/out.xls", progress_));

  const auto row5 = Entries("range put 0xAA I4 5,");
  EXPECT_EQ(row5,
            (std::vector<std::string>{Put(5, 1, "1"), Put(5, 2, "05/14/9"), Put(5, 3, "13:5:9"),
                                      Put(5, 4, "97"), Put(5, 5, "255")}));
}

// Where the groups of 65,532 rows begin and end.
struct GroupCase {
  const char* name;
  int count;
  // Also counts a group that has headings but no samples yet.
  int headerGroups;
  int lastRow;          // row of the last sample, 0 for none
  int lastFirstColumn;  // its first column
};

class SpreadsheetGroupTest : public SpreadsheetCallsTest,
                             public ::testing::WithParamInterface<GroupCase> {};

TEST_P(SpreadsheetGroupTest, LaysSamplesOutInGroupsOf65532Rows) {
  const GroupCase& c = GetParam();
  ASSERT_TRUE(Export(c.count));

  std::vector<std::string> headers;
  const char* headings[] = {"Num", "Date", "Time", "SpO2", "PR"};
  for (int g = 0; g < c.headerGroups; ++g) {
    // Each group takes five columns and leaves one free, so the groups start in columns 1, 7 and
    // 13.
    for (int i = 0; i < 5; ++i) headers.push_back(Put(4, 6 * g + i + 1, headings[i]));
  }
  EXPECT_EQ(Entries("range put 0xAA I4 4,"), headers);
  EXPECT_EQ(progress_.steps, c.count);
  // 12 cells for the patient, 5 for each set of headings and 5 for each sample. For 65533 samples
  // that is 12 + 10 + 327665 = 327687.
  EXPECT_EQ(Entries("range put 0xAA").size(), 12u + 5u * c.headerGroups + 5u * c.count);
  if (c.count > 0) {
    // The last sample's five cells come right before SaveAs.
    const auto saveAs = std::find_if(log_.begin(), log_.end(), [](const std::string& e) {
      return e.rfind("sheet method 0x785", 0) == 0;
    });
    // Keeps the iterators below from stepping back before the start of the log.
    ASSERT_GE(saveAs - log_.begin(), 5);
    // The first cell of a sample is its number, which runs on through the groups, so the last one
    // equals the count.
    EXPECT_EQ(*(saveAs - 5), Put(c.lastRow, c.lastFirstColumn, std::to_string(c.count)));
    EXPECT_EQ(*(saveAs - 1), Put(c.lastRow, c.lastFirstColumn + 4,
                                 std::to_string(recordings::g_samples[c.count - 1].pulse)));
  }
}

// The last row is 5 + (count - 1) % 65532: a full group ends in row 65536 and the next sample
// starts again in row 5, six columns to the right. Headings are written count / 65532 + 1 times,
// so a group filled exactly is already followed by the headings of the next.
INSTANTIATE_TEST_SUITE_P(Counts, SpreadsheetGroupTest,
                         ::testing::Values(GroupCase{"Empty", 0, 1, 0, 0},
                                           GroupCase{"One", 1, 1, 5, 1},
                                           GroupCase{"FullGroup", 65532, 2, 65536, 1},
                                           GroupCase{"OneIntoSecondGroup", 65533, 2, 5, 7},
                                           GroupCase{"TwoGroups", 131064, 3, 65536, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The server cannot be created: message 154, the progress dialog goes, the
// save command ends.
struct CreationCase {
  const char* name;
  // True: the class is registered but its factory returns no object. False: no registry is
  // installed while the export runs.
  bool initialised;  // the automation layer knows any class at all
};

class SpreadsheetCreationTest : public SpreadsheetCallsTest,
                                public ::testing::WithParamInterface<CreationCase> {};

TEST_P(SpreadsheetCreationTest, ShowsMessage154AndEndsTheCommand) {
  spreadsheet_test::FillCurrentRecording(3);
  // A registry of its own, so that the working fake from SetUp() is not found.
  automation::ClassRegistry failing;
  failing.Register("Excel.Application", [] { return automation::DispatchPtr(); });
  platform::ScopedMessageSink sink(messages_);
  bool result;
  if (GetParam().initialised) {
    automation::ScopedAutomation automation(failing);
    result = recordings::ExportSpreadsheet("/data/out.xls", progress_);
  } else {
    result = recordings::ExportSpreadsheet("/data/out.xls", progress_);
  }

  EXPECT_FALSE(result);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].stringId, 154);
  EXPECT_EQ(messages_.shown[0].text, "Create Excel service failed !");
  // The dialog is opened and shown before the server is created, so it must be closed on this path
  // too. No release entries appear, since no fake object was made.
  EXPECT_EQ(log_, (std::vector<std::string>{"progress Open", "progress SetRange32 0 3",
                                            "progress SetStep 1", "progress SetPos 0",
                                            "progress Show", "progress Close"}));
  EXPECT_EQ(progress_.steps, 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, SpreadsheetCreationTest,
                         ::testing::Values(CreationCase{"FactoryFails", true},
                                           CreationCase{"LayerNotInitialised", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A call that the server refuses after it was created.
struct FailureCase {
  const char* name;
  // The full log entry of the call to refuse, spelled as FakeObject::Invoke writes it.
  std::string failOn;
  HResult code;
  std::string description;
  std::string message;  // what the user is told
  int steps;            // samples written before the failure
};

class SpreadsheetFailureTest : public SpreadsheetCallsTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SpreadsheetFailureTest, StopsQuitsTheServerClosesTheProgressAndReports) {
  const FailureCase& c = GetParam();
  // Set before Export(), through the same shared object that the fake objects consult.
  server_->failOn = c.failOn;
  server_->failCode = c.code;
  server_->failDescription = c.description;

  EXPECT_FALSE(Export(3));

  const auto failed = std::find(log_.begin(), log_.end(), c.failOn);
  // Stops here if the export never made the call; the next line would otherwise step past the end.
  ASSERT_NE(failed, log_.end());
  std::vector<std::string> after(failed + 1, log_.end());
  std::vector<std::string> expected;
  // A failed call must still be followed by the quit call, but a failed quit is not tried again.
  if (c.failOn != "app method 0x12E") expected.push_back("app method 0x12E");
  expected.push_back("progress Close");
  // Releases are left out because the objects that exist depend on how far the export got.
  std::erase_if(after, [](const std::string& e) { return e.rfind("release ", 0) == 0; });
  EXPECT_EQ(after, expected);
  EXPECT_EQ(progress_.steps, c.steps);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, c.message);
  // The application is let go last, after the progress has closed.
  EXPECT_EQ(log_.back(), "release app");
}

// The steps show how far the export came: 0 before any sample, 1 when the time cell of the second
// sample in row 6 is refused, and 3 once all are written and saving or quitting fails. An empty
// description makes the message fall back on the error code in hexadecimal.
INSTANTIATE_TEST_SUITE_P(
    Calls, SpreadsheetFailureTest,
    ::testing::Values(
        FailureCase{"Visible", "app put 0x22E BOOL 0", automation::kException, "no display",
                    "no display", 0},
        FailureCase{"Add", "workbooks method 0xB5 ERROR 0x80020004", automation::kException,
                    "no memory", "no memory", 0},
        FailureCase{"ColumnWidth", "range put 0xF2 I4 10", automation::kException, "width", "width",
                    0},
        FailureCase{"SecondSample", Put(6, 3, "1:0:1"), automation::kException, "cell", "cell", 1},
        FailureCase{"SaveAs", SaveAsEntry(), automation::kException, "Cannot save", "Cannot save",
                    3},
        FailureCase{"Quit", "app method 0x12E", automation::kException, "busy", "busy", 3},
        FailureCase{"CodeWithoutDescription", "sheet get 0xEE", automation::kTypeMismatch, "",
                    "The spreadsheet server reported error 0x80020005.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
