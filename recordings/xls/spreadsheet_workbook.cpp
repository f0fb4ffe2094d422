#include "recordings/xls/spreadsheet_workbook.h"

#include <algorithm>
#include <charconv>

namespace spreadsheet {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `i` past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view t, std::size_t& i) {
  const std::size_t start = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i - start;
}

}  // namespace

std::optional<double> ParseNumberText(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view t = text.substr(first, text.find_last_not_of(' ') - first + 1);
  bool negative = false;
  if (t[0] == '+' || t[0] == '-') {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  std::size_t i = 0;
  std::size_t digits = SkipDigits(t, i);
  if (i < t.size() && t[i] == '.') {
    ++i;
    digits += SkipDigits(t, i);
  }
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (SkipDigits(t, i) == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return negative ? -value : value;
}

std::uint32_t StringPool::Intern(std::string_view utf8) {
  if (const auto it = index_.find(utf8); it != index_.end()) return it->second;
  const auto id = static_cast<std::uint32_t>(strings_.size());
  strings_.emplace_back(utf8);
  index_.emplace(strings_.back(), id);
  return id;
}

void SheetData::SetCell(int row, const Cell& cell) {
  if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(row + 1);
  std::vector<Cell>& cells = rows_[row];
  // The export writes each row left to right: appending is the usual case.
  if (cells.empty() || cells.back().column < cell.column) {
    cells.push_back(cell);
    return;
  }
  const auto at = std::lower_bound(cells.begin(), cells.end(), cell.column,
                                   [](const Cell& c, std::uint16_t col) { return c.column < col; });
  if (at != cells.end() && at->column == cell.column) {
    *at = cell;
  } else {
    cells.insert(at, cell);
  }
}

void SheetData::ClearCell(int row, int column) {
  if (static_cast<std::size_t>(row) >= rows_.size()) return;
  std::erase_if(rows_[row], [column](const Cell& c) { return c.column == column; });
}

void SheetData::SetColumnWidth(int firstColumn, int lastColumn, double width) {
  std::fill(widths_.begin() + firstColumn, widths_.begin() + lastColumn + 1, width);
}

std::optional<double> SheetData::ColumnWidth(int column) const {
  if (widths_[column] < 0) return std::nullopt;
  return widths_[column];
}

WorkbookData::WorkbookData(int sheetCount) {
  for (int i = 1; i <= sheetCount; ++i) sheets_.emplace_back("Sheet" + std::to_string(i));
}

void WorkbookData::EnterText(SheetData& sheet, int row, int column, std::string_view text) {
  if (text.empty()) {
    sheet.ClearCell(row, column);
  } else if (const auto number = ParseNumberText(text)) {
    EnterNumber(sheet, row, column, *number);
  } else {
    sheet.SetCell(row, Cell{static_cast<std::uint16_t>(column), CellKind::Text,
                            strings_.Intern(text), 0.0});
  }
}

void WorkbookData::EnterNumber(SheetData& sheet, int row, int column, double value) {
  sheet.SetCell(row, Cell{static_cast<std::uint16_t>(column), CellKind::Number, 0, value});
}

}  // namespace spreadsheet
