#include "ui/controls/progress.h"

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "res/ids.h"
#include "ui/controls/resources.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMyProgressCtrl, wxGauge);

namespace {
constexpr int kBarScale = 1000;  // the on-screen bar's own resolution
// How long the box may take to appear before the export goes on without it.
constexpr long kMapPatienceMs = 500;
// A bar that moves paints no more often than a screen refreshes.
constexpr long long kPaintIntervalMs = 16;

// Handles the display's pending events with the active loop, or with one of
// its own while there is none (a command run before the main loop starts).
void YieldToDisplay() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  std::unique_ptr<wxEventLoopBase> temporary;
  if (!loop && wxTheApp && wxTheApp->GetTraits()) {
    temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
    loop = temporary.get();
  }
  if (loop) loop->YieldFor(wxEVT_CATEGORY_UI);
}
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
  pos_ = std::clamp(pos, lower_, std::max(lower_, upper_));
  ShowPos();
}

void CProgress::StepIt() {
  const int next = pos_ + step_;
  SetPos(next > upper_ ? lower_ + (next - upper_) : next);
}

void CProgress::ShowNow() {
  // Shared with the handler, which stays bound for the box's life.
  auto painted = std::make_shared<bool>(false);
  Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
    *painted = true;
    event.Skip();
  });
  Show();
  Raise();
  // A window just shown is on the screen only once the display server has
  // mapped it and asked for its contents, which arrive as events.
  const wxLongLong until = wxGetLocalTimeMillis() + kMapPatienceMs;
  while (!*painted && wxGetLocalTimeMillis() < until) {
    YieldToDisplay();
    if (!*painted) wxMilliSleep(2);
  }
  // The bar draws in the same pass as the box; let that pass finish.
  YieldToDisplay();
  lastPaintMs_ = wxGetLocalTimeMillis().GetValue();
}

void CProgress::PaintPending() {
  if (!IsShown()) return;
  const long long now = wxGetLocalTimeMillis().GetValue();
  if (now - lastPaintMs_ < kPaintIntervalMs) return;
  lastPaintMs_ = now;
  YieldToDisplay();
}

void CProgress::ShowPos() {
  if (!m_progressBar) return;
  const long long span = std::max(1, upper_ - lower_);
  const int value = static_cast<int>(std::clamp<long long>(
      (static_cast<long long>(pos_ - lower_) * kBarScale) / span, 0, kBarScale));
  if (value == shown_) return;
  shown_ = value;
  m_progressBar->SetValue(value);
  PaintPending();
}
