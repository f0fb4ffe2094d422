/*
 * Draws the title and two rules from the top of the area downward and returns the boxes, leaving
 * the patient block's text to the caller. Each height is read after its font is selected.
 */
#include "views/header_block.h"

#include "recordings/model.h"

namespace views {

HeaderBoxes DrawHeaderBoxes(Canvas& dc, const Rect& area, const Font& titleFont,
                            const Font& labelFont, int titleRule, int userRule) {
  HeaderBoxes boxes;
  dc.SetFont(titleFont);
  int tmH = dc.GetTextMetrics().height;
  // A line of 20 at top 0 gives a bottom of 20 * 16 / 10 = 32; multiplying first keeps the
  // fraction.
  boxes.title = {area.left + 20, area.top, area.right - 10, area.top + tmH * 16 / 10};
  dc.DrawText(recordings::g_reportTitle, boxes.title, text::kVCenter | text::kSingleLine);
  dc.SetPen(kDefaultPen);
  const int y1 = boxes.title.bottom + titleRule;
  dc.Line({area.left + 10, y1}, {area.right - 10, y1});

  dc.SetFont(labelFont);
  tmH = dc.GetTextMetrics().height;
  const int top = boxes.title.bottom + 1;
  boxes.user = {area.left + 10, top, area.right - 10, top + 5 * tmH + 3};
  const int y2 = boxes.user.bottom + userRule;
  dc.Line({area.left + 10, y2}, {area.right - 10, y2});
  return boxes;
}

}  // namespace views
