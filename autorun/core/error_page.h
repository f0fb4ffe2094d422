// The page the start menu shows when its page cannot be loaded.
#pragma once

#include <string>
#include <vector>

namespace autorun {

// Three lines: the document and body start; a full-size table whose cell
// holds the centred heading; the "Close" link (to "macro:close") and the
// ends of cell, table, body and document.
std::vector<std::string> ErrorPageLines();

}  // namespace autorun
