// The settings, other-ID and title dialogs as real windows.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "platform/messages.h"
#include "platform/profile.h"
#include "recordings/model.h"
#include "recordings/settings.h"
#include "tests/shell/fake_frame.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wx_test_main.h"
#include "ui/app/analysis_setup.h"
#include "ui/app/dialogs.h"
#include "ui/app/modify_title.h"
#include "ui/app/other_id_select.h"
#include "ui/app/unit_setup.h"
#include "ui/controls/arrow_buttons.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/resources.h"

namespace {

// Each test in a working folder of its own, where the settings file lives.
class DialogsTest : public ::testing::Test {
 protected:
  // Fixtures that override this call it before anything else, so the resources are loaded by the
  // time a dialog is created.
  void SetUp() override { app::Resources::Get().LoadOwn(); }
  std::string SettingsFile() const { return dir.File("Pulvane-KR-KRZ.ini"); }
  // Replaces the whole file and supplies the section header, so the argument holds bare key lines,
  // each ended with \r\n. For example "PrLow=0\r\n" gives "[setup]\r\nPrLow=0\r\n".
  void StoreSettings(const std::string& lines) {
    testsupport::WriteFile(SettingsFile(), "[setup]\r\n" + lines);
  }
  // Keeps the order in which the messages came up and drops everything but the text. Tests that
  // care about the string ID look at sink.shown directly.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& request : sink.shown) texts.push_back(request.text);
    return texts;
  }

  // The declaration order matters. cwd takes its path from dir and scope refers to sink, and
  // members are destroyed in reverse, so cwd goes before its folder and scope before the sink it
  // points to.
  testsupport::TempDir dir;
  testsupport::ScopedCwd cwd{dir.path()};
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
};

// ---- Analysis setup ----

class AnalysisSetupTest : public DialogsTest {
 protected:
  // The dialog is created before the test body runs, so a file written in the body comes too late
  // for Create. Tests that need stored values at creation derive from DialogsTest and build a
  // dialog of their own.
  void SetUp() override {
    DialogsTest::SetUp();
    created = dialog.Create();
  }
  void TearDown() override { dialog.Destroy(); }
  // The texts come in row order: 0 SaturationsHigh, 1 SaturationsLow, 2 PrHigh, 3 PrLow, 4
  // DesaturationsEvent, 5 PulseEvent. Type, Leave and Spin take the same row numbers.
  std::vector<std::string> Fields() const {
    std::vector<std::string> texts;
    for (CEditEx* edit : dialog.edits_) texts.push_back(edit->GetValue().utf8_string());
    return texts;
  }
  // Typing into a field: the text changes as a user's edit does.
  void Type(int row, const char* text) { dialog.edits_[row]->SetValue(text); }
  // Hands the field a focus-loss event without moving the real focus. ProcessEvent returns after
  // the handlers have run, so the outcome can be checked on the next line without pumping the
  // event loop.
  void Leave(int row) {
    wxFocusEvent leave(wxEVT_KILL_FOCUS, dialog.edits_[row]->GetId());
    leave.SetEventObject(dialog.edits_[row]);
    dialog.edits_[row]->GetEventHandler()->ProcessEvent(leave);
  }
  // The arrows are looked up by window name, which is the decimal text of their ID. The result is
  // null if no such window exists or if it is of another type, so the caller checks it before
  // clicking.
  CArrowButtons* Spin(int row) {
    return dynamic_cast<CArrowButtons*>(
        dialog.FindWindow(wxString::Format("%d", app::kAnalysisRows[row].spinId)));
  }

  bool created = false;
  CAnalysisSetup dialog;
};

// A missing settings file is a normal start: the six defaults appear and no message is shown.
TEST_F(AnalysisSetupTest, WithoutASettingsFileShowsTheDefaults) {
  ASSERT_TRUE(created);
  EXPECT_EQ(dialog.GetTitle(), "Analysis setup");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"94", "88", "150", "60", "4", "6"}));
  EXPECT_TRUE(sink.shown.empty());
}

// The file has to be there before Create, hence the local dialog. A stored zero counts as not set,
// so PrLow=0 shows 60, while the 97 and the 9 are taken as stored.
TEST_F(DialogsTest, AnalysisSetupShowsTheStoredValuesAndTheDefaultForAStoredZero) {
  StoreSettings("SaturationsHigh=97\r\nPrLow=0\r\nPulseEvent=9\r\n");
  CAnalysisSetup dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.m_nSaturationsHigh, 97u);
  EXPECT_EQ(dialog.m_nPrLow, 60u);
  EXPECT_EQ(dialog.edits_[5]->GetValue(), "9");
  // Emptying the field brings back the default once, not a loop of messages.
  dialog.edits_[3]->SetValue("");
  EXPECT_EQ(dialog.edits_[3]->GetValue(), "60");
  EXPECT_EQ(sink.shown.size(), 1u);
  dialog.Destroy();
}

// At an end of the range the arrow does nothing and stays silent: 100 does not go up in row 0, 40
// does not go down, and row 4 stops at 1. Inside the range one click moves the value by one, so
// the default 150 becomes 151 and 6 becomes 5.
TEST_F(AnalysisSetupTest, ArrowsStopAtTheRangeEnds) {
  ASSERT_TRUE(created);
  Type(0, "100");
  dialog.OnSpin(0, true);
  EXPECT_EQ(Fields()[0], "100");
  Type(0, "40");
  dialog.OnSpin(0, false);
  EXPECT_EQ(Fields()[0], "40");
  Type(4, "1");
  dialog.OnSpin(4, false);
  EXPECT_EQ(Fields()[4], "1");
  // The real arrows: a click on the upper half goes up, on the lower half down.
  const auto click = [](CArrowButtons* arrows, bool upper) {
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(arrows);
    // Measured from the control's own height, so the lower point falls just inside the bottom edge
    // whatever size the arrows have.
    press.m_y = upper ? 1 : arrows->GetClientSize().y - 2;
    arrows->GetEventHandler()->ProcessEvent(press);
  };
  ASSERT_NE(Spin(2), nullptr);
  click(Spin(2), true);
  EXPECT_EQ(Fields()[2], "151");
  click(Spin(5), false);
  EXPECT_EQ(Fields()[5], "5");
  EXPECT_TRUE(sink.shown.empty());
}

// The value that comes back is the stored 97, not the default 94, which is why the file holds
// something other than the default. A number above the range is judged when the field is left,
// since more typing may still change it.
TEST_F(DialogsTest, AnalysisSetupPutsTheStoredValueBackForAValueOutOfRange) {
  StoreSettings("SaturationsHigh=97\r\n");
  CAnalysisSetup dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.edits_[0]->SetValue("120");
  EXPECT_TRUE(sink.shown.empty());  // typing alone is left alone
  wxFocusEvent leave(wxEVT_KILL_FOCUS, dialog.edits_[0]->GetId());
  leave.SetEventObject(dialog.edits_[0]);
  dialog.edits_[0]->GetEventHandler()->ProcessEvent(leave);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Please input a num between 40 and 100 !"});
  EXPECT_EQ(dialog.edits_[0]->GetValue(), "97");
  // A value within the range is taken when the field is left.
  dialog.edits_[1]->SetValue("91");
  // Calls the leave handler directly. 91 lies within the range, so it reaches the member and the
  // message count stays at the one from before.
  dialog.OnLeave(1);
  EXPECT_EQ(dialog.m_nSaturationsLow, 91u);
  EXPECT_EQ(sink.shown.size(), 1u);
  dialog.Destroy();
}

// Unlike a number that is too high, an empty field or a zero is answered as soon as the text
// changes, with no need to leave the field. There is no settings file here, so the values that
// return are the defaults 60 and 4.
TEST_F(AnalysisSetupTest, AnEmptiedFieldGetsItsStoredValueBackAtOnce) {
  ASSERT_TRUE(created);
  dialog.edits_[3]->SelectAll();
  dialog.edits_[3]->Remove(0, dialog.edits_[3]->GetLastPosition());
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].stringId, 59142);
  EXPECT_EQ(sink.shown[0].text, "Please input a num between 15 and 300 !");
  EXPECT_EQ(Fields()[3], "60");
  Type(4, "0");
  EXPECT_EQ(Shown().back(), "Please input a num between 1 and 20 !");
  EXPECT_EQ(Fields()[4], "4");
}

// Equal values count as out of order too, so 90 and 90 fail just as 100 and 120 do. Each failing
// pair is put back as a whole: PR to the 140 and 70 in the file, SpO2 to the defaults 94 and 88
// because the file has no entry for it. The single values 5 and 7 are kept, and the dialog still
// closes with OK.
TEST_F(AnalysisSetupTest, OkWithPairsOutOfOrderWritesTheStoredPairsAndCloses) {
  ASSERT_TRUE(created);
  StoreSettings("PrHigh=140\r\nPrLow=70\r\n");
  int result = 0;
  // The steps have to be registered before ShowModal, which does not return until the dialog is
  // ended. They run while it is modal, so they must lead to a close or the test would hang.
  testsupport::WhenModal(&dialog, [&] {
    Type(0, "90");
    Type(1, "90");
    Type(2, "100");
    Type(3, "120");
    Type(4, "5");
    Type(5, "7");
    dialog.OnOkButton();
  });
  result = dialog.ShowModal();
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Error ! The SpO2 high value must large than low value !",
                                      "Error ! The PR high value must large than low value !"}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"94", "88", "140", "70", "5", "7"}));
  // Pins the file layout as well: keys already present keep their place, and the missing ones are
  // added after them in row order.
  EXPECT_EQ(testsupport::ReadFile(SettingsFile()),
            "[setup]\r\nPrHigh=140\r\nPrLow=70\r\nSaturationsHigh=94\r\nSaturationsLow=88\r\n"
            "DesaturationsEvent=5\r\nPulseEvent=7\r\n");
}

TEST_F(AnalysisSetupTest, OkWritesTheSixValuesAsEdited) {
  ASSERT_TRUE(created);
  testsupport::WhenModal(&dialog, [&] {
    Type(0, "96");
    Type(3, "55");
    dialog.OnOkButton();
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(sink.shown.empty());
  // The fallback of -1 lies outside the range of each row, so a key that was not written cannot
  // pass for a value. Rows 0 and 3 hold the edits, the others their defaults.
  for (int row = 0; row < app::kAnalysisRowCount; ++row)
    EXPECT_EQ(platform::ReadSetting(app::kAnalysisRows[row].key, -1),
              (std::vector<int>{96, 88, 150, 55, 4, 6}[row]));
}

TEST_F(AnalysisSetupTest, OkRefusesAFieldThatIsNoNumberAndCancelWritesNothing) {
  ASSERT_TRUE(created);
  testsupport::WhenModal(&dialog, [&] {
    // ChangeValue sends no text event, unlike SetValue, so the field's change handler does not see
    // the number and OK is the first to judge it.
    dialog.edits_[2]->ChangeValue("99999999999");  // beyond 32 bits
    dialog.OnOkButton();
    EXPECT_TRUE(dialog.IsModal());
    dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Enter a positive integer."});
  // The refusal comes before anything is written: no file has been created, not even one with the
  // five valid values.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(AnalysisSetupTest, TabGoesFromFieldToFieldOverTheArrows) {
  ASSERT_TRUE(created);
  std::vector<wxWindow*> reached;
  testsupport::WhenModal(&dialog, [&] {
    dialog.edits_[0]->SetFocus();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.edits_[0]; }));
    for (int step = 0; step < 3; ++step) {
      wxWindow* from = wxWindow::FindFocus();
      from->Navigate(wxNavigationKeyEvent::IsForward);
      // The focus moves through the event loop, so each step waits until it has left the previous
      // window. If it never does, the wait gives up, the same window is recorded again and the
      // comparison below fails instead of hanging.
      testsupport::PumpUntil([&] { return wxWindow::FindFocus() != from; }, 1000);
      reached.push_back(wxWindow::FindFocus());
    }
    dialog.EndModal(wxID_CANCEL);
  });
  dialog.ShowModal();
  EXPECT_EQ(reached,
            (std::vector<wxWindow*>{dialog.edits_[1], dialog.edits_[2], dialog.edits_[3]}));
}

// Pressing Enter moves no focus, so OK itself has to check the field. It gives one message, puts
// the value back and stays open without writing. The file was written after Create, yet 97 returns
// and not 94, so the stored value is read later than Create.
TEST_F(AnalysisSetupTest, EnterInAFieldOutOfRangeAnswersWhileTheDialogIsOpen) {
  ASSERT_TRUE(created);
  StoreSettings("SaturationsHigh=97\r\n");
  bool stayedOpen = false;
  testsupport::WhenModal(&dialog, [&] {
    dialog.edits_[0]->SetFocus();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.edits_[0]; }));
    Type(0, "200");
    dialog.OnOkButton();  // Enter: the focus is still in the field
    stayedOpen = dialog.IsModal();
    EXPECT_EQ(Fields()[0], "97");
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  dialog.ShowModal();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Please input a num between 40 and 100 !"});
  EXPECT_EQ(testsupport::ReadFile(SettingsFile()), "[setup]\r\nSaturationsHigh=97\r\n");
}

// The value 200 would bring up a message on a normal leave. Once the dialog has been ended, the
// same event must stay silent, or cancelling would raise a message about a field the user has
// given up.
TEST_F(AnalysisSetupTest, AFieldOutOfRangeLeftByClosingSaysNothing) {
  ASSERT_TRUE(created);
  testsupport::WhenModal(&dialog, [&] {
    dialog.edits_[0]->SetFocus();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.edits_[0]; }));
    Type(0, "200");
    dialog.EndModal(wxID_CANCEL);  // Cancel or Escape
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  Leave(0);  // the focus leaves the field as the dialog goes
  testsupport::Pump();
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// Leaving the field has already replaced 200 with 94, which the user did not type. The first OK
// therefore stops, so that the restored value can be seen, and the second one accepts and writes
// it.
TEST_F(AnalysisSetupTest, OkAfterALeaveThatRestoredStopsOnceThenWrites) {
  ASSERT_TRUE(created);
  int oks = 0;
  testsupport::WhenModal(&dialog, [&] {
    Type(0, "200");
    Leave(0);  // the mouse on OK takes the focus first
    dialog.OnOkButton();
    oks += dialog.IsModal();
    dialog.OnOkButton();
    // Ends the dialog if OK did not, so that a failing test reports its result and does not stay
    // in the modal loop.
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(platform::ReadSetting("SaturationsHigh", -1), 94);
}

// What stands under the settings file's name, and the way it refuses writes.
struct UnwritableCase {
  const char* name;
  // Called with a path where nothing exists yet, before either dialog is created.
  std::function<void(const std::string& settingsFile)> make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// output would be a dump of the struct's bytes.
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableSettingsTest : public DialogsTest,
                               public ::testing::WithParamInterface<UnwritableCase> {
 protected:
  // The kind of what is there and, for a file, its content and mode.
  std::string Snapshot() const {
    // lstat looks at the entry itself, so a link whose target is missing still has a mode and is
    // not taken for "gone". The mode includes the file type, which shows a link or fifo replaced
    // by a regular file. Content is read from regular files alone, because reading a fifo with no
    // writer would block.
    struct stat st {};
    if (::lstat(SettingsFile().c_str(), &st) != 0) return "gone";
    std::string snapshot = std::to_string(st.st_mode);
    if (S_ISREG(st.st_mode)) snapshot += ":" + testsupport::ReadFile(SettingsFile());
    return snapshot;
  }
};

// Both settings dialogs: OK reports the file, stays open and changes nothing.
TEST_P(UnwritableSettingsTest, IsReportedTheDialogStaysOpenAndTheFileIsLeft) {
  GetParam().make(SettingsFile());
  const std::string before = Snapshot();
  // These are factories and not finished dialogs, so each one is created after the obstacle is in
  // place and shown by itself, with the message list cleared in between.
  const std::vector<std::function<wxDialog*()>> dialogs = {[] {
                                                             auto* d = new CAnalysisSetup;
                                                             d->Create();
                                                             return d;
                                                           },
                                                           [] {
                                                             auto* d = new CDlgUnitSetup;
                                                             d->Create();
                                                             return d;
                                                           }};
  for (const auto& make : dialogs) {
    sink.shown.clear();
    wxDialog* dialog = make();
    bool stayedOpen = false;
    testsupport::WhenModal(dialog, [&] {
      if (auto* analysis = dynamic_cast<CAnalysisSetup*>(dialog)) {
        // 96 is within 40 to 100 and above the low value, so the checks pass and OK gets as far as
        // the write that fails.
        analysis->edits_[0]->SetValue("96");
        analysis->OnOkButton();
        EXPECT_EQ(analysis->edits_[0]->GetValue(), "96");  // nothing typed is lost
      } else {
        auto* units = dynamic_cast<CDlgUnitSetup*>(dialog);
        units->radios_[1]->SetValue(true);
        units->OnOkButton();
        EXPECT_TRUE(units->radios_[1]->GetValue());
      }
      stayedOpen = dialog->IsModal();
      if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    });
    dialog->ShowModal();
    dialog->Destroy();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(sink.shown.size(), 1u);
    // The message has to name the full path, so the user can tell which file is in the way.
    EXPECT_NE(sink.shown[0].text.find(SettingsFile()), std::string::npos) << sink.shown[0].text;
    EXPECT_NE(sink.shown[0].text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(Snapshot(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnwritableSettingsTest,
    ::testing::Values(
        // A link into a folder that is not there: every write fails, whoever runs the tests.
        UnwritableCase{"LinkIntoAMissingFolder",
                       [](const std::string& file) {
                         // A relative target is resolved from the link's own folder, and the fresh
                         // temporary folder has no "gone" in it.
                         std::filesystem::create_symlink("gone/Pulvane-KR-KRZ.ini", file);
                       }},
        // Marked read-only by its user; the test may run as root, whom the system lets write it.
        UnwritableCase{"ReadOnlyFile",
                       [](const std::string& file) {
                         // The file holds keys of both dialogs, with values other than those the
                         // test picks (90 against 96, 0 against 1), so a write that got through
                         // would change the snapshot. The mode is set last, after the content is
                         // in.
                         testsupport::WriteFile(file,
                                                "[setup]\r\nSaturationsHigh=90\r\nUnitSetup=0\r\n");
                         ::chmod(file.c_str(), 0444);
                       }},
        // Nobody writes into it, so an open that waits for a writer never returns.
        UnwritableCase{"Fifo", [](const std::string& file) { ::mkfifo(file.c_str(), 0644); }},
        UnwritableCase{"Folder",
                       [](const std::string& file) { std::filesystem::create_directory(file); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Unit setup ----

struct UnitCase {
  // One start state and what must follow from it: the two flags are the expected radio buttons on
  // opening. The name becomes the last part of the test's name, so it may hold only letters and
  // digits.
  const char* name;
  const char* stored;  // nullptr: no settings file
  bool britain;
  bool metric;
  int written;  // what OK writes when nothing is clicked
};

class UnitSetupTest : public DialogsTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitSetupTest, ShowsTheStoredUnitAndOkWritesTheSelection) {
  if (GetParam().stored) StoreSettings(std::string("UnitSetup=") + GetParam().stored + "\r\n");
  CDlgUnitSetup dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.radios_[0]->GetValue(), GetParam().britain);
  EXPECT_EQ(dialog.radios_[1]->GetValue(), GetParam().metric);
  EXPECT_EQ(dialog.radios_[0]->GetLabel(), "The Britain System");
  testsupport::WhenModal(&dialog, [&] { dialog.OnOkButton(); });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  // 99 is not among the expected results, so a key that OK failed to write shows up as a mismatch.
  EXPECT_EQ(platform::ReadSetting(recordings::settings::kUnitSetup.key, 99), GetParam().written);
  dialog.Destroy();
}

// Without a file the unit is the same as for a stored 0. A stored 5 matches neither button, so
// both stay clear, and OK with no selection writes -1.
INSTANTIATE_TEST_SUITE_P(Cases, UnitSetupTest,
                         ::testing::Values(UnitCase{"NoFile", nullptr, true, false, 0},
                                           UnitCase{"Metric", "1", false, true, 1},
                                           UnitCase{"Britain", "0", true, false, 0},
                                           UnitCase{"Five", "5", false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starting from 5, which neither button stands for, makes both halves visible: Cancel must leave
// the 5 in place, and OK must turn it into 1.
TEST_F(DialogsTest, UnitSetupWritesTheClickedUnitAndNothingOnCancel) {
  StoreSettings("UnitSetup=5\r\n");
  {
    CDlgUnitSetup dialog;
    ASSERT_TRUE(dialog.Create());
    testsupport::WhenModal(&dialog, [&] { dialog.EndModal(wxID_CANCEL); });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(platform::ReadSetting(recordings::settings::kUnitSetup.key, 99), 5);
    dialog.Destroy();
  }
  CDlgUnitSetup dialog;
  ASSERT_TRUE(dialog.Create());
  testsupport::WhenModal(&dialog, [&] {
    dialog.radios_[1]->SetValue(true);
    dialog.OnOkButton();
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(platform::ReadSetting(recordings::settings::kUnitSetup.key, 99), 1);
  EXPECT_FALSE(dialog.radios_[0]->GetValue());
  dialog.Destroy();
}

// ---- Other-ID selection ----

class OtherIdSelectTest : public DialogsTest {
 protected:
  // The recording model is global, so it is reset before and after each test. The IDs are added in
  // the order 100, 12, 3, so an ascending list has to come from sorting. Integer division sets the
  // counts: 50, 6 and 1 samples.
  void SetUp() override {
    DialogsTest::SetUp();
    recordings::ResetRecordingModel();
    recordings::g_deviceModel = 0;
    for (int id : {100, 12, 3})
      for (int i = 0; i < id / 2; ++i) {
        recordings::SampleRecord sample{};
        sample.id = static_cast<std::uint8_t>(id);
        ASSERT_TRUE(recordings::AppendIdSample(sample));
      }
  }
  void TearDown() override { recordings::ResetRecordingModel(); }
  testsupport::FakeFrame frame;
};

// Each ID takes one row, however many samples it has, and its sample count is shown as the groups.
// The IDs are padded to three places to line up the columns.
TEST_F(OtherIdSelectTest, ListsEachIdOnceInAscendingOrderWithNoneSelected) {
  COtherIDSelect dialog(frame);
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.GetTitle(), "Open other ID data");
  ASSERT_EQ(dialog.m_listIds->GetCount(), 3u);
  EXPECT_EQ(dialog.m_listIds->GetString(0), "ID   3     total          1 Groups");
  EXPECT_EQ(dialog.m_listIds->GetString(1), "ID  12     total          6 Groups");
  EXPECT_EQ(dialog.m_listIds->GetString(2), "ID 100     total         50 Groups");
  EXPECT_EQ(dialog.m_listIds->GetSelection(), wxNOT_FOUND);
  dialog.Destroy();
}

// The patient and the view mode are set beforehand so that a wrong switch would show: the name
// would change, samples would be loaded or the frame would log a close and an open.
TEST_F(OtherIdSelectTest, DoneWithoutASelectionAsksForOneAndChangesNothing) {
  recordings::g_patient.id = 12;
  std::strcpy(recordings::g_patient.name, "Kept");
  frame.m_nViewMode = views::ViewMode::Trend;
  COtherIDSelect dialog(frame);
  ASSERT_TRUE(dialog.Create());
  testsupport::WhenModal(&dialog, [&] {
    EXPECT_EQ(dialog.m_listIds->GetSelection(), wxNOT_FOUND);
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModal());
    dialog.EndModal(wxID_CANCEL);  // then "Cancel"
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].stringId, 164);
  EXPECT_EQ(sink.shown[0].text, "Please select patient ID");
  EXPECT_STREQ(recordings::g_patient.name, "Kept");
  EXPECT_EQ(recordings::g_sampleCount, 0);
  EXPECT_TRUE(frame.log.empty());
  dialog.Destroy();
}

// Index 2 is ID 100, the last in ascending order, and its 50 samples become current. The old view
// must be closed before the new one opens in the same mode, and the page goes from 3 back to 0
// because it belonged to the earlier data.
TEST_F(OtherIdSelectTest, DoneMakesTheChosenIdCurrentAndReopensTheView) {
  frame.m_nViewMode = views::ViewMode::Table;
  recordings::g_curPage = 3;
  COtherIDSelect dialog(frame);
  ASSERT_TRUE(dialog.Create());
  testsupport::WhenModal(&dialog, [&] {
    dialog.m_listIds->SetSelection(2);
    dialog.OnOK();
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(recordings::g_patient.id, 100);
  EXPECT_EQ(recordings::g_sampleCount, 50);
  EXPECT_EQ(frame.log, (std::vector<std::string>{"close", "open table mode 2 page 0"}));
  dialog.Destroy();
}

// ---- Report title ----

class ModifyTitleTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_TRUE(dialog.Create());
  }
  void TearDown() override { dialog.Destroy(); }
  CModifyTitle dialog;
};

TEST_F(ModifyTitleTest, ALongTitleIsCutToSixtyWhenTheFieldIsLeft) {
  const std::string typed = std::string(60, 'T') + "X";
  // Set after Create, yet the field shows it in the modal loop, so the title is copied into the
  // field when the dialog is shown and not when it is created.
  dialog.m_strTitle = "Report Title";
  testsupport::WhenModal(&dialog, [&] {
    EXPECT_EQ(dialog.m_editTitle->GetValue(), "Report Title");
    dialog.m_editTitle->SetValue(typed);
    // The field has the focus from the start: leaving it moves the focus away.
    dialog.FindWindow(wxID_OK)->SetFocus();
    testsupport::Pump();
    // Of the 61 characters the last one, the X, is dropped. The remaining text is selected from 0
    // to 60, ready to be replaced.
    EXPECT_EQ(dialog.m_editTitle->GetValue(), std::string(60, 'T'));
    long from = 0, to = 0;
    dialog.m_editTitle->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 60);
    // The return of the focus to the field also passes through the event loop, so it is checked
    // after another round of events.
    testsupport::Pump();
    EXPECT_EQ(wxWindow::FindFocus(), dialog.m_editTitle);
    dialog.OnOK();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].stringId, 165);
  EXPECT_EQ(sink.shown[0].text, "Field must be 60 or less characters in length!");
  EXPECT_EQ(dialog.m_strTitle, std::string(60, 'T'));
}

// Typing at once replaces the title, as in every text field a dialog opens on.
TEST_F(ModifyTitleTest, OpensWithTheTitleSelectedInItsFocusedField) {
  dialog.m_strTitle = "Report Title";
  // Started at -1 so that values never filled in cannot match the expected 0 and 12. The 12 is the
  // length of "Report Title".
  long from = -1, to = -1;
  wxWindow* focus = nullptr;
  testsupport::WhenModal(&dialog, [&] {
    testsupport::Pump();
    focus = wxWindow::FindFocus();
    dialog.m_editTitle->GetSelection(&from, &to);
    dialog.EndModal(wxID_CANCEL);
  });
  dialog.ShowModal();
  EXPECT_EQ(focus, dialog.m_editTitle);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 12);
}

// Leaving the field and pressing OK both check the length. With 11 characters neither has anything
// to say, and OK copies the text into m_strTitle.
TEST_F(ModifyTitleTest, LeavingAShortTitleSaysNothingAndOkTakesIt) {
  testsupport::WhenModal(&dialog, [&] {
    dialog.m_editTitle->SetValue("Sleep study");
    dialog.OnKillFocusTitle();
    dialog.OnOK();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(dialog.m_strTitle, "Sleep study");
}

// No focus change comes before this OK, so it does the cut from 61 to 60 itself and stops, letting
// the user see the shorter title. The second OK finds nothing to cut and closes, which leaves a
// single message.
TEST_F(ModifyTitleTest, EnterWithALongTitleCutsItWhileTheDialogIsOpen) {
  bool stayedOpen = false;
  testsupport::WhenModal(&dialog, [&] {
    dialog.m_editTitle->SetFocus();
    EXPECT_TRUE(
        testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.m_editTitle; }));
    dialog.m_editTitle->SetValue(std::string(61, 'L'));
    dialog.OnOK();  // Enter: the focus is still in the field
    stayedOpen = dialog.IsModal();
    dialog.OnOK();  // the cut title, as the user now sees it
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].stringId, 165);
  EXPECT_EQ(dialog.m_strTitle, std::string(60, 'L'));
}

// Such a title is refused and not converted: the field keeps the text for the user to correct, and
// the message both names the field and quotes the characters. Once they are replaced, the next OK
// goes through.
TEST_F(ModifyTitleTest, ATitleWithCharactersTheFilesCannotHoldIsRefusedAtOk) {
  dialog.m_strTitle = "Report Title";
  bool stayedOpen = false;
  testsupport::WhenModal(&dialog, [&] {
    dialog.m_editTitle->SetValue(wxString::FromUTF8("\xe6\x9d\xb1\xe4\xba\xac night"));
    dialog.OnOK();
    stayedOpen = dialog.IsModal();
    EXPECT_EQ(dialog.m_editTitle->GetValue().utf8_string(), "\xe6\x9d\xb1\xe4\xba\xac night");
    dialog.m_editTitle->SetValue("Tokyo night");
    dialog.OnOK();
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_NE(sink.shown[0].text.find("report title"), std::string::npos);
  EXPECT_NE(sink.shown[0].text.find("\xe6\x9d\xb1\xe4\xba\xac"), std::string::npos);
  EXPECT_EQ(dialog.m_strTitle, "Tokyo night");
}

TEST_F(ModifyTitleTest, CancelWithALongTitleSaysNothing) {
  testsupport::WhenModal(&dialog, [&] {
    dialog.m_editTitle->SetFocus();
    EXPECT_TRUE(
        testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.m_editTitle; }));
    dialog.m_editTitle->SetValue(std::string(61, 'L'));
    dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  // Sent by hand after the dialog has ended, to stand for the focus loss that closing can cause.
  // The 61 characters are still in the field, so a handler that ignored the closing would show its
  // message here.
  wxFocusEvent leave(wxEVT_KILL_FOCUS, dialog.m_editTitle->GetId());
  leave.SetEventObject(dialog.m_editTitle);
  dialog.m_editTitle->GetEventHandler()->ProcessEvent(leave);
  testsupport::Pump();
  EXPECT_TRUE(sink.shown.empty());
}

// ---- About ----

TEST_F(DialogsTest, AboutLabelsFitOnOneLine) {
  CAboutDlg about;
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(about.GetTitle(), "About ");
  for (const char* name : {"label_product", "label_version", "label_date"}) {
    auto* label = dynamic_cast<wxStaticText*>(about.FindWindow(name));
    // Stops the test at a missing label, since the next line uses the pointer.
    ASSERT_NE(label, nullptr) << name;
    // Compares the width of the text, measured in the label's own font, with the width the label
    // was given. A wider text would be wrapped or cut off.
    EXPECT_LE(label->GetTextExtent(label->GetLabel()).x, label->GetSize().x) << name;
  }
  about.Destroy();
}

}  // namespace
