// "Open other ID data": picks another downloaded ID as the recording on display.
#pragma once

#include <wx/dialog.h>

#include "shell/frame_state.h"

class wxListBox;

class COtherIDSelect : public wxDialog {
 public:
  // `frame` is the main frame whose documents "Done" replaces.
  explicit COtherIDSelect(app::FrameState& frame) : frame_(frame) {}
  // Loads template 134 and lists every ID that holds samples, none selected;
  // false when the template cannot be loaded.
  bool Create(wxWindow* parent = nullptr);

  wxListBox* m_listIds = nullptr;  // 1013

  // "Done"; public so tests can press it.
  void OnOK();

  // GTK selects the first line of a single-choice list as the dialog comes
  // up; the dialog opens with no line selected.
  bool TransferDataToWindow() override;

 private:
  app::FrameState& frame_;
};
