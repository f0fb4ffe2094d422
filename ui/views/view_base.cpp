#include "ui/views/view_base.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/dcclient.h>
#include <wx/docmdi.h>

#include "platform/messages.h"
#include "ui/controls/child_frame.h"
#include "ui/controls/last_view.h"
#include "ui/controls/page_info.h"
#include "ui/controls/set_roll_step.h"
#include "ui/views/printout.h"

namespace {

// The drawing window: paints go to the view's OnDraw, input to its handlers.
class ViewCanvas : public wxWindow {
 public:
  ViewCanvas(wxWindow* parent, CQV410ViewBase* view) : view_(view) {
    // The picture covers every pixel, so nothing is ever erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
           wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      view_->OnDraw(&dc);
    });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
      view_->OnWheel(e.GetWheelRotation());
      e.Skip();
    });
    // The movement that brings the pointer in arrives as the entry alone,
    // and picks as any later movement does.
    const auto moved = [this](wxMouseEvent& e) {
      view_->OnMouseMove(e.GetX(), e.GetY());
      e.Skip();
    };
    Bind(wxEVT_MOTION, moved);
    Bind(wxEVT_ENTER_WINDOW, moved);
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
      view_->OnKey(e.GetKeyCode());
      // The paging and cursor keys are the view's: passed on, the toolkit
      // would move the focus with them (to the frame's tabs).
      switch (e.GetKeyCode()) {
        case WXK_PAGEUP:
        case WXK_PAGEDOWN:
        case WXK_LEFT:
        case WXK_RIGHT: return;
        default: e.Skip();
      }
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      e.Skip();
      view_->OnResize();
    });
    // A click gives the keys back to the picture after a tool bar press.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
      SetFocus();
      e.Skip();
    });
  }

 private:
  CQV410ViewBase* view_;
};

}  // namespace

// Runs when a view is created and again for each printout, so A4 landscape replaces whatever the
// shared page setup held.
void ApplyPrintSetup(wxDocManager& manager) {
  wxPageSetupDialogData& setup = manager.GetPageSetupDialogData();
  wxPrintData& data = setup.GetPrintData();
  data.SetPaperId(wxPAPER_A4);
  data.SetOrientation(wxLANDSCAPE);
  // A positive quality is a resolution in dots per inch.
  data.SetQuality(600);
  // Also recalculates the paper size kept in the setup data, which changing the print data alone
  // leaves as it was.
  setup.SetPaperId(wxPAPER_A4);
}

CQV410ViewBase::CQV410ViewBase() = default;

CQV410ViewBase::~CQV410ViewBase() = default;

bool CQV410ViewBase::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame);
  if (!parent) return false;
  auto* frame = new CChildFrame(doc, this, parent);
  canvas_ = new ViewCanvas(frame, this);
  SetFrame(frame);
  // The picture fills the child frame, whatever size the frame is given.
  wxWindow* canvas = canvas_;
  frame->Bind(wxEVT_SIZE, [frame, canvas](wxSizeEvent& e) {
    e.Skip();
    canvas->SetSize(frame->GetClientSize());
  });
  frame->Show();
  canvas->SetSize(frame->GetClientSize());
  if (wxDocManager* manager = GetDocumentManager()) ApplyPrintSetup(*manager);
  // The framework has no initial update of its own: it follows the window.
  OnInitialUpdate();
  return true;
}

bool CQV410ViewBase::OnClose(bool deleteWindow) {
  // The base class may refuse the close, so the frame is touched only after it agrees.
  if (!wxView::OnClose(deleteWindow)) return false;
  if (deleteWindow && GetFrame()) {
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}

void CQV410ViewBase::OnInitialUpdate() {
  if (!canvas_) return;
  g_lastViewWnd = canvas_;
  const views::PageInfo info = InitialUpdate(ClientRect());
  if (!m_dcMem) m_dcMem = std::make_unique<wxMemoryDC>();
  canvas_->SetFocus();
  Post(info);
}

views::Rect CQV410ViewBase::ClientRect() const {
  if (!canvas_) return {};
  const wxSize size = canvas_->GetClientSize();
  return {0, 0, size.x, size.y};
}

void CQV410ViewBase::OnDraw(wxDC* dc) {
  if (!dc) return;
  if (printing_) {
    wxBitmap page;  // one per printed page, at the page's own size
    ComposeAndCopy(*dc, page, m_rcPrint, true);
  } else {
    ComposeAndCopy(*dc, screenBitmap_, ClientRect(), false);
  }
}

void CQV410ViewBase::ComposeAndCopy(wxDC& target, wxBitmap& bitmap, const views::Rect& rcDraw,
                                    bool printing) {
  if (!m_dcMem) return;  // before the initial update nothing is drawn or posted
  const int w = std::max(1, rcDraw.Width()), h = std::max(1, rcDraw.Height());
  if (!bitmap.IsOk() || bitmap.GetWidth() != w || bitmap.GetHeight() != h) bitmap.Create(w, h, 24);
  m_dcMem->SelectObject(bitmap);
  std::optional<views::PageInfo> info;
  {
    views::WxCanvas canvas(*m_dcMem, fonts_);
    info = Compose(canvas, rcDraw, printing);
  }
  if (printing) {
    // The page's scale stretches the picture over the paper.
    m_dcMem->SelectObject(wxNullBitmap);
    DrawPagePicture(target, bitmap);
  } else {
    target.Blit(0, 0, w, h, m_dcMem.get(), 0, 0);
    m_dcMem->SelectObject(wxNullBitmap);
  }
  if (info) Post(*info);
}

void CQV410ViewBase::DrawPage(wxDC& dc, const views::Rect& rcPrint) {
  m_rcPrint = rcPrint;
  printing_ = true;
  OnDraw(&dc);
  printing_ = false;
}

wxPrintout* CQV410ViewBase::OnCreatePrintout() {
  if (wxDocManager* manager = GetDocumentManager()) ApplyPrintSetup(*manager);
  // The callback holds a pointer to this view, so the view must outlive the printout.
  return new CViewPrintout([this](wxDC& dc, const views::Rect& rcPrint) { DrawPage(dc, rcPrint); });
}

void CQV410ViewBase::Post(const views::PageInfo& info) {
  PostPageInfo(wxTheApp->GetTopWindow(), info.page, info.pages);
}

void CQV410ViewBase::Apply(const views::ViewUpdate& update) {
  if (canvas_) {
    if (update.invalidateAll) {
      canvas_->Refresh(true);
    } else {
      for (const views::Rect& r : update.invalidate)
        if (r.Width() > 0 && r.Height() > 0)
          canvas_->RefreshRect(wxRect(r.left, r.top, r.Width(), r.Height()), true);
    }
  }
  if (update.pageInfo) Post(*update.pageInfo);
}

void CQV410ViewBase::OnPageDown() { Apply(PageDown()); }
void CQV410ViewBase::OnPageUp() { Apply(PageUp()); }
void CQV410ViewBase::OnWheel(int delta) { Apply(Wheel(delta)); }
void CQV410ViewBase::OnKey(int keyCode) { Apply(Key(keyCode)); }
void CQV410ViewBase::OnMouseMove(int x, int y) { Apply(MouseMove(x, y)); }
void CQV410ViewBase::OnResize() { Apply(Resized()); }

void CQV410ViewBase::OnRollStep() {
  const views::RollStepRequest request = RollStep();
  CSetRollStep dialog;
  if (!dialog.Create(canvas_)) return;
  dialog.m_nMaxStep = request.maxStep;
  dialog.m_nStep = static_cast<unsigned>(request.step);
  if (dialog.ShowModal() != wxID_OK) return;
  if (const auto refusal = ConfirmRollStep(static_cast<int>(dialog.m_nStep)))
    platform::MessageBoxText(*refusal);
}
