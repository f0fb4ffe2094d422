// Form1: a dialog-style form with two empty pictures. The program makes it
// at start and never shows it.
#pragma once

#include <wx/dialog.h>

namespace autorun {

class TForm1 : public wxDialog {
 public:
  // Lives as long as parent.
  explicit TForm1(wxWindow* parent);
};

}  // namespace autorun
