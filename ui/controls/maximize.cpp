#include "ui/controls/maximize.h"

#include <memory>

#include <gtk/gtk.h>

#include <wx/display.h>
#include <wx/toplevel.h>

namespace {

wxRect WorkArea(const wxWindow* window) {
  const int index = wxDisplay::GetFromWindow(window);
  return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

}  // namespace

void ShowMaximized(wxTopLevelWindow* window) {
  window->SetSize(WorkArea(window));
  // The same size once more as a client size: wxGTK then shows the window at
  // once. A size given only as a whole makes it hold the first show until the
  // window manager reports its frame sizes, and GTK then lays the menu, tool
  // and status bars out in the 2 by 1 pixels the held window was realised at
  // ("Negative content width" from the tool bar).
  window->SetClientSize(window->GetClientSize());
  window->Maximize();
  window->Show();
}

wxRect RestoredRect(const wxRect& workArea) {
  const wxSize size(workArea.width * 4 / 5, workArea.height * 4 / 5);
  return wxRect(workArea.GetPosition() + (workArea.GetSize() - size) / 2, size);
}

namespace {

// Maximised before it was first shown, a window has no size of its own to
// return to: the window manager brings it back at its smallest, or at the
// whole work area, where the restore would seem to do nothing.
void GiveUsableSizeIfNeeded(wxTopLevelWindow* window) {
  if (window->IsMaximized() || window->IsIconized()) return;
  const wxRect area = WorkArea(window);
  const wxSize size = window->GetSize();
  const bool tooSmall = size.x < area.width / 2 || size.y < area.height / 2;
  const bool fillsArea = size.x >= area.width && size.y >= area.height;
  if (tooSmall || fillsArea) window->SetSize(RestoredRect(area));
}

// A restore to the size the window already has brings no size event, only
// the change of the window's state.
gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  const bool leftMaximized = (event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) &&
                             !(event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED);
  if (leftMaximized) {
    auto* window = static_cast<wxTopLevelWindow*>(data);
    window->CallAfter([window] { GiveUsableSizeIfNeeded(window); });
  }
  return FALSE;
}

}  // namespace

void KeepUsableWhenRestored(wxTopLevelWindow* window, const wxSize& minClientSize) {
  window->SetMinClientSize(minClientSize);
  // The handler lives as long as the window's own widget, which the window
  // destroys with itself; calls still queued for a destroyed window are dropped.
  g_signal_connect(window->GetHandle(), "window-state-event", G_CALLBACK(OnWindowState), window);
  auto wasMaximized = std::make_shared<bool>(false);
  window->Bind(wxEVT_SIZE, [window, wasMaximized](wxSizeEvent& event) {
    event.Skip();
    const bool maximized = window->IsMaximized();
    const bool restored = *wasMaximized && !maximized;
    *wasMaximized = maximized;
    if (restored) window->CallAfter([window] { GiveUsableSizeIfNeeded(window); });
  });
}
