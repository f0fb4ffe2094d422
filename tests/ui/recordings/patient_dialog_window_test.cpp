// The patient dialog and the User Info command as real windows.
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "platform/profile.h"
#include "recordings/patient_file.h"
#include "recordings/settings.h"
#include "shell/frame_state.h"
#include "tests/recordings/patient_field_cases.h"
#include "tests/recordings/recording_env.h"
#include "tests/support/wx_test_main.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/resources.h"
#include "ui/recordings/patient_info_dialog.h"
#include "ui/recordings/user_info.h"

namespace {

using namespace recordings;
using testsupport::Pump;
using testsupport::ReadFile;
using testsupport::RecordBytes;

// Takes the place of the main frame. Only repaints are counted, since they are what the tests
// check of the frame; the other calls do nothing.
class FakeFrame : public app::FrameState {
 public:
  void CloseAllDocuments() override {}
  void OpenFromTemplate(bool) override {}
  void PostPageInfo(int, int) override {}
  void ShowMaximized() override {}
  void RepaintLastView() override { ++repaints; }
  int repaints = 0;
};

// Runs `action` on the patient dialog once it runs modally; the action is
// to end the dialog.
void WhenPatientDialogModal(std::function<void(CPatientInfo&)> action) {
  // The caller starts the dialog after this returns, so the search waits for an event loop. While
  // no patient dialog is modal it queues itself again, handing the action on, which is why the
  // lambda is mutable. It gives up only once it has found the dialog.
  wxTheApp->CallAfter([action = std::move(action)]() mutable {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<CPatientInfo*>(window);
      if (dialog && dialog->IsModal()) {
        action(*dialog);
        // A dialog left open would keep OnUserInfo from returning. It is reported as a failure and
        // ended, so the run goes on.
        if (dialog->IsModal()) {
          ADD_FAILURE() << "the patient dialog is still open";
          dialog->EndModal(wxID_CANCEL);
        }
        return;
      }
    }
    WhenPatientDialogModal(std::move(action));
  });
}

// The event is handled before this returns, so a test can check the outcome on its next line. The
// focus does not move, unlike with ClickFromField.
void Click(CPatientInfo& dialog, int id) {
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(event);
}

void PressKey(CPatientInfo& dialog, int keyCode) {
  // The toolkit offers a key to the window as a char hook before the focused control gets it,
  // which is how Enter can work from any field.
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = keyCode;
  event.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(event);
}

// A click on a button of the dialog: the button takes the focus as it is
// pressed, so the field that had it hears of its loss before the click.
void ClickFromField(CPatientInfo& dialog, wxWindow* field, int id) {
  dialog.FindWindow(id)->SetFocus();
  // The loss of focus is sent by hand right after SetFocus, so the field's check has run before
  // the click whatever the toolkit does with its own event.
  wxFocusEvent leave(wxEVT_KILL_FOCUS, field->GetId());
  leave.SetEventObject(field);
  field->ProcessWindowEvent(leave);
  Click(dialog, id);
}

wxString Label(CPatientInfo& dialog, const char* name) {
  return XRCCTRL(dialog, name, wxStaticText)->GetLabel();
}

class PatientDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { app::Resources::Get().LoadOwn(); }
  void TearDown() override {
    // Destroy only schedules the deletion of a top-level window; the Pump after it carries that
    // out while the frame and the environment still exist. Dialogs opened through OnUserInfo are
    // not held here.
    if (dialog_) dialog_->Destroy();
    Pump();
  }
  // With 1 the dialog shows cm and kg, with 0 in and lb. Call it before the dialog opens, because
  // the labels and the converted values are set up from it.
  void SetUnits(int unitSetup) {
    ASSERT_TRUE(recordings::settings::Write(recordings::settings::kUnitSetup, unitSetup));
  }
  std::vector<platform::MessageRequest>& shown() { return env_.shown(); }

  // The dialog on g_patient as the command opens it, not modal.
  CPatientInfo& OpenDialog(const std::string& patientFile) {
    dialog_ = new CPatientInfo(frame_, patientFile);
    // The form is taken from g_patient at this point, so a test has to set the record first. Later
    // changes to g_patient do not reach this form.
    dialog_->form_ = PatientForm::FromRecord(g_patient);
    EXPECT_TRUE(dialog_->Create(nullptr));
    // Showing a dialog would send this event. This one may never be shown, so it is sent by hand
    // to fill the controls.
    dialog_->InitDialog();
    return *dialog_;
  }

  PatientRecord StoredRecord(int id) const { return testsupport::StoredPatientRecord(path_, id); }

  // Declared first because path_ is built from its folder, and members are initialised in this
  // order.
  testsupport::RecordingEnv env_;
  // Only the name is made here, not the file, so a test can take its absence as proof that nothing
  // was stored.
  std::string path_ = env_.dir().File("pationtrec.dat");
  FakeFrame frame_;
  CPatientInfo* dialog_ = nullptr;
};

TEST_F(PatientDialogTest, OpensOnTheRecordInTheUnitsOfTheDisplay) {
  testsupport::SetMetricPatient(5, "Ann");
  SetUnits(1);
  CPatientInfo& metric = OpenDialog(path_);
  EXPECT_EQ(metric.GetTitle(), "Edit user information");
  EXPECT_EQ(metric.editId_->GetValue(), "5");
  EXPECT_FALSE(metric.editId_->IsEditable());
  EXPECT_EQ(metric.editName_->GetValue(), "Ann");
  EXPECT_EQ(metric.editAge_->GetValue(), "40");
  EXPECT_EQ(metric.editHeight_->GetValue(), "160");
  EXPECT_EQ(metric.editWeight_->GetValue(), "55");
  ASSERT_EQ(metric.comboGender_->GetCount(), 2u);
  EXPECT_EQ(metric.comboGender_->GetString(0), "male");
  EXPECT_EQ(metric.comboGender_->GetString(1), "female");
  EXPECT_EQ(metric.comboGender_->GetSelection(), 1);
  EXPECT_EQ(Label(metric, "1041"), "cm");
  EXPECT_EQ(Label(metric, "1042"), "kg");
  // OpenDialog overwrites the pointer, so TearDown would destroy only the second dialog.
  dialog_->Destroy();

  SetUnits(0);
  g_patient.id = 128;  // beyond what the ID field names
  CPatientInfo& imperial = OpenDialog(path_);
  EXPECT_EQ(imperial.editId_->GetValue(), "");
  // The record stays metric and only the display is converted: 160 cm is 62.99 in, shown as 63,
  // and 55 kg is 121.25 lb, shown as 121.
  EXPECT_EQ(imperial.editHeight_->GetValue(), "63");
  EXPECT_EQ(imperial.editWeight_->GetValue(), "121");
  EXPECT_EQ(Label(imperial, "1041"), "in");
  EXPECT_EQ(Label(imperial, "1042"), "lb");
}

// A field left with a text: the message and the text it holds afterwards.
using LeaveCase = testsupport::FieldCheckCase;

class FieldLeaveTest : public PatientDialogTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FieldLeaveTest, CorrectsTheFieldItLeaves) {
  const LeaveCase& c = GetParam();
  SetUnits(c.unitSetup);
  testsupport::SetMetricPatient(5, "Ann");
  CPatientInfo& dialog = OpenDialog(path_);
  CEditEx* field = dialog.FieldControl(c.field);
  field->ChangeValue(wxString::FromUTF8(c.text));
  // The check is called directly, without a focus event, so this covers its result alone. The
  // event's path to it is tested separately below.
  dialog.OnFieldLeave(c.field);
  EXPECT_EQ(field->GetValue().utf8_string(), c.TextAfter());
  // A message id of 0 marks a text the check accepts. Then no box may appear.
  if (c.messageId) {
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].stringId, c.messageId);
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    // With the whole text selected, the next key the user types replaces the corrected value.
    EXPECT_EQ(to - from, static_cast<long>(field->GetValue().length()));  // all selected
  } else {
    EXPECT_TRUE(shown().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldLeaveTest,
                         ::testing::ValuesIn(testsupport::WindowFieldCheckCases()),
                         [](const auto& info) { return std::string(info.param.windowName); });

// The field's loss of focus as the toolkit sends it: the check answers at
// once, so a click that took the focus finds the field corrected, and a
// dialog that has ended checks nothing.
TEST_F(PatientDialogTest, LosingTheFocusChecksTheFieldUntilTheDialogEnds) {
  SetUnits(1);
  testsupport::SetMetricPatient(5, "Ann");
  CPatientInfo& dialog = OpenDialog(path_);
  // Sends the loss of focus straight to the field, so the check has answered when the call
  // returns.
  const auto leave = [&](CEditEx* field) {
    wxFocusEvent event(wxEVT_KILL_FOCUS, field->GetId());
    event.SetEventObject(field);
    field->ProcessWindowEvent(event);
  };
  // Off the screen, so that no pointer rests on it: the window tests share
  // one display, and keys another test types go to the window under it.
  dialog.Move(-3000, -3000);
  dialog.Show();
  // 201 is refused as an age and replaced by 0, all within the event, before Pump lets the focus
  // go back.
  dialog.editAge_->ChangeValue("201");
  leave(dialog.editAge_);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].stringId, 163);
  EXPECT_EQ(dialog.editAge_->GetValue(), "0");
  Pump();  // the field takes the focus back, and is not checked again for it
  EXPECT_EQ(shown().size(), 1u);

  // The dialog runs without ShowModal here, so a return code and a hidden window are set by hand
  // to put it in the state of one that has ended.
  dialog.SetReturnCode(wxID_CANCEL);
  dialog.Hide();
  // A name of 31 characters would be cut to 30 with a message if the check ran. Its unchanged
  // length shows that it did not.
  dialog.editName_->ChangeValue(std::string(31, 'n'));
  leave(dialog.editName_);
  Pump();
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_EQ(dialog.editName_->GetValue().length(), 31u);
}

TEST_F(PatientDialogTest, OpensWithTheFocusOnTheGenderList) {
  testsupport::SetMetricPatient(5, "Ann");
  wxWindow* focus = nullptr;
  wxWindow* gender = nullptr;
  WhenPatientDialogModal([&](CPatientInfo& dialog) {
    gender = dialog.comboGender_;
    // Waits until some window has the focus, then pumps once more so that a later move of the
    // focus is seen too.
    testsupport::PumpUntil([&] { return wxWindow::FindFocus() != nullptr; });
    Pump();
    focus = wxWindow::FindFocus();
    dialog.EndModal(wxID_CANCEL);
  });
  // Returns only after the action has ended the dialog, so both pointers are set by then. They are
  // only compared, never followed, as the dialog's time is over.
  OnUserInfo(frame_, path_, nullptr);
  EXPECT_EQ(focus, gender);
}

TEST_F(PatientDialogTest, ANameTheFileCannotHoldIsRefusedAndNothingIsStored) {
  SetUnits(1);
  testsupport::SetMetricPatient(5, "Ann");
  bool stayedOpen = false;
  WhenPatientDialogModal([&](CPatientInfo& dialog) {
    dialog.editName_->ChangeValue(wxString::FromUTF8("\xe6\x9d\xb1\xe4\xba\xac Ann"));
    Click(dialog, wxID_OK);
    stayedOpen = dialog.IsModal();
    EXPECT_EQ(dialog.editName_->GetValue().utf8_string(), "\xe6\x9d\xb1\xe4\xba\xac Ann");
    dialog.EndModal(wxID_CANCEL);
  });
  OnUserInfo(frame_, path_, nullptr);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(shown().size(), 1u);
  // The message has to quote the characters that cannot be stored, while the field keeps the text
  // as typed.
  EXPECT_NE(shown()[0].text.find("\xe6\x9d\xb1\xe4\xba\xac"), std::string::npos);
  EXPECT_STREQ(g_patient.name, "Ann");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PatientDialogTest, EnterSavesTheInfoWhereverTheFocusIs) {
  SetUnits(1);
  testsupport::SetMetricPatient(5, "");
  // The dialog has no field for this text. It is set to show that saving carries it over from the
  // old record instead of clearing it.
  std::strcpy(g_patient.text90, "free text");
  WhenPatientDialogModal([](CPatientInfo& dialog) {
    dialog.editName_->ChangeValue("Ann");
    dialog.editAge_->ChangeValue("41");
    dialog.comboGender_->SetSelection(0);
    PressKey(dialog, WXK_RETURN);
  });
  OnUserInfo(frame_, path_, nullptr);

  // Starts from zeros because the records are compared byte by byte, including what follows the
  // name. The gender stays 0, the index of the first list entry chosen above.
  PatientRecord expected{};
  expected.id = 5;
  std::memcpy(expected.name, "Ann", 3);
  expected.age = 41;
  expected.height = 160.0f;
  expected.weight = 55.0f;
  std::strcpy(expected.text90, "free text");
  expected.unitFlag = 1;
  EXPECT_EQ(RecordBytes(g_patient), RecordBytes(expected));
  EXPECT_EQ(RecordBytes(StoredRecord(5)), RecordBytes(expected));
  // One stored record already gives the file its full size.
  EXPECT_EQ(std::filesystem::file_size(path_), kPatientFileSize);
  // Entries are indexed by the id less one, so id 5 is entry 4.
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, 1);
  EXPECT_EQ(frame_.repaints, 1);
  EXPECT_TRUE(shown().empty());
}

TEST_F(PatientDialogTest, SaveInfoStaysOpenOnAFieldWithoutANumber) {
  SetUnits(1);
  testsupport::SetMetricPatient(5, "Ann");
  WhenPatientDialogModal([this](CPatientInfo& dialog) {
    // The refused text leaves the dialog open with one message. After the correction the numeric
    // keypad's Enter saves just as Return does, without a second message.
    dialog.editHeight_->ChangeValue("1a");
    Click(dialog, wxID_OK);
    EXPECT_TRUE(dialog.IsModal());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Enter an integer.");
    dialog.editHeight_->ChangeValue("170");
    PressKey(dialog, WXK_NUMPAD_ENTER);
  });
  OnUserInfo(frame_, path_, nullptr);
  EXPECT_EQ(StoredRecord(5).height, 170.0f);
  EXPECT_EQ(shown().size(), 1u);
}

// A field refused as Save Info is pressed: by a click, which moves the focus
// to the button first, or by Enter, which leaves it in the field.
struct SaveStopCase {
  const char* name;
  PatientField field;
  int unitSetup;
  // A std::string and not a literal, because the name case is put together at run time from 30
  // letters and one more.
  std::string text;
  int messageId;
  // Expected twice: in the field after the refusal, and in the stored record after the second
  // save.
  std::string corrected;
  bool byClick;
};

// Without this, gtest would print a failing case as raw bytes.
void PrintTo(const SaveStopCase& c, std::ostream* os) { *os << c.name; }

class SaveStopTest : public PatientDialogTest,
                     public ::testing::WithParamInterface<SaveStopCase> {};

std::string StoredText(const PatientRecord& record, PatientField field) {
  switch (field) {
    case PatientField::Age: return std::to_string(record.age);
    // Height and weight are floats in the record. They are cut to whole numbers to compare with
    // the text of the field.
    case PatientField::Height: return std::to_string(static_cast<int>(record.height));
    case PatientField::Weight: return std::to_string(static_cast<int>(record.weight));
    case PatientField::Name: break;
  }
  // Reached only for the name, as the other cases return from the switch.
  return record.Name();
}

TEST_P(SaveStopTest, TheFieldIsCheckedAndSaveInfoStopsOnce) {
  const SaveStopCase& c = GetParam();
  SetUnits(c.unitSetup);
  testsupport::SetMetricPatient(5, "Ann");
  const auto save = [&c](CPatientInfo& dialog) {
    if (!c.byClick) return PressKey(dialog, WXK_RETURN);
    ClickFromField(dialog, dialog.FieldControl(c.field), wxID_OK);
  };
  WhenPatientDialogModal([&](CPatientInfo& dialog) {
    CEditEx* field = dialog.FieldControl(c.field);
    field->SetFocus();
    // The focus has to be in the field first. Enter is meant to act from there, and a click is
    // meant to take the focus away from it.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == field; }));
    field->ChangeValue(wxString::FromUTF8(c.text));
    save(dialog);
    // The first save checks the field, corrects it and stops. One message and no file show that
    // the leave check and the save did not both report the text.
    ASSERT_TRUE(dialog.IsModal());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].stringId, c.messageId);
    EXPECT_EQ(field->GetValue().utf8_string(), c.corrected);
    EXPECT_FALSE(std::filesystem::exists(path_));
    // Lets focus events left over from the refused save run before the second press, so a repeated
    // check would show up in the message count.
    Pump();
    save(dialog);  // the corrected field is taken
  });
  OnUserInfo(frame_, path_, nullptr);
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_EQ(StoredText(StoredRecord(5), c.field), c.corrected);
  EXPECT_EQ(StoredText(g_patient, c.field), c.corrected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveStopTest,
    ::testing::Values(
        SaveStopCase{"Height999InchesByClick", PatientField::Height, 0, "999", 115, "0", true},
        SaveStopCase{"Age999ByEnter", PatientField::Age, 1, "999", 163, "0", false},
        SaveStopCase{"Weight1001KgByClick", PatientField::Weight, 1, "1001", 162, "0", true},
        SaveStopCase{"Name31ByEnter", PatientField::Name, 1, std::string(30, 'a') + "b", 161,
                     std::string(30, 'a'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Delete Info from a name too long for the record: the leave check's message
// first, then the question, never one over the other.
class DeleteFromLongNameTest : public PatientDialogTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(DeleteFromLongNameTest, ChecksTheNameBeforeTheQuestion) {
  const bool focusOnButton = GetParam();
  testsupport::SetMetricPatient(7, "Bob");
  // The question is answered with Cancel, so the record stays and only the order of the messages
  // is tested.
  env_.answer() = platform::IDCANCEL;
  WhenPatientDialogModal([&](CPatientInfo& dialog) {
    dialog.editName_->SetFocus();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == dialog.editName_; }));
    dialog.editName_->ChangeValue(std::string(31, 'n'));
    // The two ways reach the name check differently. With a moved focus it runs from the focus
    // event, before the click; with the focus still in the name, the click itself has to bring it
    // about. Both must show 161 once, then 157.
    if (focusOnButton)
      ClickFromField(dialog, dialog.editName_, XRCID("3"));
    else
      Click(dialog, XRCID("3"));  // its mnemonic: the focus stays in the name
    // A check that was only queued would run here and raise the count above two.
    Pump();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].stringId, 161);
    EXPECT_EQ(shown()[1].stringId, 157);
    EXPECT_EQ(dialog.editName_->GetValue(), std::string(30, 'n'));
    Click(dialog, wxID_OK);  // the question ended the stop: the cut name is saved
  });
  OnUserInfo(frame_, path_, nullptr);
  EXPECT_EQ(shown().size(), 2u);
  EXPECT_EQ(StoredRecord(7).Name(), std::string(30, 'n'));
}

INSTANTIATE_TEST_SUITE_P(Focus, DeleteFromLongNameTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnTheButton" : "InTheName"; });

TEST_F(PatientDialogTest, CancelStoresNothingAndRepaints) {
  testsupport::SetMetricPatient(5, "Ann");
  // The whole record is kept as bytes, so a change to any field would be noticed, not just one to
  // the name.
  const std::string before = RecordBytes(g_patient);
  WhenPatientDialogModal([](CPatientInfo& dialog) {
    dialog.editName_->ChangeValue("Changed");
    Click(dialog, wxID_CANCEL);
  });
  OnUserInfo(frame_, path_, nullptr);
  EXPECT_EQ(RecordBytes(g_patient), before);
  EXPECT_FALSE(std::filesystem::exists(path_));
  // Cancel repaints the view as well, though nothing was stored.
  EXPECT_EQ(frame_.repaints, 1);
}

TEST_F(PatientDialogTest, DeleteInfoConfirmedClearsTheRecordAndKeepsTheDialogOpen) {
  SetUnits(1);
  testsupport::SetMetricPatient(7, "Bob");
  // Puts the record into the file first, so the test can tell a cleared record from one that was
  // never written.
  ASSERT_TRUE(StorePatientRecord(path_, 7));
  WhenPatientDialogModal([this](CPatientInfo& dialog) {
    // The answer is left as the environment sets it, which confirms the question.
    Click(dialog, XRCID("3"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].stringId, 157);
    EXPECT_EQ(shown()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(dialog.editId_->GetValue(), "7");
    // The list keeps its selection although the cleared record holds gender 0. That is why the
    // save at the end stores gender 1 again.
    EXPECT_EQ(dialog.comboGender_->GetSelection(), 1);
    EXPECT_EQ(dialog.editAge_->GetValue(), "0");
    EXPECT_EQ(dialog.editName_->GetValue(), "");
    EXPECT_EQ(dialog.editHeight_->GetValue(), "0");
    EXPECT_EQ(dialog.editWeight_->GetValue(), "0");
    EXPECT_EQ(frame_.repaints, 1);
    // A deleted record is all zeros but for its id, both in the file and in g_patient.
    PatientRecord idOnly{};
    idOnly.id = 7;
    EXPECT_EQ(RecordBytes(StoredRecord(7)), RecordBytes(idOnly));
    EXPECT_EQ(RecordBytes(g_patient), RecordBytes(idOnly));
    Click(dialog, wxID_OK);  // the cleared values, the gender and the unit in force
  });
  OnUserInfo(frame_, path_, nullptr);
  const PatientRecord stored = StoredRecord(7);
  EXPECT_EQ(stored.id, 7);
  EXPECT_EQ(stored.gender, 1);
  EXPECT_EQ(stored.unitFlag, 1);
  EXPECT_EQ(stored.age, 0);
  EXPECT_EQ(stored.name[0], '\0');
  // One repaint came from the deletion and the second from the save that closed the dialog.
  EXPECT_EQ(frame_.repaints, 2);
}

TEST_F(PatientDialogTest, DeleteInfoCancelledChangesNothing) {
  testsupport::SetMetricPatient(7, "Bob");
  ASSERT_TRUE(StorePatientRecord(path_, 7));
  const std::string file = ReadFile(path_);
  const std::string before = RecordBytes(g_patient);
  env_.answer() = platform::IDCANCEL;
  CPatientInfo& dialog = OpenDialog(path_);
  // The handler is called directly, as the dialog is not modal. The question is the one message
  // expected, and Cancel must leave the file, the record and the fields alone.
  dialog.OnDeleteInfo();
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_EQ(ReadFile(path_), file);
  EXPECT_EQ(RecordBytes(g_patient), before);
  EXPECT_EQ(dialog.editName_->GetValue(), "Bob");
  EXPECT_EQ(frame_.repaints, 0);
}

TEST_F(PatientDialogTest, AnIdOutside1To128IsNeverStored) {
  testsupport::SetMetricPatient(0, "Ann");
  WhenPatientDialogModal([this](CPatientInfo& dialog) {
    EXPECT_EQ(dialog.editId_->GetValue(), "");
    dialog.OnDeleteInfo();
    // The question comes first, then the message that the id cannot be stored. The record in
    // memory is cleared all the same, as the next check shows.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].stringId, 158);
    EXPECT_EQ(RecordBytes(g_patient), RecordBytes(PatientRecord{}));
    Click(dialog, wxID_OK);
  });
  OnUserInfo(frame_, path_, nullptr);
  // The save adds the third message and still closes the dialog, since the helper would report one
  // left open. Unlike after Cancel, no repaint follows.
  ASSERT_EQ(shown().size(), 3u);
  EXPECT_EQ(shown()[2].stringId, 169);
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ(frame_.repaints, 0);
  for (const auto& entry : g_idInfoEntry) EXPECT_EQ(entry.infoSaved, 0);
}

TEST_F(PatientDialogTest, AFolderThatCannotBeWrittenChangesNothing) {
  // The folder is never created, so opening the file in it fails for the deletion as well as for
  // the save.
  const std::string noFolder = env_.dir().File("bldb/pationtrec.dat");
  testsupport::SetMetricPatient(5, "Ann");
  const std::string before = RecordBytes(g_patient);
  WhenPatientDialogModal([&](CPatientInfo& dialog) {
    dialog.OnDeleteInfo();
    ASSERT_EQ(shown().size(), 2u);
    // The error names the full path. The deletion must not touch the fields or g_patient when the
    // file cannot be written, so memory and file stay in step.
    EXPECT_NE(shown()[1].text.find(noFolder), std::string::npos);
    EXPECT_EQ(dialog.editName_->GetValue(), "Ann");
    EXPECT_EQ(RecordBytes(g_patient), before);
    dialog.editName_->ChangeValue("Changed");
    Click(dialog, wxID_OK);
  });
  OnUserInfo(frame_, noFolder, nullptr);
  ASSERT_EQ(shown().size(), 3u);
  EXPECT_NE(shown()[2].text.find(noFolder), std::string::npos);
  EXPECT_EQ(RecordBytes(g_patient), before);
  // The entry is marked as saved only when the write succeeds, and the changed name must not reach
  // g_patient either.
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, 0);
  EXPECT_EQ(frame_.repaints, 0);
  // A failed write must not create the folder on the way.
  EXPECT_FALSE(std::filesystem::exists(env_.dir().File("bldb")));
}

}  // namespace

int main(int argc, char** argv) {
  // The window tests need a running application object. It is passed as a factory, so
  // RunWindowTests decides when to make it.
  return testsupport::RunWindowTests(argc, argv, [] { return new wxApp; });
}
