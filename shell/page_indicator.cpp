/*
 * Turns the zero-based page into one-based text: page 0 of 3 reads "Page:1/3".
 */
#include "shell/page_indicator.h"

#include <cstdio>

namespace app {

std::string PageIndicatorText(int page, int pageCount) {
  if (pageCount <= 0) return "Page:";
  char text[48];
  std::snprintf(text, sizeof text, "Page:%d/%d", page + 1, pageCount);
  return text;
}

}  // namespace app
