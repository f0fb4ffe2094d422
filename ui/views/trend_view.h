// The view of the trend of SpO2 and pulse rate.
#pragma once

#include "ui/views/view_base.h"
#include "views/trend_layout.h"

// Adapter between window events and the layout: the base class calls these overrides, and each
// ViewUpdate returned tells it what to repaint and which page numbers to post.
class CQV410TrendView : public CQV410ViewBase {
 public:
  views::TrendLayout m_layout;

 protected:
  std::optional<views::PageInfo> Compose(views::Canvas& canvas, const views::Rect& rcDraw,
                                         bool printing) override;
  views::PageInfo InitialUpdate(const views::Rect& client) override;
  views::ViewUpdate PageDown() override { return m_layout.PageDown(); }
  views::ViewUpdate PageUp() override { return m_layout.PageUp(); }
  views::ViewUpdate Wheel(int delta) override { return m_layout.Wheel(delta); }
  views::ViewUpdate Key(int keyCode) override;
  views::ViewUpdate MouseMove(int x, int y) override { return m_layout.MouseMove(x, y); }
  // The new size is not passed here; the next Compose brings it as rcDraw.
  views::ViewUpdate Resized() override { return m_layout.Size(); }
  views::RollStepRequest RollStep() const override { return m_layout.RollStep(); }
  // A returned text is a refusal, which the base class shows.
  std::optional<std::string> ConfirmRollStep(int step) override {
    return m_layout.ConfirmRollStep(step);
  }

  wxDECLARE_DYNAMIC_CLASS(CQV410TrendView);
};
