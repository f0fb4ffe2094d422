// The view of the sample table and, in ViewMode::Report, the analysis report.
#pragma once

#include "ui/views/view_base.h"
#include "views/table_layout.h"

class CQV410TableView : public CQV410ViewBase {
 public:
  views::TableLayout m_layout;

 protected:
  std::optional<views::PageInfo> Compose(views::Canvas& canvas, const views::Rect& rcDraw,
                                         bool printing) override;
  views::PageInfo InitialUpdate(const views::Rect&) override { return m_layout.InitialUpdate(); }
  views::ViewUpdate PageDown() override { return m_layout.PageDown(ViewMode()); }
  views::ViewUpdate PageUp() override { return m_layout.PageUp(ViewMode()); }
  views::ViewUpdate Wheel(int delta) override { return m_layout.Wheel(ViewMode(), delta); }
  views::ViewUpdate Key(int keyCode) override;
  views::RollStepRequest RollStep() const override { return m_layout.RollStep(); }
  std::optional<std::string> ConfirmRollStep(int step) override {
    return m_layout.ConfirmRollStep(step);
  }

 private:
  // The main frame's display mode, read at every use.
  static views::ViewMode ViewMode();

  wxDECLARE_DYNAMIC_CLASS(CQV410TableView);
};
