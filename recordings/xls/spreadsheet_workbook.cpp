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
  // Nearly every number entered is a few digits alone: their value directly,
  // exact in a double, as the general rule below would give it.
  if (!text.empty() && text.size() <= 9) {
    std::uint32_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    if (i == text.size()) return value;
  }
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
  Entry& e = pending_.emplace_back();
  e.row = static_cast<std::uint16_t>(row);
  e.column = cell.column;
  e.what = static_cast<std::uint8_t>(cell.kind);
  if (cell.kind == CellKind::Text) {
    e.text = cell.text;
  } else {
    e.number = cell.number;
  }
  rowCount_ = std::max(rowCount_, static_cast<std::size_t>(row) + 1);
}

void SheetData::ClearCell(int row, int column) {
  if (static_cast<std::size_t>(row) >= rowCount_) return;
  Entry& e = pending_.emplace_back();
  e.row = static_cast<std::uint16_t>(row);
  e.column = static_cast<std::uint16_t>(column);
  e.what = kCleared;
  e.number = 0;
}

const std::vector<std::span<const Cell>>& SheetData::Rows() const {
  Arrange();
  return rows_;
}

void SheetData::Arrange() const {
  if (pending_.empty()) return;
  // The cells in order so far came before everything pending.
  std::vector<Entry> entries;
  if (cells_.empty()) {
    entries.swap(pending_);
  } else {
    entries.reserve(cells_.size() + pending_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      for (const Cell& c : rows_[r]) {
        Entry& e = entries.emplace_back();
        e.row = static_cast<std::uint16_t>(r);
        e.column = c.column;
        e.what = static_cast<std::uint8_t>(c.kind);
        if (c.kind == CellKind::Text) {
          e.text = c.text;
        } else {
          e.number = c.number;
        }
      }
    }
    entries.insert(entries.end(), pending_.begin(), pending_.end());
    pending_ = {};
  }

  std::vector<std::size_t> start(rowCount_ + 1, 0);
  for (const Entry& e : entries) ++start[e.row + 1];
  for (std::size_t r = 0; r < rowCount_; ++r) start[r + 1] += start[r];
  cells_.resize(entries.size());
  // A cleared cell travels as a cell of no kind until its row is settled.
  constexpr auto kNoKind = static_cast<CellKind>(kCleared);
  {
    std::vector<std::size_t> at(start.begin(), start.end() - 1);
    for (const Entry& e : entries) {
      const bool text = e.what == static_cast<std::uint8_t>(CellKind::Text);
      cells_[at[e.row]++] = Cell{e.column, static_cast<CellKind>(e.what), text ? e.text : 0,
                                 text || e.what == kCleared ? 0.0 : e.number};
    }
  }
  entries = {};

  rows_.assign(rowCount_, {});
  for (std::size_t r = 0; r < rowCount_; ++r) {
    Cell* const first = cells_.data() + start[r];
    Cell* const last = cells_.data() + start[r + 1];
    bool inOrder = true;  // the usual case: each column once, left to right, none cleared
    for (Cell* c = first; c != last && inOrder; ++c) {
      inOrder = c->kind != kNoKind && (c == first || c[-1].column < c->column);
    }
    if (inOrder) {
      rows_[r] = std::span<const Cell>(first, last);
      continue;
    }
    std::stable_sort(first, last, [](const Cell& a, const Cell& b) { return a.column < b.column; });
    Cell* kept = first;
    for (Cell* c = first; c != last; ++c) {
      if (c + 1 != last && c[1].column == c->column) continue;  // a later entry replaces it
      if (c->kind != kNoKind) *kept++ = *c;
    }
    rows_[r] = std::span<const Cell>(first, kept);
  }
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
