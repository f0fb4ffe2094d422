/*
 * Builds a view's child frame and drawing window, links them to the view and records the window in
 * g_lastViewWnd; each paint then clears a buffer and calls the view's OnDraw.
 */
#include "views/view_frame.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/docmdi.h>

#include "app/controls/child_frame.h"
#include "app/controls/last_view.h"

namespace views {
namespace {

// The drawing window: every paint goes to the view's OnDraw.
class ViewCanvas : public wxWindow {
 public:
  ViewCanvas(wxWindow* parent, wxView* view) : wxWindow(), view_(view) {
    // wxAutoBufferedPaintDC needs this style, and it is set before Create makes the native window.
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

wxWindow* CreateViewWindow(wxView* view, wxDocument* doc) {
  auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame);
  // Nothing has been created yet, so failing here leaves nothing to undo.
  if (!parent) return nullptr;
  auto* frame = new CChildFrame(doc, view, parent);
  auto* canvas = new ViewCanvas(frame, view);
  view->SetFrame(frame);
  frame->Show();
  g_lastViewWnd = canvas;
  return canvas;
}

}  // namespace views
