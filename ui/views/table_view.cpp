/*
 * Passes paints and keys to the table layout together with the display mode and analysis of the
 * main frame. Both are looked up anew at each call, so a change of mode needs no notice to the
 * view.
 */
#include "ui/views/table_view.h"

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/window.h>

#include "shell/frame_state.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TableView, wxView);

namespace {
// Null when there is no top window or it is no FrameState; the callers then use ViewMode::None or
// compose nothing.
app::FrameState* Frame() { return dynamic_cast<app::FrameState*>(wxTheApp->GetTopWindow()); }
}  // namespace

views::ViewMode CQV410TableView::ViewMode() {
  const app::FrameState* frame = Frame();
  return frame ? frame->m_nViewMode : views::ViewMode::None;
}

std::optional<views::PageInfo> CQV410TableView::Compose(views::Canvas& canvas,
                                                        const views::Rect& rcDraw, bool printing) {
  app::FrameState* frame = Frame();
  if (!frame) return std::nullopt;
  return layout_.Draw(canvas, rcDraw, printing, frame->m_nViewMode, frame->analysis_);
}

views::ViewUpdate CQV410TableView::Key(int keyCode) {
  switch (keyCode) {
    case WXK_PAGEUP: return layout_.KeyDown(ViewMode(), views::TableKey::PageUp);
    case WXK_PAGEDOWN: return layout_.KeyDown(ViewMode(), views::TableKey::PageDown);
    default: return layout_.KeyDown(ViewMode(), views::TableKey::Other);
  }
}
