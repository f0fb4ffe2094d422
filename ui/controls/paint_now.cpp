#include "ui/controls/paint_now.h"

#include <memory>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace app {
namespace {
// How long a box may take to appear before the work goes on without it.
constexpr long kPaintPatienceMs = 500;
}  // namespace

void YieldToDisplay() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  std::unique_ptr<wxEventLoopBase> temporary;
  if (!loop && wxTheApp && wxTheApp->GetTraits()) {
    temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
    loop = temporary.get();
  }
  if (loop) loop->YieldFor(wxEVT_CATEGORY_UI);
}

void PaintNow(wxWindow& window) {
  // A window just shown is on the screen only once the display server has
  // mapped it and asked for its contents, which arrive as events; Update
  // alone cannot paint it. The flag is shared with the handler, which stays
  // bound for the window's life.
  auto painted = std::make_shared<bool>(false);
  window.Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
    *painted = true;
    event.Skip();
  });
  window.Update();
  const wxLongLong until = wxGetLocalTimeMillis() + kPaintPatienceMs;
  while (!*painted && wxGetLocalTimeMillis() < until) {
    YieldToDisplay();
    if (!*painted) wxMilliSleep(2);
  }
  // The children draw in the same pass as the window; let that pass finish.
  YieldToDisplay();
}

}  // namespace app
