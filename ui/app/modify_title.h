// "Modify Title": the report title the views print above their pages.
#pragma once

#include <string>

#include <wx/dialog.h>

class CEditEx;

class CModifyTitle : public wxDialog {
 public:
  // Loads template 139; false when it cannot be loaded.
  bool Create(wxWindow* parent = nullptr);

  CEditEx* m_editTitle = nullptr;  // 1016
  std::string m_strTitle;          // UTF-8; set by the caller, read after OK

  void ToControls();
  void FromControls();

  // Handlers, public so tests can send what a user's action sends.
  void OnKillFocusTitle();
  void OnOK();

  bool TransferDataToWindow() override;

 private:
  // Set when leaving the field cut the title; OK then stops once, so the
  // user sees the cut title before it is taken. A new edit or the field
  // taking the focus back clears it.
  bool titleCut_ = false;
};
