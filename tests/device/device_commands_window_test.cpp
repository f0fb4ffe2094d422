// The date-and-time and delete dialogs and the "Deleting Data ..." box as
// real windows, and the capture buttons' two entry points driven through
// them against the simulator's oximeter.
#include <gtest/gtest.h>

#include <set>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "device/capture.h"
#include "device/device_commands.h"
#include "platform/messages.h"
#include "recordings/model.h"
#include "tests/device/capture_rig.h"
#include "tests/support/wx_test_main.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/resources.h"
#include "ui/device/date_and_time_dlg.h"
#include "ui/device/del_data_dlg.h"
#include "ui/device/deleting_data.h"
#include "ui/device/device_command_windows.h"

namespace {

using device::TimeField;

// The text field of the date picker, where a date is typed.
wxTextCtrl* DateField(CDateAndTimeDlg& dialog) {
  // The generic picker is built round a combo control that holds the text. A picker without one
  // gives null, so callers must check the result and end their dialog if they cannot go on.
  for (wxWindow* child : dialog.m_dateCtrl->GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo->GetTextCtrl();
  return nullptr;
}

// Gives the window tests an empty recording model and a sink that records messages instead of
// opening boxes, which would hold up the run. Sample counts and device model shape the delete
// dialog, so a test sets them before creating it.
class CommandWindows : public ::testing::Test {
 protected:
  CommandWindows() : cwd_(dir_.path()), messages_(shown_) {
    app::Resources::Get().LoadOwn();
    recordings::ResetRecordingModel();
    recordings::g_deviceModel = 0;
    recordings::g_linkMode = 1;
  }
  ~CommandWindows() override {
    recordings::ResetRecordingModel();
    recordings::g_linkMode = 1;
  }
  std::vector<int> ShownIds() const { return shown_.StringIds(); }
  // Sends the click straight to the dialog. The focus does not move, so a field being edited is
  // not left first, as it is by a real click.
  static void Press(wxDialog& dialog, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(click);
  }

  // Keys typed on the display with `window` focused; then waits a moment,
  // as the display delivers them later.
  static void Type(wxWindow* window, const char* keys) {
    // The focus change is handled first, since simulated keys go to the window that has the focus.
    // The predicate below never holds, so PumpUntil just handles events for 300 ms.
    window->SetFocus();
    testsupport::Pump();
    wxUIActionSimulator().Text(keys);
    testsupport::PumpUntil([] { return false; }, 300);
  }
  // Whether key presses reach the display here: typed into a probe field.
  static bool KeysReach(wxWindow* parent) {
    // If no keys arrived, a check that typing changes nothing would pass for the wrong reason. The
    // probe takes the focus, so a caller must set it again afterwards, as Type does.
    auto* probe = new wxTextCtrl(parent, wxID_ANY);
    Type(probe, "x");
    const bool reached = probe->GetValue() == "x";
    probe->Destroy();
    return reached;
  }

  testsupport::TempDir dir_;
  testsupport::ScopedCwd cwd_;
  platform::RecordingMessageSink shown_;
  platform::ScopedMessageSink messages_;
};

// ---- Date and time ----

class DateAndTimeWindow : public CommandWindows {
 protected:
  void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr)); }
  void TearDown() override { dialog.Destroy(); }
  CEditEx* Edit(TimeField f) {
    return f == TimeField::Hour     ? dialog.m_editHour
           : f == TimeField::Minute ? dialog.m_editMinute
                                    : dialog.m_editSecond;
  }
  // Makes the event by hand, so the check on leaving a field runs without the focus having to move
  // on the display.
  void Leave(CEditEx* edit) {
    wxFocusEvent leave(wxEVT_KILL_FOCUS, edit->GetId());
    leave.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(leave);
  }
  CDateAndTimeDlg dialog;
};

TEST_F(DateAndTimeWindow, OpensWithTheLocalTimeWithoutLeadingZeros) {
  for (CEditEx* edit : {dialog.m_editHour, dialog.m_editMinute, dialog.m_editSecond}) {
    const wxString text = edit->GetValue();
    ASSERT_FALSE(text.empty());
    // A lone 0 is the whole number and allowed; seven o'clock has to read 7, not 07.
    EXPECT_TRUE(text == "0" || text[0] != '0') << text;
  }
  EXPECT_EQ(dialog.m_dateCtrl->GetValue().GetDateOnly(), wxDateTime::Today());
  EXPECT_TRUE(shown_.shown.empty());
}

TEST_F(DateAndTimeWindow, FieldsAreCheckedAsTheyChangeAndWhenLeft) {
  struct Case {
    TimeField field;
    const char* typed;
    bool leave;
    std::vector<int> messages;
    const char* after;
  };
  // A number out of range gives 117 and text that is no number 214, and both put the field back to
  // 0. An empty field passes while it is being changed, as clearing it is part of typing a new
  // number, and is refused only on leaving.
  const Case cases[] = {
      {TimeField::Hour, "07", false, {}, "07"},     {TimeField::Hour, "24", false, {117}, "0"},
      {TimeField::Minute, "60", false, {117}, "0"}, {TimeField::Second, "1a", false, {214}, "0"},
      {TimeField::Hour, "", false, {}, ""},         {TimeField::Minute, "", true, {214}, "0"},
      {TimeField::Second, "59", true, {}, "59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    shown_.shown.clear();
    // SetValue sends a text event, unlike ChangeValue, so the check runs as it does for typing.
    // The 0 that may replace the text must not bring a second message.
    Edit(c.field)->SetValue(c.typed);
    if (c.leave) Leave(Edit(c.field));
    EXPECT_EQ(ShownIds(), c.messages);
    EXPECT_EQ(Edit(c.field)->GetValue(), c.after);
  }
}

TEST_F(DateAndTimeWindow, OkGivesTheChosenDateAndTime) {
  dialog.m_dateCtrl->SetValue(wxDateTime(19, wxDateTime::Dec, 2024));
  dialog.m_editHour->SetValue("13");
  dialog.m_editMinute->SetValue("45");
  dialog.m_editSecond->SetValue("");  // Enter in an empty field: 0
  // Arranged beforehand because ShowModal blocks until the dialog ends, so the press has to come
  // from inside its event loop.
  testsupport::WhenModal(&dialog, [&] { Press(dialog, wxID_OK); });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  const device::DateTimeFields f = dialog.Fields();
  EXPECT_EQ((std::vector<int>{f.year, f.month, f.day, f.hour, f.minute, f.second}),
            (std::vector<int>{2024, 12, 19, 13, 45, 0}));
  EXPECT_EQ(dialog.m_strYear, "2024");
  EXPECT_EQ(dialog.m_strMonth, "12");
}

TEST_F(DateAndTimeWindow, ThePickerOffersOnlyTheClocksYears) {
  wxDateTime first, last;
  ASSERT_TRUE(dialog.m_dateCtrl->GetRange(&first, &last));
  // The range has 64 years with both ends, so 12/31/1999 and 01/01/2064, typed in a later test,
  // are the nearest dates outside it.
  EXPECT_EQ(first.GetYear(), 2000);
  EXPECT_EQ(last.GetYear(), 2063);
}

// ---- Delete ----

TEST_F(CommandWindows, DeleteDialogCombos) {
  // The index is the ID less one: entry 2 is ID 3 and entry 127 is ID 128. With "All" in front
  // that makes three items, as IDs without samples are left out.
  recordings::g_idSampleCount[2] = 5;
  recordings::g_idSampleCount[127] = 1;
  struct Case {
    int model;
    bool idEnabled;
  };
  // Of these six models only 1, 2 and 14 let an ID be chosen. With the combo disabled the
  // selection stays on "All", which UserId gives as 0.
  for (const Case c : {Case{1, true}, Case{2, true}, Case{14, true}, Case{0, false}, Case{3, false},
                       Case{11, false}}) {
    SCOPED_TRACE(c.model);
    recordings::g_deviceModel = c.model;
    CDelDataDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(dialog.m_comboId->IsEnabled(), c.idEnabled);
    EXPECT_EQ(dialog.m_comboId->GetCount(), 3u);
    EXPECT_EQ(dialog.m_comboId->GetString(2), "128");
    EXPECT_EQ(dialog.m_comboId->GetSelection(), 0);
    EXPECT_EQ(dialog.m_comboType->GetSelection(), 0);
    EXPECT_EQ(dialog.UserId(), 0);
    dialog.Destroy();
  }
}

TEST_F(CommandWindows, DeleteDialogChoices) {
  recordings::g_idSampleCount[2] = 5;
  recordings::g_deviceModel = 2;
  CDelDataDlg dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  // SetSelection changes the item without sending an event, so the one a user's choice would cause
  // is made here; without it the dialog could not react to the choice.
  const auto pick = [&](wxComboBox* combo, int item) {
    combo->SetSelection(item);
    wxCommandEvent e(wxEVT_COMBOBOX, combo->GetId());
    e.SetInt(item);
    e.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(e);
  };
  pick(dialog.m_comboType, 1);  // "SpO2&Pr" while the ID is "All": back to "All"
  EXPECT_EQ(dialog.m_comboType->GetSelection(), 0);
  pick(dialog.m_comboId, 1);  // "3"
  pick(dialog.m_comboType, 1);
  EXPECT_EQ(dialog.UserId(), 3);
  EXPECT_EQ(dialog.DataType(), 1);
  pick(dialog.m_comboId, 0);  // "All" again sets the type back
  EXPECT_EQ(dialog.m_comboType->GetSelection(), 0);
  EXPECT_EQ(dialog.UserId(), 0);
  EXPECT_EQ(dialog.DataType(), 0);
  dialog.Destroy();
}

TEST_F(CommandWindows, DeleteCombosShowTheirItemsWhole) {
  recordings::g_idSampleCount[127] = 1;  // "128", the widest ID
  recordings::g_deviceModel = 2;
  CDelDataDlg dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  dialog.Show();
  testsupport::Pump();
  for (wxComboBox* combo : {dialog.m_comboType, dialog.m_comboId}) {
    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    // Drops the cached best size, so that the checks below measure the items the combo holds now.
    combo->InvalidateBestSize();
    // The best size is the one that shows the longest item with the arrow.
    EXPECT_GE(combo->GetSize().x, combo->GetBestSize().x);
    EXPECT_LE(combo->GetRect().GetRight(), dialog.GetClientSize().x);
  }
  EXPECT_EQ(dialog.m_comboType->GetSize().x, dialog.m_comboId->GetSize().x);
  dialog.Destroy();
}

TEST_F(CommandWindows, DeletingBoxShowsItsTextAndNoButtons) {
  CDeletingData box(nullptr);
  box.Show();
  wxDialog* shown = box.Box();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->IsShown());
  bool hasText = false;
  for (wxWindow* child : shown->GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child))
      hasText |= label->GetLabel() == "Deleting Data ...";
    // The box may contain buttons, but they must be neither visible nor enabled.
    if (dynamic_cast<wxButton*>(child)) {
      EXPECT_FALSE(child->IsShown());
      EXPECT_FALSE(child->IsEnabled());
    }
  }
  EXPECT_TRUE(hasText);
  // Nothing handles events during the wait: the text must be on the screen
  // already, with no event handled since Show.
  const wxRect at = shown->GetScreenRect();
  wxBitmap grab(at.width, at.height);
  {
    // The inner block ends the memory DC before the conversion, as a bitmap should not be used
    // elsewhere while it is selected into a DC.
    wxMemoryDC mem(grab);
    wxScreenDC screen;
    mem.Blit(0, 0, at.width, at.height, &screen, at.x, at.y);
  }
  const wxImage image = grab.ConvertToImage();
  // Each colour is packed into one number, so the set counts distinct ones. A blank area with a
  // plain border would give two at most; a third needs something drawn in the box.
  std::set<unsigned long> colours;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      colours.insert(static_cast<unsigned long>(image.GetRed(x, y)) << 16 |
                     image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
  EXPECT_GT(colours.size(), 2u) << "the box is not painted";
  box.Close();
  EXPECT_EQ(box.Box(), nullptr);
  testsupport::Pump();
}

// ---- The capture buttons' entry points ----

// Notes at each pause of the acknowledgement wait whether the box is up.
class BoxWatchingPauses final : public device::Pauses {
 public:
  // Returns without sleeping, so the tests do not sit through the pauses. The session is given
  // this object for its other pauses too, so only those of the acknowledgement's length are noted.
  void Sleep(std::chrono::milliseconds d) override {
    if (d != device::kDeleteAckPause) return;
    bool up = false;
    for (wxWindow* top : wxTopLevelWindows)
      for (wxWindow* child : top->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
          up |= top->IsShown() && label->GetLabel() == "Deleting Data ...";
    boxUp.push_back(up);
  }
  std::vector<bool> boxUp;
};

// Drives the entry points over a simulated link, which the session gets both as its port and as
// its Bluetooth library. It answers on COM3 but never acknowledges, so in these tests a clock
// command ends in 217 and a delete in 221.
class CaptureButtons : public CommandWindows {
 protected:
  CaptureButtons() {
    dev.presentPorts = {"COM3"};
    dev.devicePort = "COM3";
    dev.LoadSamples(testdevice::Night(3, 4), 2);
    dev.NeverAcknowledges();
    session.Search().m_strDefaultCom = "COM3";
  }
  testdevice::SimLink dev;
  BoxWatchingPauses pauses;
  testdevice::FakeView view;
  device::DownloadEventQueue queue;
  device::CaptureSession session{dev, dev, pauses, view, queue};
};

TEST_F(CaptureButtons, DeleteOkRunsTheCommandCancelSendsNothing) {
  // Arranged before the call, which does not return until the dialog is closed. Cancelling must
  // not even open the port.
  testsupport::WhenAnyModal([](wxDialog& d) { d.EndModal(wxID_CANCEL); });
  RunDeleteData(nullptr, session);
  EXPECT_TRUE(dev.Received().empty());
  EXPECT_TRUE(dev.Opens().empty());

  testsupport::WhenAnyModal([](wxDialog& d) { Press(d, wxID_OK); });
  RunDeleteData(nullptr, session);
  EXPECT_EQ(dev.CountReceived(0xF4), 1);
  EXPECT_EQ(ShownIds(), (std::vector<int>{221}));  // this device never acknowledges
  EXPECT_FALSE(dev.PortOpen());
  // The box was up for the whole wait, and is gone afterwards.
  EXPECT_EQ(pauses.boxUp, std::vector<bool>(11, true));
  testsupport::Pump();
  for (wxWindow* top : wxTopLevelWindows) EXPECT_FALSE(top->IsShown()) << top->GetName();
}

// Keys typed into the delete dialog's combos change neither what they show
// nor what is deleted: the packet carries what the combos show.
TEST_F(CaptureButtons, DeleteSendsWhatTheCombosShow) {
  // IDs 2 and 3 have samples, so the list reads "All", "2", "3" and item 1 is ID 2.
  recordings::g_idSampleCount[1] = 5;
  recordings::g_idSampleCount[2] = 5;
  struct Case {
    int pickId;  // item picked before typing, -1 none
    const char* typedId;
    const char* typedType;
    const char* shownId;
    const char* shownType;
    std::uint8_t param1, param2;
  };
  // In the second row item 1, ID 2, is picked and a 3 typed after it: the combo must go on showing
  // 2 and the packet carry 0x02. In the third the typed type must leave "All", so the first
  // parameter stays 0.
  const Case cases[] = {
      {-1, "3", "", "All", "All", 0x00, 0x00},
      {1, "3", "", "2", "All", 0x00, 0x02},
      {2, "", "SpO2&Pr", "3", "All", 0x00, 0x03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typedId + std::string("/") + c.typedType);
    recordings::g_deviceModel = 2;
    // The link keeps the packets of earlier cases; those from this position on belong to this one.
    const std::size_t sentBefore = dev.Received().size();
    bool keysReach = true;
    wxString shownId, shownType;
    testsupport::WhenAnyModal([&](wxDialog& d) {
      auto& dialog = dynamic_cast<CDelDataDlg&>(d);
      keysReach = KeysReach(&dialog);
      if (c.pickId >= 0) {
        dialog.m_comboId->SetSelection(c.pickId);
        wxCommandEvent e(wxEVT_COMBOBOX, dialog.m_comboId->GetId());
        e.SetInt(c.pickId);
        e.SetEventObject(dialog.m_comboId);
        dialog.m_comboId->GetEventHandler()->ProcessEvent(e);
      }
      if (*c.typedId) Type(dialog.m_comboId, c.typedId);
      if (*c.typedType) Type(dialog.m_comboType, c.typedType);
      shownId = dialog.m_comboId->GetValue();
      shownType = dialog.m_comboType->GetValue();
      Press(d, wxID_OK);
    });
    RunDeleteData(nullptr, session);
    // This stands here and not in the callback because the macro returns from the function it is
    // in: there it would leave just the callback, with the dialog still open.
    if (!keysReach) GTEST_SKIP() << "no key presses reach the display here";
    EXPECT_EQ(shownId.utf8_string(), c.shownId);
    EXPECT_EQ(shownType.utf8_string(), c.shownType);
    std::vector<std::vector<std::uint8_t>> deletes;
    const auto sent = dev.Received();
    for (std::size_t k = sentBefore; k < sent.size(); ++k)
      if (sent[k].size() > 4 && sent[k][2] == 0xF4) deletes.push_back(sent[k]);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0][3], c.param1);
    EXPECT_EQ(deletes[0][4], c.param2);
  }
}

TEST_F(CaptureButtons, ClockCancelStillStops) {
  // Set before the second session is built, since a session takes its link from the mode at that
  // moment. The fixture's own session already has the serial link.
  recordings::g_linkMode = 0;  // on Bluetooth the stop reaches the device without a port
  device::CaptureSession bluetooth{dev, dev, pauses, view, queue};
  testsupport::WhenAnyModal([](wxDialog& d) { d.EndModal(wxID_CANCEL); });
  RunSetDateAndTime(nullptr, bluetooth);
  EXPECT_EQ(dev.CountReceived(0xF3), 2);
  EXPECT_EQ(dev.CountReceived(0xF7), 0);
  EXPECT_TRUE(ShownIds().empty());
}

TEST_F(CaptureButtons, ClockOkSendsTheChosenTime) {
  testsupport::WhenAnyModal([](wxDialog& d) {
    auto& dialog = dynamic_cast<CDateAndTimeDlg&>(d);
    dialog.m_dateCtrl->SetValue(wxDateTime(19, wxDateTime::Dec, 2024));
    dialog.m_editHour->SetValue("13");
    dialog.m_editMinute->SetValue("45");
    dialog.m_editSecond->SetValue("30");
    Press(d, wxID_OK);
  });
  RunSetDateAndTime(nullptr, session);
  ASSERT_EQ(dev.CountReceived(0xF7), 1);
  // Packet 0 is the information request and packet 1 the first half of the time. It goes
  // unacknowledged, hence the 217 below.
  EXPECT_EQ(dev.Received()[1], (std::vector<std::uint8_t>{0x55, 0xAA, 0xF7, 0x18, 0xCF, 0xDE}));
  EXPECT_EQ(ShownIds(), (std::vector<int>{217}));
  EXPECT_FALSE(dev.PortOpen());
}

// A typed date goes out only when the clock can hold it; any other is
// refused before anything is sent, whether the field was left first or not.
TEST_F(CaptureButtons, ClockTakesOnlyTypedDatesItCanHold) {
  struct Case {
    const char* typed;
    bool leaveFirst;
    std::optional<device::DateTimeFields> sent;
  };
  // Dates are typed month first. Years outside 2000 to 2063, days that do not exist, a five-digit
  // year and an empty field are refused. 2031 is no leap year, so its 29 February is refused; 2032
  // is one, so that date goes out.
  const Case cases[] = {
      {"01/01/2064", true, std::nullopt},
      {"12/31/1999", false, std::nullopt},
      {"02/30/2030", true, std::nullopt},
      {"02/29/2031", false, std::nullopt},
      {"3/4/20301", false, std::nullopt},
      {"", true, std::nullopt},
      {"03/04/2030", true, device::DateTimeFields{2030, 3, 4, 13, 45, 30}},
      {"2/29/2032", false, device::DateTimeFields{2032, 2, 29, 13, 45, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    shown_.shown.clear();
    const int timesBefore = dev.CountReceived(0xF7);
    bool stayedOpen = false, focused = false;
    wxString shownAfter;
    testsupport::WhenAnyModal([&](wxDialog& d) {
      auto& dialog = dynamic_cast<CDateAndTimeDlg&>(d);
      dialog.m_editHour->SetValue("13");
      dialog.m_editMinute->SetValue("45");
      dialog.m_editSecond->SetValue("30");
      wxTextCtrl* date = DateField(dialog);
      // The failure alone would leave the dialog open and the test stuck in RunSetDateAndTime, so
      // the dialog is ended too.
      if (!date) {
        ADD_FAILURE() << "the picker has no text field";
        return d.EndModal(wxID_CANCEL);
      }
      date->SetFocus();
      testsupport::Pump();
      date->SetValue(c.typed);
      if (c.leaveFirst) {  // leaving the field is when the picker puts its date back
        dialog.m_editHour->SetFocus();
        testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.m_editHour; }, 500);
      }
      Press(d, wxID_OK);
      // An accepted OK has ended the modal state by now, so a dialog that is still modal has
      // refused the date.
      stayedOpen = d.IsModal();
      // The picker reports the focus of its text field as its own.
      focused =
          testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.m_dateCtrl; }, 500);
      shownAfter = date->GetValue();
      if (stayedOpen) d.EndModal(wxID_CANCEL);
    });
    RunSetDateAndTime(nullptr, session);
    if (!c.sent) {
      EXPECT_TRUE(stayedOpen);
      EXPECT_TRUE(focused);
      EXPECT_EQ(shownAfter.utf8_string(), c.typed);  // not put back to the date before
      EXPECT_EQ(ShownIds(), (std::vector<int>{117}));
      EXPECT_EQ(dev.CountReceived(0xF7), timesBefore);
      continue;
    }
    EXPECT_FALSE(stayedOpen);
    ASSERT_EQ(dev.CountReceived(0xF7), timesBefore + 1);
    // The expected bytes come from the packing functions, and the first half of the time carries
    // bytes 0 and 1. The rows that get this far hold dates the clock can take, so there is a
    // packed value to dereference.
    const device::PackedBytes bytes = device::PackedDateTimeBytes(*device::PackedDateTime(*c.sent));
    std::vector<std::uint8_t> time1;
    // Keeps the last match, which is this case's packet; those of earlier cases come before it.
    for (const auto& packet : dev.Received())
      if (packet.size() > 4 && packet[2] == 0xF7) time1 = packet;
    EXPECT_EQ(time1[3], bytes[0]);
    EXPECT_EQ(time1[4], bytes[1]);
  }
}

// The same with keys and the mouse on the display: a date typed and
// confirmed with Enter, or with a click on OK that first takes the focus
// from the field.
TEST_F(CaptureButtons, ClockRefusesATypedDateConfirmedByKeyOrClick) {
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "OK clicked" : "Enter");
    shown_.shown.clear();
    bool keysReach = true, stayedOpen = false;
    testsupport::WhenAnyModal([&](wxDialog& d) {
      auto& dialog = dynamic_cast<CDateAndTimeDlg&>(d);
      keysReach = KeysReach(&dialog);
      wxTextCtrl* date = DateField(dialog);
      if (!date) {
        ADD_FAILURE() << "the picker has no text field";
        return d.EndModal(wxID_CANCEL);
      }
      date->SetFocus();
      // Selected whole, so that the typed keys replace the date instead of being added to it.
      date->SelectAll();
      Type(date, "01/01/2064");
      wxUIActionSimulator sim;
      if (click) {
        // Five pixels in from the corner is on the button, not its edge. The short wait lets the
        // move be handled before the click.
        sim.MouseMove(d.FindWindow(wxID_OK)->GetScreenRect().GetPosition() + wxPoint(5, 5));
        testsupport::PumpUntil([] { return false; }, 100);
        sim.MouseClick();
      } else {
        sim.Char(WXK_RETURN);
      }
      // Ends as soon as either outcome shows, a message for a refusal or the end of the modal
      // state for an accepted date, and after 1.5 seconds at the latest.
      testsupport::PumpUntil([&] { return !shown_.shown.empty() || !d.IsModal(); }, 1500);
      stayedOpen = d.IsModal();
      if (stayedOpen) d.EndModal(wxID_CANCEL);
    });
    RunSetDateAndTime(nullptr, session);
    if (!keysReach) GTEST_SKIP() << "no key presses reach the display here";
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ShownIds(), (std::vector<int>{117}));
    // The link is not reset between the two rounds, so zero here rules out a send in either.
    EXPECT_EQ(dev.CountReceived(0xF7), 0);
  }
}

}  // namespace

// The application object is made by a callback, which leaves it to RunWindowTests when to create
// it.
int main(int argc, char** argv) {
  return testsupport::RunWindowTests(argc, argv, [] { return new wxApp; });
}
