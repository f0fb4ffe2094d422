// The message box for a missing settings file.
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include "autorun/ui/information_box.h"

namespace {

// Looks at the box once it shows, and closes it.
class BoxInspector : public wxModalDialogHook {
 public:
  BoxInspector() { Register(); }
  ~BoxInspector() override { Unregister(); }

  // Both the generic box and the dialog under it call the hook.
  int Enter(wxDialog* dialog) override {
    if (seen_) return wxID_NONE;
    seen_ = true;
    dialog->CallAfter([this, dialog] {
      caption = dialog->GetTitle();
      for (wxWindow* child : dialog->GetChildren()) Collect(child);
      dialog->EndModal(wxID_OK);
    });
    return wxID_NONE;
  }

  wxString caption;
  wxString text;
  bool icon = false;

 private:
  bool seen_ = false;

  void Collect(wxWindow* window) {
    if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(window))
      icon = icon || bitmap->GetBitmap().IsOk();
    if (auto* label = dynamic_cast<wxStaticText*>(window)) text += label->GetLabel();
    for (wxWindow* child : window->GetChildren()) Collect(child);
  }
};

TEST(InformationBox, ShowsTheInformationIcon) {
  BoxInspector inspector;
  autorun::ShowInformationBox("Unable to load autorun.inf.", "Velmora");
  EXPECT_EQ(inspector.caption, "Velmora");
  EXPECT_EQ(inspector.text, "Unable to load autorun.inf.");
  EXPECT_TRUE(inspector.icon);
}

}  // namespace
