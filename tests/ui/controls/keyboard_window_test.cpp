// Real key presses through the display. The keys go to whatever window has
// the focus, so this binary runs alone.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "tests/support/wx_test_main.h"
#include "ui/controls/edit_ex.h"

namespace {

using testsupport::Pump;

// Ctrl+V pastes into a plain text control, and not into CEditEx.
TEST(EditEx, TakesNoPasteFromTheKeyboard) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "paste", wxPoint(0, 0), wxSize(300, 120));
  auto* plain = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(280, 30));
  auto* guarded = new CEditEx(frame, wxID_ANY, "", wxPoint(0, 40), wxSize(280, 30));
  frame->Show();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->IsShownOnScreen(); }));
  if (wxTheClipboard->Open()) {
    wxTheClipboard->SetData(new wxTextDataObject("PASTED"));
    wxTheClipboard->Close();
  }
  wxUIActionSimulator sim;
  const auto pasteInto = [&](wxTextCtrl* ctrl) {
    ctrl->SetFocus();
    Pump();
    sim.KeyDown('v', wxMOD_CONTROL);
    sim.KeyUp('v', wxMOD_CONTROL);
    testsupport::PumpUntil([&] { return !ctrl->GetValue().empty(); }, 500);
    sim.Char('a');
    testsupport::PumpUntil([&] { return ctrl->GetValue().EndsWith("a"); }, 1000);
  };
  pasteInto(plain);
  if (plain->GetValue() != "PASTEDa") {
    frame->Destroy();
    GTEST_SKIP() << "no key presses reach the display here: " << plain->GetValue();
  }
  pasteInto(guarded);
  EXPECT_EQ(guarded->GetValue(), "a");  // typing goes on, the paste did not happen
  frame->Destroy();
  Pump();
}

}  // namespace

int main(int argc, char** argv) {
  return testsupport::RunWindowTests(argc, argv, [] { return new wxApp; });
}
