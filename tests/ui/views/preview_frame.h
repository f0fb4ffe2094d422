// The framework's print preview frame as a test finds and reads it.
#pragma once

#include <wx/print.h>
#include <wx/toplevel.h>

namespace viewwin {

// The preview frame keeps its preview to itself; a test reads it through a
// member pointer of a derived class.
struct PreviewOf : wxPreviewFrame {
  static wxPrintPreviewBase* Get(wxPreviewFrame* frame) {
    return frame->*(&PreviewOf::m_printPreview);
  }
};

// The preview frame on the screen, null while there is none.
inline wxPreviewFrame* ShownPreviewFrame() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown()) return f;
  return nullptr;
}

}  // namespace viewwin
