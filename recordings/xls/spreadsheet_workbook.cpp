#include "recordings/xls/spreadsheet_workbook.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace spreadsheet {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `i` past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view t, std::size_t& i) {
  const std::size_t start = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i - start;
}

// A hash of a text, eight bytes at a time.
std::uint32_t HashText(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  std::uint64_t h = text.size() * kMultiplier;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    h = (h ^ word) * kMultiplier;
    h ^= h >> 32;
  }
  std::uint64_t rest = 0;
  for (int shift = 0; i < text.size(); ++i, shift += 8) {
    rest |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << shift;
  }
  h = (h ^ rest) * kMultiplier;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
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
  // A character that no number text holds anywhere ends it early: dates and
  // times are entered as often as numbers.
  for (const char c : text) {
    if (!IsDigit(c) && c != ' ' && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
      return std::nullopt;
    }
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
  if ((strings_.size() + 1) * 2 > slots_.size()) Grow();
  const std::uint32_t hash = HashText(utf8);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.index == kEmpty) {
      slot = Slot{hash, static_cast<std::uint32_t>(strings_.size())};
      strings_.emplace_back(utf8);
      return slot.index;
    }
    if (slot.hash == hash && strings_[slot.index] == utf8) return slot.index;
  }
}

void StringPool::Grow() {
  std::vector<Slot> bigger(std::max<std::size_t>(1024, slots_.size() * 2), Slot{0, kEmpty});
  const std::size_t mask = bigger.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.index == kEmpty) continue;
    std::size_t at = slot.hash & mask;
    while (bigger[at].index != kEmpty) at = (at + 1) & mask;
    bigger[at] = slot;
  }
  slots_ = std::move(bigger);
}

void SheetData::NewBlock() {
  pending_.push_back(std::make_unique_for_overwrite<Entry[]>(kBlockEntries));
  nextEntry_ = pending_.back().get();
}

void SheetData::ClearCell(int row, int column) {
  if (static_cast<std::size_t>(row) >= rowCount_) return;
  Entry& e = NewEntry();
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
  if (pendingCount_ == 0) return;
  // A cleared cell travels as a cell of no kind until its row is settled.
  constexpr auto kNoKind = static_cast<CellKind>(kCleared);
  // Every cell in entry order: those in order so far came before the pending ones.
  const auto forEachEntry = [this](auto&& visit) {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      for (const Cell& c : rows_[r]) visit(r, c);
    }
    std::size_t left = pendingCount_;
    for (const auto& block : pending_) {
      const std::size_t n = std::min(left, kBlockEntries);
      for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = block[i];
        const bool text = e.what == static_cast<std::uint8_t>(CellKind::Text);
        const bool number = e.what == static_cast<std::uint8_t>(CellKind::Number);
        visit(e.row, Cell{e.column, static_cast<CellKind>(e.what), text ? e.text : 0,
                          number ? e.number : 0.0});
      }
      left -= n;
    }
  };

  std::vector<std::size_t> start(rowCount_ + 1, 0);
  std::size_t total = 0;
  forEachEntry([&](std::size_t row, const Cell&) {
    ++start[row + 1];
    ++total;
  });
  for (std::size_t r = 0; r < rowCount_; ++r) start[r + 1] += start[r];
  auto cells = std::make_unique_for_overwrite<Cell[]>(total);
  {
    std::vector<std::size_t> at(start.begin(), start.end() - 1);
    forEachEntry([&](std::size_t row, const Cell& c) { cells[at[row]++] = c; });
  }
  pending_.clear();
  pendingCount_ = 0;
  cells_ = std::move(cells);

  rows_.assign(rowCount_, {});
  for (std::size_t r = 0; r < rowCount_; ++r) {
    Cell* const first = cells_.get() + start[r];
    Cell* const last = cells_.get() + start[r + 1];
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
