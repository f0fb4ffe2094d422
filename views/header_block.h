// The headers above the views: the title line and the box of the patient
// block of the table and the report, and the patient header (name, ID,
// gender, age, height, weight and the recording's start and end) that all
// three views draw, each from its own geometry.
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

// A distance across the header: `percent` of the view's width (rounded down
// on its own), `chars` average character widths of the font in use and
// `units`.
struct HeaderX {
  int percent = 0, chars = 0, units = 0;
};

// One text of the header, placed in its block: the left edge from the
// block's left, the top `lines` line heights and `down` units below the
// block's top, the right edge `width` from the left or at the block's right,
// the bottom one line below the top or at the block's bottom.
struct HeaderCell {
  HeaderX left;
  int lines = 0, down = 0;
  HeaderX width;
  bool toRight = false;
  bool toBottom = false;
};

// Where a view puts each text of its patient header: the labels and the
// values of the patient block, then those of the date block.
struct HeaderGeometry {
  HeaderCell userData, nameLabel, genderLabel, ageLabel, idLabel, heightLabel, weightLabel;
  HeaderCell name, gender, age, id, height, weight;
  HeaderCell startDateLabel, startTimeLabel, endDateLabel, endTimeLabel;
  HeaderCell startDate, startTime, endDate, endTime;
  bool shortDates = false;  // "12/05/03" rather than "2012/05/03"
};

// The geometry of each view.
extern const HeaderGeometry kTrendHeader, kTableHeader, kReportHeader;

// What one paint places the header in: the view's width (the base of the
// percentages), the two blocks, and the line height of each (0: the height
// of the font in use).
struct HeaderFrame {
  int width = 0;
  Rect patient, dates;
  int patientLine = 0, dateLine = 0;
};

// Draws the patient header of the current patient and recording: labels in
// `labelFont` (which must be selected already), values in `valueFont`,
// labels of the patient block at the top-left, every other text vertically
// centred on one line. The start and end stay blank for an empty recording.
void DrawPatientHeader(Canvas& dc, const HeaderGeometry& geometry, const HeaderFrame& frame,
                       const Font& labelFont, const Font& valueFont);

}  // namespace views
