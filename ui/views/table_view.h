// The view of the sample table and the analysis report.
#pragma once

#include "ui/views/view_base.h"

class CQV410TableView : public CQV410ViewBase {
 public:
  void OnDraw(wxDC* dc) override;

  wxDECLARE_DYNAMIC_CLASS(CQV410TableView);
};
