// What the trend and the table view share: each lives in a maximised child
// frame with a drawing window, which becomes the view initialised last.
#pragma once

#include <wx/docview.h>

class CQV410ViewBase : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  bool OnClose(bool deleteWindow) override;

  wxWindow* m_canvas = nullptr;
};
