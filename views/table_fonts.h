// The six fonts of the table view, shared by its sample table and its
// analysis report page.
#pragma once

#include "views/canvas.h"

namespace views::table {

inline const Font m_fontTitle{"Arial", 25, FontWeight::Bold, true};
inline const Font m_fontLabel{"Arial", 18, FontWeight::Bold, false};
inline const Font m_fontValue{"Arial", 18, FontWeight::Normal, false};
inline const Font m_fontCell{"Arial", 16, FontWeight::Normal, false};
inline const Font m_fontReportLabel{"Arial", 14, FontWeight::Bold, false};
inline const Font m_fontReportValue{"Arial", 13, FontWeight::Normal, false};

}  // namespace views::table
