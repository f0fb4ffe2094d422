/*
 * Supplies the fallback page as fixed HTML, split into pieces that form a complete document only
 * when joined in order; its one link leads back into the macro handling.
 */
#include "autorun/core/error_page.h"

namespace autorun {

std::vector<std::string> ErrorPageLines() {
  return {
      "<html><body bgcolor=\"#FFFFFF\" text=\"#999999\" link=\"#006699\" vlink=\"purple\" alink=\"red\""
      " leftmargin=\"0\" topmargin=\"0\">",
      "<table border=\"0\" width=\"100%\" height=\"100%\"><tr><td valign=\"middle\">"
      "<p align=\"center\"><b><font face=\"Verdana\">Error Loading Page Content...</font></b></p>",
      "<p align=\"center\"><a href=\"macro:close\">Close</a></p></td></tr></table></body></html>",
  };
}

}  // namespace autorun
