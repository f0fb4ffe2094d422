// The view of the trend of SpO2 and pulse rate.
#pragma once

#include <wx/docview.h>

class CQV410TrendView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC* dc) override;
  bool OnClose(bool deleteWindow) override;

  wxWindow* m_canvas = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CQV410TrendView);
};
