/*
 * Repaints the window held in a shared weak reference, if any.
 */
#include "ui/controls/last_view.h"

wxWeakRef<wxWindow> g_lastViewWnd;

void RepaintLastView() {
  if (wxWindow* view = g_lastViewWnd.get()) view->Refresh(true);
}
