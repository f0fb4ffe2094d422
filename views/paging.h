// Page commands and the roll step, the same in both views; results are plain
// values the window acts on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "views/canvas.h"

namespace views {

// What the window posts to the main frame as WM_VIEW_PAGEINFO.
struct PageInfo {
  int page = 0;
  int pages = 0;
  friend bool operator==(const PageInfo&, const PageInfo&) = default;
};

// What an input handler asks of its window: areas to invalidate (with erase
// requested) and the page position to post.
struct ViewUpdate {
  bool invalidateAll = false;
  std::vector<Rect> invalidate;
  std::optional<PageInfo> pageInfo;
};

// Page after a page-down command: `step` further, held to the last page and
// never below page 0 (so an empty recording stays on page 0).
int NextPage(int page, int step, int pages);
// Page after a page-up command: `step` back, never below page 0.
int PreviousPage(int page, int step);

// What the roll-step dialog opens with.
struct RollStepRequest {
  int maxStep = 0;
  int step = 0;
};

// Takes the step confirmed in the roll-step dialog into `rollStep`, or keeps
// it and returns the message to show when the step exceeds `maxStep`
// (compared as unsigned numbers, so a negative entry is refused too).
std::optional<std::string> ApplyRollStep(int& rollStep, int maxStep, int entered);

}  // namespace views
