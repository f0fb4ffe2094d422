// The view of the sample table and, in ViewMode::Report, the analysis report.
#pragma once

#include "ui/views/view_base.h"
#include "views/table_layout.h"

class CQV410TableView : public CQV410ViewBase {
 public:
  views::TableLayout layout_;

 protected:
  std::optional<views::PageInfo> Compose(views::Canvas& canvas, const views::Rect& rcDraw,
                                         bool printing) override;
  views::PageInfo InitialUpdate(const views::Rect&) override { return layout_.InitialUpdate(); }
  views::ViewUpdate PageDown() override { return layout_.PageDown(ViewMode()); }
  views::ViewUpdate PageUp() override { return layout_.PageUp(ViewMode()); }
  views::ViewUpdate Wheel(int delta) override { return layout_.Wheel(ViewMode(), delta); }
  views::ViewUpdate Key(int keyCode) override;
  views::RollStepRequest RollStep() const override { return layout_.RollStep(); }
  std::optional<std::string> ConfirmRollStep(int step) override {
    return layout_.ConfirmRollStep(step);
  }

 private:
  // The main frame's display mode, read at every use.
  static views::ViewMode ViewMode();

  wxDECLARE_DYNAMIC_CLASS(CQV410TableView);
};
