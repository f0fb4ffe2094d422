#include "ui/views/view_base.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/docmdi.h>

#include "ui/controls/child_frame.h"
#include "ui/controls/last_view.h"

namespace {

// The drawing window: every paint goes to the view's OnDraw.
class ViewCanvas : public wxWindow {
 public:
  ViewCanvas(wxWindow* parent, wxView* view) : view_(view) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY);
    SetBackgroundColour(*wxWHITE);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxAutoBufferedPaintDC dc(this);
      dc.SetBackground(GetBackgroundColour());
      dc.Clear();
      view_->OnDraw(&dc);
    });
  }

 private:
  wxView* view_;
};

}  // namespace

bool CQV410ViewBase::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame);
  if (!parent) return false;
  auto* frame = new CChildFrame(doc, this, parent);
  m_canvas = new ViewCanvas(frame, this);
  SetFrame(frame);
  frame->Show();
  g_lastViewWnd = m_canvas;
  return true;
}

bool CQV410ViewBase::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  if (deleteWindow && GetFrame()) {
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}
