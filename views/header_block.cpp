/*
 * Draws the title line, its rules and the patient header, with the place of each header text read
 * from a constant geometry table. DrawPatientHeader turns the table's cells into rectangles
 * through a BlockPlacer, which holds the metrics of the font selected when it is made, so each
 * group of texts selects its font first and then makes a new placer. The texts come from the
 * global patient and samples, read afresh on each draw. DrawHeaderBoxes comes first on a page: it
 * leaves selected the font that DrawPatientHeader expects.
 */
#include "views/header_block.h"

#include <string>

#include "recordings/model.h"
#include "res/ids.h"
#include "views/sample_text.h"

namespace views {

using recordings::g_patient;
using recordings::g_sampleCount;
using recordings::g_samples;

HeaderBoxes DrawHeaderBoxes(Canvas& dc, const Rect& area, const Font& titleFont,
                            const Font& labelFont, int titleRule, int userRule) {
  HeaderBoxes boxes;
  dc.SetFont(titleFont);
  int tmH = dc.GetTextMetrics().height;
  // Multiplying first keeps the fraction: a text height of 16 gives 256 / 10 = 25 units, while 16
  // / 10 on its own would round down to 1.
  boxes.title = {area.left + 20, area.top, area.right - 10, area.top + tmH * 16 / 10};
  dc.DrawText(recordings::g_reportTitle, boxes.title, text::kVCenter | text::kSingleLine);
  dc.SetPen(kDefaultPen);
  // The rule offsets are signed: the report passes -5 and -15, which put both rules inside their
  // boxes, above the bottom edge.
  const int y1 = boxes.title.bottom + titleRule;
  // Line leaves out its end point, so the last column drawn is right - 11, which is also the last
  // column inside the half-open title box.
  dc.Line({area.left + 10, y1}, {area.right - 10, y1});

  dc.SetFont(labelFont);
  // Measured again because the height belongs to the selected font: the patient block is sized by
  // the label font, not the title's.
  tmH = dc.GetTextMetrics().height;
  const int top = boxes.title.bottom + 1;
  boxes.user = {area.left + 10, top, area.right - 10, top + 5 * tmH + 3};
  const int y2 = boxes.user.bottom + userRule;
  dc.Line({area.left + 10, y2}, {area.right - 10, y2});
  return boxes;
}

namespace {
// A text `width` wide, one that runs to the block's right edge, and one that
// fills the block to its bottom right corner.
constexpr HeaderCell Cell(HeaderX left, int lines, int down, HeaderX width) {
  return {left, lines, down, width, false, false};
}
constexpr HeaderCell ToRight(HeaderX left, int lines, int down) {
  // The width stays empty because Place does not read it when toRight is set.
  return {left, lines, down, {}, true, false};
}
constexpr HeaderCell ToCorner(HeaderX left, int lines, int down) {
  return {left, lines, down, {}, true, true};
}
}  // namespace

// The trend's header box is laid out in shares of its height, so its lines
// are fixed; the table and the report go by the fonts.
const HeaderGeometry kTrendHeader{
    .userData = ToRight({0, 0, 10}, 0, 21),
    .nameLabel = Cell({0, 0, 10}, 1, 31, {0, 8, 0}),
    .genderLabel = Cell({36, 0, 10}, 1, 31, {0, 8, 0}),
    .ageLabel = Cell({62, 0, 0}, 1, 31, {0, 5, 0}),
    .idLabel = Cell({0, 0, 10}, 2, 41, {0, 5, 0}),
    .heightLabel = Cell({36, 0, 10}, 2, 41, {0, 0, 100}),
    .weightLabel = Cell({62, 0, 0}, 2, 41, {0, 0, 100}),
    .name = ToRight({0, 0, 70}, 1, 25),
    .gender = Cell({36, 0, 85}, 1, 25, {0, 8, 0}),
    .age = Cell({62, 0, 50}, 1, 25, {0, 5, 0}),
    .id = Cell({0, 0, 70}, 2, 35, {0, 20, 0}),
    .height = Cell({36, 0, 75}, 2, 35, {0, 8, 0}),
    .weight = Cell({62, 0, 70}, 2, 35, {0, 0, 100}),
    .startDateLabel = ToRight({0, 0, 10}, 0, 0),
    .startTimeLabel = ToRight({24, 0, 10}, 0, 0),
    .endDateLabel = ToRight({48, 0, 0}, 0, 0),
    .endTimeLabel = ToRight({73, 0, 0}, 0, 0),
    .startDate = ToCorner({0, 0, 100}, 0, 0),
    .startTime = ToCorner({24, 0, 100}, 0, 0),
    .endDate = ToCorner({48, 0, 88}, 0, 0),
    .endTime = ToCorner({73, 0, 88}, 0, 0),
    .shortDates = false,
};

// Labels and values have cells of their own, so a value's left must clear its label: in a view
// 1000 wide the gender label starts at 360 and its value at 360 + 75 = 435.
const HeaderGeometry kTableHeader{
    .userData = ToCorner({0, 0, 10}, 0, 11),
    .nameLabel = Cell({0, 0, 10}, 1, 21, {0, 8, 0}),
    .genderLabel = Cell({36, 0, 0}, 1, 21, {0, 8, 0}),
    .ageLabel = Cell({62, 0, 0}, 1, 21, {0, 5, 0}),
    .idLabel = Cell({0, 0, 10}, 2, 31, {0, 5, 0}),
    .heightLabel = Cell({36, 0, 0}, 2, 31, {0, 0, 100}),
    .weightLabel = Cell({62, 0, 0}, 2, 31, {0, 0, 100}),
    .name = Cell({0, 0, 70}, 1, 22, {0, 30, 0}),
    .gender = Cell({36, 0, 75}, 1, 22, {0, 8, 0}),
    .age = Cell({62, 0, 50}, 1, 22, {0, 5, 0}),
    .id = Cell({0, 0, 70}, 2, 32, {0, 20, 0}),
    .height = Cell({36, 0, 75}, 2, 32, {0, 8, 0}),
    .weight = Cell({62, 0, 70}, 2, 32, {0, 0, 100}),
    .startDateLabel = ToRight({0, 0, 10}, 0, 5),
    .startTimeLabel = ToRight({24, 0, 0}, 0, 5),
    .endDateLabel = ToRight({48, 0, 0}, 0, 5),
    .endTimeLabel = ToRight({73, 0, 0}, 0, 5),
    .startDate = ToRight({0, 0, 100}, 0, 5),
    .startTime = ToRight({24, 0, 88}, 0, 5),
    .endDate = ToRight({48, 0, 88}, 0, 5),
    .endTime = ToRight({73, 0, 88}, 0, 5),
    .shortDates = false,
};

// The report's values stand a number of character widths in, so they follow
// the report's smaller fonts; its dates take two lines.
const HeaderGeometry kReportHeader{
    .userData = ToRight({0, 0, 10}, 0, 3),
    .nameLabel = Cell({0, 0, 10}, 1, 5, {0, 8, 0}),
    .genderLabel = Cell({36, 0, 0}, 1, 5, {0, 10, 0}),
    .ageLabel = Cell({62, 0, 0}, 1, 5, {0, 7, 0}),
    .idLabel = Cell({0, 0, 10}, 2, 7, {0, 5, 0}),
    .heightLabel = Cell({36, 0, 0}, 2, 7, {0, 0, 100}),
    .weightLabel = Cell({62, 0, 0}, 2, 7, {0, 0, 100}),
    .name = Cell({0, 13, 0}, 1, 6, {0, 30, 0}),
    .gender = Cell({36, 13, 0}, 1, 6, {0, 13, 0}),
    .age = Cell({62, 8, 0}, 1, 6, {0, 8, 0}),
    .id = Cell({0, 6, 10}, 2, 10, {0, 20, 0}),
    .height = Cell({36, 12, 0}, 2, 10, {0, 15, 0}),
    .weight = Cell({62, 12, 0}, 2, 10, {0, 12, 0}),
    .startDateLabel = ToRight({0, 0, 10}, 0, 5),
    .startTimeLabel = ToRight({48, 0, 0}, 0, 5),
    .endDateLabel = ToRight({0, 0, 10}, 1, 6),
    .endTimeLabel = ToRight({48, 0, 0}, 1, 6),
    .startDate = Cell({0, 15, 10}, 0, 7, {0, 17, 0}),
    .startTime = Cell({48, 16, 0}, 0, 7, {0, 17, 0}),
    .endDate = Cell({0, 14, 10}, 1, 8, {0, 17, 0}),
    .endTime = Cell({48, 15, 0}, 1, 8, {0, 17, 0}),
    .shortDates = true,
};

namespace {

constexpr unsigned kVSingle = text::kVCenter | text::kSingleLine;

// Places the cells of one block in the font in use.
class BlockPlacer {
 public:
  // The font must be selected before this runs, and the placer serves only until the next SetFont:
  // the metrics are copied here and not asked for again.
  BlockPlacer(const Canvas& dc, int width, const Rect& block, int line)
      : width_(width), block_(block) {
    const TextMetrics metrics = dc.GetTextMetrics();
    avg_ = metrics.averageCharWidth;
    line_ = line != 0 ? line : metrics.height;
  }

  // The right and bottom edges build on the left and top, so those are set first. For the report's
  // name cell, with the block at (100, 50), an average width of 6 and a line of 12, left is 100 +
  // 13 * 6 = 178, top 50 + 12 + 6 = 68, right 178 + 180 = 358 and bottom 80.
  Rect Place(const HeaderCell& c) const {
    Rect r;
    r.left = block_.left + Across(c.left);
    r.top = block_.top + c.lines * line_ + c.down;
    r.right = c.toRight ? block_.right : r.left + Across(c.width);
    r.bottom = c.toBottom ? block_.bottom : r.top + line_;
    return r;
  }

 private:
  // The percentage is of the view's width, not the block's. {62, 8, 0} in a width of 333 with
  // 7-unit characters gives 206 + 56 = 262.
  int Across(const HeaderX& x) const { return width_ * x.percent / 100 + x.chars * avg_ + x.units; }

  int width_;
  Rect block_;
  int avg_ = 0, line_ = 0;
};

}  // namespace

// Draws four groups: patient labels, patient values, date labels, date values. It ends with the
// value font selected, or with the label font when the recording is empty, so a caller that draws
// more text must select its own font.
void DrawPatientHeader(Canvas& dc, const HeaderGeometry& g, const HeaderFrame& f,
                       const Font& labelFont, const Font& valueFont) {
  namespace str = res::str;
  {
    // No SetFont comes before this placer: it measures the font the caller left selected.
    const BlockPlacer at(dc, f.width, f.patient, f.patientLine);
    auto label = [&](const std::string& s, const HeaderCell& c) { dc.DrawText(s, at.Place(c), 0); };
    label(Text(str::kUserData), g.userData);
    label(Text(str::kNameLabel), g.nameLabel);
    label(Text(str::kGenderLabel), g.genderLabel);
    label(Text(str::kAgeLabel), g.ageLabel);
    label("ID : ", g.idLabel);
    label(Text(str::kHeightLabel), g.heightLabel);
    label(Text(str::kWeightLabel), g.weightLabel);
  }
  {
    dc.SetFont(valueFont);
    const BlockPlacer at(dc, f.width, f.patient, f.patientLine);
    auto value = [&](const std::string& s, const HeaderCell& c) {
      dc.DrawText(s, at.Place(c), kVSingle);
    };
    const auto units = recordings::ToDisplayUnits(g_patient);
    value(PatientName(g_patient), g.name);
    value(GenderText(g_patient), g.gender);
    value(std::to_string(g_patient.age), g.age);
    value(std::to_string(g_patient.id), g.id);
    value(units.heightText, g.height);
    value(units.weightText, g.weight);
  }
  {
    dc.SetFont(labelFont);
    const BlockPlacer at(dc, f.width, f.dates, f.dateLine);
    auto label = [&](const std::string& s, const HeaderCell& c) {
      dc.DrawText(s, at.Place(c), kVSingle);
    };
    label(Text(str::kStartDate), g.startDateLabel);
    label(Text(str::kStartTime), g.startTimeLabel);
    label(Text(str::kEndDate), g.endDateLabel);
    label(Text(str::kEndTime), g.endTimeLabel);
  }
  // An empty recording has no first or last sample: the fields stay blank.
  if (g_sampleCount <= 0) return;
  dc.SetFont(valueFont);
  const BlockPlacer at(dc, f.width, f.dates, f.dateLine);
  auto value = [&](const std::string& s, const HeaderCell& c) {
    dc.DrawText(s, at.Place(c), kVSingle);
  };
  const auto& first = g_samples[0];
  // The index is valid only after the check for an empty recording above. With a single sample,
  // first and last are the same element, and start and end show the same date and time.
  const auto& last = g_samples[g_sampleCount - 1];
  value(g.shortDates ? ShortDate(first) : LongDate(first), g.startDate);
  value(TimeOfDay(first), g.startTime);
  value(g.shortDates ? ShortDate(last) : LongDate(last), g.endDate);
  value(TimeOfDay(last), g.endTime);
}

}  // namespace views
