// The splash window and the About box.
#pragma once

#include <wx/dialog.h>

class CSplashDlg : public wxDialog {
 public:
  bool Create();
};

class CAboutDlg : public wxDialog {
 public:
  bool Create(wxWindow* parent = nullptr);
};
