/*
 * Works out the page a command leads to and checks an entered roll step.
 */
#include "views/paging.h"

#include <algorithm>
#include <cstdio>

#include "res/ids.h"
#include "views/sample_text.h"

namespace views {

int NextPage(int page, int step, int pages) {
  // Page 3 plus 5 of 6 pages gives 5; with no pages this is -1, raised to 0 below.
  const int next = page + step < pages ? page + step : pages - 1;
  return std::max(0, next);
}

int PreviousPage(int page, int step) { return std::max(0, page - step); }

std::optional<std::string> ApplyRollStep(int& rollStep, int maxStep, int entered) {
  if (static_cast<unsigned>(entered) > static_cast<unsigned>(maxStep)) {
    char buf[16];
    std::snprintf(buf, sizeof buf, " %d", maxStep);
    return Text(res::str::kRollStepRange) + buf;
  }
  rollStep = entered;
  return std::nullopt;
}

}  // namespace views
