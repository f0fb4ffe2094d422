#include "ui/controls/maximize.h"

#include <memory>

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

void KeepUsableWhenRestored(wxTopLevelWindow* window, const wxSize& minClientSize) {
  window->SetMinClientSize(minClientSize);
  auto wasMaximized = std::make_shared<bool>(false);
  window->Bind(wxEVT_SIZE, [window, wasMaximized](wxSizeEvent& event) {
    event.Skip();
    const bool maximized = window->IsMaximized();
    const bool restored = *wasMaximized && !maximized;
    *wasMaximized = maximized;
    if (!restored) return;
    // Maximised before it was first shown, the window has no size of its own
    // to return to: the window manager brings it back at its smallest, or at
    // the whole work area, where the restore would seem to do nothing.
    const wxRect area = WorkArea(window);
    const wxSize size = window->GetSize();
    const bool tooSmall = size.x < area.width / 2 || size.y < area.height / 2;
    const bool fillsArea = size.x >= area.width && size.y >= area.height;
    if (tooSmall || fillsArea)
      window->CallAfter([window, area] { window->SetSize(RestoredRect(area)); });
  });
}
