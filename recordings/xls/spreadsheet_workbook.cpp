/*
 * Takes in cell entries and hands them back in row order. Entered text becomes a number, a
 * clearing or a pooled string, and the result is appended to its column without a search for an
 * earlier entry of that row. Arrange must therefore run after the last entry and before a
 * RowReader is built: it sorts the columns that need it and drops replaced and cleared cells. The
 * reader then keeps one cursor for each non-empty column and merges them block by block.
 */
#include "recordings/xls/spreadsheet_workbook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace spreadsheet {
namespace {

using detail::IsDigit;
using detail::MayBeInNumber;

// Moves `i` past a run of digits; returns how many there were.
std::size_t SkipDigits(std::string_view t, std::size_t& i) {
  const std::size_t start = i;
  while (i < t.size() && IsDigit(t[i])) ++i;
  return i - start;
}

// A hash of a text, eight bytes at a time.
std::uint32_t HashText(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  // Starting from the length keeps apart texts that differ only in trailing zero bytes, which
  // leave `rest` unchanged.
  std::uint64_t h = text.size() * kMultiplier;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    h = (h ^ word) * kMultiplier;
    // A product carries differences only upward, so the high half is folded down; the pool picks
    // its slot by the low bits.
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
    // Nine digits reach at most 999999999, which fits 32 bits.
    std::uint32_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    if (i == text.size()) return value;
  }
  // A character that no number text holds anywhere ends it early: dates and
  // times are entered as often as numbers.
  for (const char c : text) {
    if (!MayBeInNumber(c)) return std::nullopt;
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
  // Refuses "+", "." and "e5", while "5." and ".5" pass.
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (SkipDigits(t, i) == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  // The scan above has settled the form, and the sign is already off because from_chars takes no
  // leading plus. What can still fail is the range: "1e999" is reported as an error and stays
  // text.
  double value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return negative ? -value : value;
}

std::uint32_t StringPool::Intern(std::string_view utf8) {
  // Growing before the search keeps at least half the slots free, so the probe below always meets
  // an empty one and ends. With 1024 slots, the 513th string makes the table double.
  if ((strings_.size() + 1) * 2 > slots_.size()) Grow();
  const std::uint32_t hash = HashText(utf8);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.index == kEmpty) {
      slot = Slot{hash, static_cast<std::uint32_t>(strings_.size())};
      strings_.emplace_back(utf8);
      keys_.push_back(KeyOf(utf8));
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
    // The kept hash places the slot again without reading its string; the entries are known to
    // differ, so only a free slot is sought.
    std::size_t at = slot.hash & mask;
    while (bigger[at].index != kEmpty) at = (at + 1) & mask;
    bigger[at] = slot;
  }
  slots_ = std::move(bigger);
}

std::optional<std::uint32_t> ToRk(double value) {
  constexpr double kLimit = 1 << 29;
  // Written as a negated range test so that NaN, which fails every comparison, is refused too. In
  // range, the two bits shifted out below only repeat the sign: 5 gives 22, and -1 gives
  // 0xFFFFFFFE.
  if (!(value >= -kLimit && value < kLimit) || value != std::floor(value)) return std::nullopt;
  return (static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) << 2) | 0x2;
}

void CellColumn::NewBlock() {
  // The cells start uninitialised, since reading stops at the count of appended ones.
  blocks_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kBlockCells));
  next_ = blocks_.back().get();
  blockEnd_ = next_ + kBlockCells;
}

void CellColumn::Arrange() {
  if (ordered_) return;
  struct Entry {
    int row;
    StoredKind kind;
    std::uint32_t value;
  };
  std::vector<Entry> cells;
  cells.reserve(count_);
  for (Cursor c(*this); !c.Done(); c.Next()) cells.push_back(Entry{c.Row(), c.Kind(), c.Value()});
  // Stable, so entries of one row stay in the order they were made and the last is the one in
  // force. Text in row 4, a number in row 2, then a clearing of row 4 leave just row 2.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Entry& a, const Entry& b) { return a.row < b.row; });
  blocks_.clear();
  runs_.clear();
  next_ = blockEnd_ = nullptr;
  count_ = 0;
  lastRow_ = -1;
  ordered_ = true;
  // Counted anew by Append, as the old totals include replaced cells.
  texts_ = 0;
  usedBlocks_.reset();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i + 1 < cells.size() && cells[i + 1].row == cells[i].row) continue;  // replaced later
    if (cells[i].kind != StoredKind::Cleared) Append(cells[i].row, cells[i].kind, cells[i].value);
  }
}

CellColumn::Cursor::Cursor(const CellColumn& cells) : cells_(&cells) {
  EnterBlock(0);
  EnterRun(0);
}

void CellColumn::Cursor::EnterBlock(std::size_t b) {
  // Reached for an empty column, and after the last cell when it fills its block exactly; Done()
  // is then true, so `at_` is not read.
  if (b >= cells_->blocks_.size()) return;
  at_ = cells_->blocks_[b].get();
  end_ = at_ + kBlockCells;
}

void CellColumn::Cursor::EnterRun(std::size_t r) {
  if (r >= cells_->runs_.size()) return;
  row_ = cells_->runs_[r].row;
  runEnd_ = r + 1 < cells_->runs_.size() ? cells_->runs_[r + 1].first : cells_->count_;
}

void SheetData::Arrange() {
  for (CellColumn& column : columns_) column.Arrange();
}

RowReader::RowReader(const SheetData& sheet) {
  bool any = false;
  for (int c = 0; c < kMaxColumns; ++c) {
    const CellColumn& cells = sheet.Column(c);
    if (cells.Empty()) continue;
    columns_.push_back(Column{CellColumn::Cursor(cells), static_cast<std::uint16_t>(c)});
    // The first column found sets the minimum, because the initial 0 would otherwise win.
    firstRow_ = any ? std::min<int>(firstRow_, cells.FirstRow()) : cells.FirstRow();
    endRow_ = std::max<int>(endRow_, cells.LastRow() + 1);
    blocks_ |= cells.UsedBlocks();
    any = true;
  }
}

void RowReader::ReadBlock(int first, int count, RowBlock& block) {
  // Only the counts are reset; older cells beyond them stay hidden by Row().
  std::fill(block.counts.begin(), block.counts.begin() + count, 0);
  const int end = first + count;
  for (Column& c : columns_) {
    // Cursors only move forward, so a block that holds cells must not be skipped: its rows would
    // then lie below `first` and make `i` negative. Row 37 in the block from 32 goes to index 5.
    for (CellColumn::Cursor& cells = c.cells; !cells.Done() && cells.Row() < end; cells.Next()) {
      const int i = cells.Row() - first;
      block.cells[i][block.counts[i]++] = RowCell{c.column, cells.Kind(), cells.Value()};
    }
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

void WorkbookData::EnterOtherText(SheetData& sheet, int row, int column, std::string_view text) {
  if (text.empty()) {
    sheet.ClearCell(row, column);
  } else if (const auto number = ParseNumberText(text)) {
    sheet.SetNumber(row, column, *number);
  } else {
    EnterPlainText(sheet, row, column, text);
  }
}

void WorkbookData::EnterPlainText(SheetData& sheet, int row, int column, std::string_view text) {
  CellColumn& cells = sheet.Column(column);
  // The hint is only a guess: when neither it nor the string after it matches, the pool looks the
  // text up by hash.
  cells.lastText = strings_.Intern(text, cells.lastText);
  sheet.SetText(row, column, cells.lastText);
}

void WorkbookData::EnterNumber(SheetData& sheet, int row, int column, double value) {
  sheet.SetNumber(row, column, value);
}

void WorkbookData::Arrange() {
  for (SheetData& sheet : sheets_) sheet.Arrange();
}

std::uint32_t WorkbookData::TextCells() const {
  std::uint32_t count = 0;
  for (const SheetData& sheet : sheets_) {
    // Counts cells, not distinct strings: one text in three cells adds three.
    for (int c = 0; c < kMaxColumns; ++c) count += sheet.Column(c).TextCells();
  }
  return count;
}

}  // namespace spreadsheet
