// The view of the sample table and the analysis report.
#pragma once

#include <wx/docview.h>

class CQV410TableView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC* dc) override;
  bool OnClose(bool deleteWindow) override;

  wxWindow* m_canvas = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CQV410TableView);
};
