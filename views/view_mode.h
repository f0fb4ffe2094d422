// What the main frame shows. The trend view paints in Trend; the table view
// paints the sample table in Table and the analysis report in Report.
#pragma once

namespace views {

enum class ViewMode { None = 0, Trend = 1, Table = 2, Report = 3 };

}  // namespace views
