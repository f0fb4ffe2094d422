#include "ui/controls/maximize.h"

#include <wx/display.h>
#include <wx/toplevel.h>

void ShowMaximized(wxTopLevelWindow* window) {
  const int index = wxDisplay::GetFromWindow(window);
  const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
  window->SetSize(display.GetClientArea());
  window->Maximize();
  window->Show();
}
