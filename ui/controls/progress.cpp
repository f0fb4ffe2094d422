/*
 * Moves a gauge while the work that drives it keeps the main loop from running. SetPos and StepIt
 * change the position, ShowPos scales it to the bar's own 0 to 1000, and only a changed value
 * reaches the gauge and lets pending paints through. Until Create has succeeded there is no gauge,
 * and moves change the numbers alone.
 */
#include "ui/controls/progress.h"

#include <algorithm>

#include <wx/time.h>
#include <wx/xrc/xmlres.h>

#include "res/ids.h"
#include "ui/controls/paint_now.h"
#include "ui/controls/resources.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMyProgressCtrl, wxGauge);

namespace {
constexpr int kBarScale = 1000;  // the on-screen bar's own resolution
// A bar that moves paints no more often than a screen refreshes.
constexpr long long kPaintIntervalMs = 16;
}  // namespace

CProgress::CProgress() = default;

bool CProgress::Create() {
  if (!app::Resources::Get().LoadDialog(this, nullptr, res::dlg::kProgress)) return false;
  m_progressBar = XRCCTRL(*this, app::ControlName(res::ctl::kProgressBar), wxGauge);
  if (!m_progressBar) return false;
  m_progressBar->SetRange(kBarScale);
  return true;
}

void CProgress::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  ShowPos();
}

void CProgress::SetPos(int pos) {
  // std::clamp needs its low bound no higher than its high one; the max sees to that when the
  // range is reversed, and the position is then lower_.
  pos_ = std::clamp(pos, lower_, std::max(lower_, upper_));
  ShowPos();
}

void CProgress::StepIt() {
  // In a range of 0 to 100, a step of 10 from 95 gives 105, which wraps to 5; from 90 it gives
  // 100, which stays at the end.
  const int next = pos_ + step_;
  SetPos(next > upper_ ? lower_ + (next - upper_) : next);
}

void CProgress::ShowNow() {
  Show();
  Raise();
  app::PaintNow(*this);
  lastPaintMs_ = wxGetLocalTimeMillis().GetValue();
}

void CProgress::PaintPending() {
  if (!IsShown()) return;
  const long long now = wxGetLocalTimeMillis().GetValue();
  if (now - lastPaintMs_ < kPaintIntervalMs) return;
  lastPaintMs_ = now;
  app::YieldToDisplay();
}

void CProgress::ShowPos() {
  if (!m_progressBar) return;
  // At least 1, so an empty range does not divide by zero. Position 100 of 0 to 300 gives 100 *
  // 1000 / 300 = 333; the product is taken in long long because it can exceed an int.
  const long long span = std::max(1, upper_ - lower_);
  const int value = static_cast<int>(std::clamp<long long>(
      (static_cast<long long>(pos_ - lower_) * kBarScale) / span, 0, kBarScale));
  if (value == shown_) return;
  shown_ = value;
  m_progressBar->SetValue(value);
  PaintPending();
}
