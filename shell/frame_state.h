// The main frame's display state that other subsystems set and read, and the
// view-switching operations they ask of it. Free of window types, so command
// logic can be driven by tests without a frame.
#pragma once

#include "recordings/analysis.h"
#include "views/view_mode.h"

namespace app {

class FrameState {
 public:
  virtual ~FrameState() = default;

  int m_bNoOtherId = 1;                                 // nonzero: "Open Other ID Data" grayed
  int m_bNoData = 1;                                    // nonzero: the data commands grayed
  views::ViewMode m_nViewMode = views::ViewMode::None;  // what the frame shows
  recordings::AnalysisResults analysis_;                // owns both event lists

  // Closes every open document without asking.
  virtual void CloseAllDocuments() = 0;
  // Opens one new untitled document from the first (trend) or last (table)
  // template, maximised and visible.
  virtual void OpenFromTemplate(bool lastTemplate) = 0;
  virtual void PostPageInfo(int page, int pageCount) = 0;
  virtual void ShowMaximized() = 0;
  // Repaints the view initialised last, when it still exists.
  virtual void RepaintLastView() = 0;
};

}  // namespace app
