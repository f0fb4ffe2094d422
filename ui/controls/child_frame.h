// Every view's window: maximised, without system menu, minimise or maximise box.
#pragma once

#include <wx/docmdi.h>

class CChildFrame : public wxDocMDIChildFrame {
 public:
  CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent);

  // The style the framework would give a child frame, less the system menu
  // and the minimise and maximise boxes.
  static long PreCreateStyle(long style);
};
