// The step that the open command and the other-ID selection share once a
// different recording has become current: the view on display is opened
// again over it.
#pragma once

#include "shell/frame_state.h"

namespace app {

// Closes every document, then opens the table again when the table is on
// display (the mode stays 2), the trend otherwise; with the trend the mode
// becomes 1, so the analysis report (3) gives way to the trend as well.
void ReopenViewOnDisplay(FrameState& frame);

}  // namespace app
