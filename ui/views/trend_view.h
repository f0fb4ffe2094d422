// The view of the trend of SpO2 and pulse rate.
#pragma once

#include "ui/views/view_base.h"
#include "views/trend_layout.h"

// Answers the base class's drawing and input hooks from a single layout object, so what is drawn,
// paged, picked by the pointer and rolled comes from the same state. The base applies each
// returned update.
class CQV410TrendView : public CQV410ViewBase {
 public:
  views::TrendLayout layout_;

 protected:
  std::optional<views::PageInfo> Compose(views::Canvas& canvas, const views::Rect& rcDraw,
                                         bool printing) override;
  views::PageInfo InitialUpdate(const views::Rect& client) override;
  views::ViewUpdate PageDown() override { return layout_.PageDown(); }
  views::ViewUpdate PageUp() override { return layout_.PageUp(); }
  views::ViewUpdate Wheel(int delta) override { return layout_.Wheel(delta); }
  views::ViewUpdate Key(int keyCode) override;
  views::ViewUpdate MouseMove(int x, int y) override { return layout_.MouseMove(x, y); }
  // The base's default answers a resize with an empty update; here the layout decides what is
  // repainted.
  views::ViewUpdate Resized() override { return layout_.Size(); }
  views::RollStepRequest RollStep() const override { return layout_.RollStep(); }
  std::optional<std::string> ConfirmRollStep(int step) override {
    return layout_.ConfirmRollStep(step);
  }

  wxDECLARE_DYNAMIC_CLASS(CQV410TrendView);
};
