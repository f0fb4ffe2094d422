// The top of the table's and the report's headers: the title line and the
// box of the patient block, each with a rule under it.
#pragma once

#include "views/canvas.h"

namespace views {

struct HeaderBoxes {
  Rect title, user;
};

// The title line spans `area` from left + 20 to right - 10 and is 1.6 lines
// of `titleFont` high, with the report title vertically centred in it; the
// patient block below it spans left + 10 to right - 10 and is five lines of
// `labelFont` and 3 units high. A black rule runs from left + 10 to
// right - 10 at `titleRule` below the title's bottom and `userRule` below
// the block's. Leaves `labelFont` selected.
HeaderBoxes DrawHeaderBoxes(Canvas& dc, const Rect& area, const Font& titleFont,
                            const Font& labelFont, int titleRule, int userRule);

}  // namespace views
