// The text of the status bar's page pane.
#pragma once

#include <string>

namespace app {

// "Page:%d/%d" with the page + 1 and the count; "Page:" when the count is 0 or less.
std::string PageIndicatorText(int page, int pageCount);

}  // namespace app
