// The view of the trend of SpO2 and pulse rate.
#pragma once

#include "ui/views/view_base.h"

class CQV410TrendView : public CQV410ViewBase {
 public:
  void OnDraw(wxDC* dc) override;

  wxDECLARE_DYNAMIC_CLASS(CQV410TrendView);
};
