/*
 * Closes before opening, and sets the trend's mode only after its window is opened.
 */
#include "shell/reopen_view.h"

namespace app {

void ReopenViewOnDisplay(FrameState& frame) {
  frame.CloseAllDocuments();
  if (frame.m_nViewMode == views::ViewMode::Table) {
    frame.OpenFromTemplate(true);
    return;
  }
  frame.OpenFromTemplate(false);
  frame.m_nViewMode = views::ViewMode::Trend;
}

}  // namespace app
