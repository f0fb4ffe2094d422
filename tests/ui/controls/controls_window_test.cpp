// The shared dialog controls as real windows.
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statbmp.h>

#include <wx/dialog.h>

#include "platform/messages.h"
#include "tests/support/wx_test_main.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/message_box.h"
#include "ui/controls/progress.h"
#include "ui/controls/resources.h"
#include "ui/controls/set_roll_step.h"

namespace {

using testsupport::Pump;

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { app::Resources::Get().LoadOwn(); }
  // Declared before scope, which refers to it: members are destroyed in reverse order, so the
  // scope ends while the sink still exists.
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope{sink};
};

struct RollStepFixture {
  RollStepFixture(int max, unsigned step) {
    dialog.Create();
    dialog.m_nMaxStep = max;
    dialog.m_nStep = step;
    // Copies the two members set above into the controls, so Text() starts out as the given step.
    dialog.ToControls();
  }
  ~RollStepFixture() { dialog.Destroy(); }
  wxString Text() const { return dialog.m_editStep->GetValue(); }
  CSetRollStep dialog;
};

// Without a window manager a box owned by the main window raises it over the
// dialog the user was working in; the box must belong to the dialog on top.
TEST(MessageBoxOwnerTest, IsTheNewestModalDialogOnScreen) {
  wxDialog outer(nullptr, wxID_ANY, "outer");
  wxDialog inner(&outer, wxID_ANY, "inner");
  std::vector<wxWindow*> owners;
  // CallAfter only queues the lambda. It runs in the event loop that ShowModal starts, so outer is
  // already modal when the owner is read, and the same holds for inner below.
  outer.CallAfter([&] {
    owners.push_back(app::MessageBoxOwner());
    inner.CallAfter([&] {
      owners.push_back(app::MessageBoxOwner());
      inner.EndModal(wxID_OK);
    });
    inner.ShowModal();
    // ShowModal of inner has returned by now, which leaves outer as the newest modal dialog again.
    owners.push_back(app::MessageBoxOwner());
    outer.EndModal(wxID_OK);
  });
  outer.ShowModal();
  owners.push_back(app::MessageBoxOwner());
  EXPECT_EQ(owners, (std::vector<wxWindow*>{&outer, &inner, &outer, nullptr}));
}

// The icon a box shows: its pixels, or none when it draws no icon.
std::vector<unsigned char> IconPixels(wxWindow& window) {
  // The search goes depth first and stops at the first picture with a valid bitmap, so nested
  // panels in a box do not matter.
  if (auto* picture = dynamic_cast<wxStaticBitmap*>(&window)) {
    const wxBitmap bitmap = picture->GetBitmap();
    if (bitmap.IsOk()) {
      const wxImage image = bitmap.ConvertToImage();
      // wxImage keeps three bytes for each pixel, without alpha: a 32 by 32 icon gives 3072 bytes.
      return {image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3};
    }
  }
  for (wxWindow* child : window.GetChildren())
    if (auto pixels = IconPixels(*child); !pixels.empty()) return pixels;
  return {};
}

// Each kind of message shows its own icon beside the text, and the button
// the user presses is the answer.
TEST(MessageBoxTest, ShowsTheIconOfItsKindAndAnswersWithThePressedButton) {
  using platform::MsgButtons;
  using platform::MsgIcon;
  // The pressed button is a wx id and the answer a platform id, so the table also covers the
  // translation from one to the other.
  const struct {
    MsgIcon icon;
    MsgButtons buttons;
    int pressed;
    int answer;
  } cases[] = {
      {MsgIcon::Information, MsgButtons::Ok, wxID_OK, platform::IDOK},
      {MsgIcon::Exclamation, MsgButtons::OkCancel, wxID_CANCEL, platform::IDCANCEL},
      {MsgIcon::Question, MsgButtons::YesNo, wxID_YES, platform::IDYES},
      {MsgIcon::Question, MsgButtons::YesNo, wxID_NO, platform::IDNO},
  };
  // Equal pixels collapse into one entry. The two Question rows have to draw the same icon, so
  // four cases leave three entries.
  std::set<std::vector<unsigned char>> iconOfEachKind;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.icon));
    std::vector<unsigned char> pixels;
    // Registered before Show, which blocks until the box ends. The lambda runs while the box is
    // open, and pixels is read after Show returns.
    testsupport::WhenAnyModal([&](wxDialog& box) {
      pixels = IconPixels(box);
      auto* button = dynamic_cast<wxButton*>(box.FindWindow(c.pressed));
      ASSERT_NE(button, nullptr);
      wxCommandEvent click(wxEVT_BUTTON, c.pressed);
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
      // Where the click has not ended the box, this does, so the test fails on the answer instead
      // of hanging.
      if (box.IsModal()) box.EndModal(wxID_ABORT);
    });
    app::WxMessageSink boxes;
    EXPECT_EQ(
        boxes.Show(
            {.text = "Message", .caption = "Pulvane-KR-KRZ", .icon = c.icon, .buttons = c.buttons}),
        c.answer);
    ASSERT_FALSE(pixels.empty());
    // Drawn, not one flat colour.
    const std::set<unsigned char> shades(pixels.begin(), pixels.end());
    EXPECT_GT(shades.size(), 2u);
    iconOfEachKind.insert(pixels);
  }
  EXPECT_EQ(iconOfEachKind.size(), 3u);
}

TEST_F(ControlsTest, RollStepSpinStaysWithinOneAndTheMaximum) {
  {
    RollStepFixture f(5, 5);
    f.dialog.OnSpin(true);
    EXPECT_EQ(f.Text(), "5");
  }
  {
    RollStepFixture f(5, 1);
    f.dialog.OnSpin(false);
    EXPECT_EQ(f.Text(), "1");
    f.dialog.OnSpin(true);
    EXPECT_EQ(f.Text(), "2");
  }
  {
    // Going up from 3 with a maximum of 0 ends at 1, as the lower bound wins here too.
    RollStepFixture f(0, 3);
    f.dialog.OnSpin(true);
    EXPECT_EQ(f.dialog.m_nStep, 1u);
  }
}

TEST_F(ControlsTest, RollStepPutsOneBackWhenTheFieldIsEmptied) {
  RollStepFixture f(5, 3);
  // SetValue sends a text event as typing does, so the dialog reacts within the call. The step
  // member follows the field without a call to FromControls.
  f.dialog.m_editStep->SetValue("");  // the user deletes the last digit
  EXPECT_EQ(f.Text(), "1");
  EXPECT_EQ(f.dialog.m_nStep, 1u);
  f.dialog.m_editStep->SetValue("0");
  EXPECT_EQ(f.Text(), "1");
}

TEST_F(ControlsTest, RollStepKeepsATypedStepAboveTheMaximum) {
  RollStepFixture f(5, 1);
  // The maximum of 5 limits the spin button only. A typed 9 passes both the leave check and the
  // final read without a message.
  f.dialog.m_editStep->SetValue("9");
  f.dialog.OnLeave();
  EXPECT_EQ(f.Text(), "9");
  EXPECT_TRUE(f.dialog.FromControls());
  EXPECT_EQ(f.dialog.m_nStep, 9u);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(ControlsTest, RollStepOkRefusesATextThatIsNoNumber) {
  RollStepFixture f(5, 2);
  testsupport::WhenModal(&f.dialog, [&] {
    // ChangeValue sends no text event, so the text stays as it is until OnOK reads it.
    f.dialog.m_editStep->ChangeValue("2a");
    f.dialog.OnOK();  // refused: the dialog stays
    f.dialog.m_editStep->ChangeValue("4");
    f.dialog.OnOK();
  });
  EXPECT_EQ(f.dialog.ShowModal(), wxID_OK);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "Enter a positive integer.");
  EXPECT_EQ(f.dialog.m_nStep, 4u);
}

TEST_F(ControlsTest, ProgressStepsAcrossTheRange) {
  CProgress progress;
  ASSERT_TRUE(progress.Create());
  EXPECT_FALSE(progress.IsShown());
  progress.SetRange(0, 518400);
  progress.SetStep(1);
  for (int i = 0; i < 1000; ++i) progress.StepIt();
  EXPECT_EQ(progress.GetPos(), 1000);
  progress.SetPos(518400);
  // Compared with the gauge's own range and not with 518400, so the check does not depend on how
  // the bar scales its positions.
  EXPECT_EQ(progress.m_progressBar->GetValue(), progress.m_progressBar->GetRange());
  progress.Destroy();
}

// Collects what the toolkit would report as errors.
class ErrorLog : public wxLog {
 public:
  std::vector<wxString> errors;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
    // Lower levels are more severe in wxLog, so this keeps fatal errors, errors and warnings and
    // drops the rest.
    if (level <= wxLOG_Warning) errors.push_back(msg);
  }
};

TEST_F(ControlsTest, EveryOwnDialogLoadsWithoutAResourceError) {
  ErrorLog log;
  // The log lives on the stack, so the previous target has to be put back before the test returns.
  wxLog* previous = wxLog::SetActiveTarget(&log);
  wxLog::EnableLogging(true);
  for (int id : {100, 132, 134, 139, 141, 149, 151, 216, 224}) {
    wxDialog dialog;
    EXPECT_TRUE(app::Resources::Get().LoadDialog(&dialog, nullptr, id)) << id;
    dialog.Destroy();
  }
  // The menu bar is attached to no frame that would delete it, so the caller does.
  delete app::Resources::Get().LoadMenuBar(128);
  wxLog::FlushActive();
  wxLog::EnableLogging(false);
  wxLog::SetActiveTarget(previous);
  // The streamed front() is evaluated only when the check fails, which is when the list has an
  // entry.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
