#include "ui/device/deleting_data.h"

#include <memory>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "res/ids.h"
#include "ui/controls/resources.h"

namespace {

// How long the box may take to appear before the wait starts without it.
constexpr long kPaintPatienceMs = 500;

// Paints `box` before returning. A window that has just been shown is not on
// the screen until the display server has mapped it and asked for its
// contents, which arrive as events; Update alone cannot paint it. Only the
// display's own events are handled here: the user's clicks and keys, timers
// and thread events wait until the command is over, so nothing can start
// while the device is being changed.
void PaintNow(wxDialog& box) {
  // Shared with the handler, which stays bound for the box's life.
  auto painted = std::make_shared<bool>(false);
  box.Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
    *painted = true;
    event.Skip();
  });
  std::unique_ptr<wxEventLoopBase> temporary;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!loop && wxTheApp && wxTheApp->GetTraits()) {
    temporary.reset(wxTheApp->GetTraits()->CreateEventLoop());
    loop = temporary.get();
  }
  const wxLongLong until = wxGetLocalTimeMillis() + kPaintPatienceMs;
  box.Update();
  while (loop && !*painted && wxGetLocalTimeMillis() < until) {
    loop->YieldFor(wxEVT_CATEGORY_UI);
    if (!*painted) wxMilliSleep(2);
  }
  // The children draw in the same pass as the box; let that pass finish.
  if (loop) loop->YieldFor(wxEVT_CATEGORY_UI);
}

}  // namespace

void CDeletingData::Show() {
  Close();
  auto* box = new wxDialog;
  if (!app::Resources::Get().LoadDialog(box, parent_, res::dlg::kDeletingData)) {
    delete box;
    return;
  }
  m_pDeletingBox = box;
  box->CentreOnScreen();
  box->Show();
  box->Raise();
  PaintNow(*box);
}

void CDeletingData::Close() {
  if (!m_pDeletingBox) return;
  m_pDeletingBox->Destroy();
  m_pDeletingBox = nullptr;
}
