/*
 * Keeps a view's window maximised, from its construction on and at show events.
 */
#include "ui/controls/child_frame.h"

long CChildFrame::PreCreateStyle(long style) {
  // Clears these three bits alone; the other flags pass through.
  return style & ~(wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX);
}

CChildFrame::CChildFrame(wxDocument* doc, wxView* view, wxMDIParentFrame* parent)
    : wxDocMDIChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName(), wxDefaultPosition,
                         wxDefaultSize, PreCreateStyle(wxDEFAULT_FRAME_STYLE)) {
  Maximize();
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (!IsMaximized()) Maximize();
  });
}
