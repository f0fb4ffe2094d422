// The in-process spreadsheet server's documents: workbooks of sheets of cells,
// the column widths, and the workbook's shared string table. Rows and columns
// count from 0 here; the automation members count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace spreadsheet {

// The sheet size of an Excel 97-2003 file.
inline constexpr int kMaxRows = 65536;
inline constexpr int kMaxColumns = 256;

// The rule by which a text entered into a cell becomes a number: optional
// blanks around an optional sign, digits with an optional decimal point and an
// optional exponent. Everything else (dates and times included) stays text.
std::optional<double> ParseNumberText(std::string_view text);

enum class CellKind : std::uint8_t { Number, Text };

struct Cell {
  std::uint16_t column;
  CellKind kind;
  std::uint32_t text;  // index into the workbook's strings, for Text
  double number;       // for Number
};

// The texts of a workbook's text cells, each kept once.
class StringPool {
 public:
  StringPool() = default;
  StringPool(const StringPool&) = delete;
  StringPool& operator=(const StringPool&) = delete;

  std::uint32_t Intern(std::string_view utf8);
  const std::vector<std::string>& Strings() const { return strings_; }

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t index;  // kEmpty: a free slot
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  void Grow();

  std::vector<std::string> strings_;
  // Open addressing over the strings, a power of two in size and at most half
  // full: a text entered for the millionth time costs one hash of a few
  // bytes and mostly one comparison, without a division or a node per text.
  std::vector<Slot> slots_;
};

class SheetData {
 public:
  explicit SheetData(std::string name) : name_(std::move(name)) { widths_.fill(-1); }
  SheetData(SheetData&&) noexcept = default;  // the rows point into the cells
  SheetData& operator=(SheetData&&) noexcept = default;
  SheetData(const SheetData&) = delete;
  SheetData& operator=(const SheetData&) = delete;

  const std::string& Name() const { return name_; }
  // Sets (or replaces) the cell; `row` below kMaxRows. Inline: a sheet takes
  // millions of them.
  void SetCell(int row, const Cell& cell) {
    Entry& e = NewEntry();
    e.row = static_cast<std::uint16_t>(row);
    e.column = cell.column;
    e.what = static_cast<std::uint8_t>(cell.kind);
    if (cell.kind == CellKind::Text) {
      e.text = cell.text;
    } else {
      e.number = cell.number;
    }
    if (static_cast<std::size_t>(row) >= rowCount_) rowCount_ = static_cast<std::size_t>(row) + 1;
  }
  void ClearCell(int row, int column);
  // Rows by index, each its cells in column order; the vector ends after the
  // last row that was ever set. Valid until the next SetCell or ClearCell.
  const std::vector<std::span<const Cell>>& Rows() const;

  void SetColumnWidth(int firstColumn, int lastColumn, double width);
  // The width in characters, or nothing for the default width.
  std::optional<double> ColumnWidth(int column) const;

 private:
  // One SetCell or ClearCell, as it came.
  struct Entry {
    std::uint16_t row;
    std::uint16_t column;
    std::uint8_t what;  // a CellKind, or kCleared
    union {
      std::uint32_t text;
      double number;
    };
  };
  static constexpr std::uint8_t kCleared = 0xFF;

  // Puts what came since the last call in order: a counting sort by row that
  // keeps the order of entry within a row, then the last entry of a column
  // wins.
  void Arrange() const;

  Entry& NewEntry() {
    if (pendingCount_ % kBlockEntries == 0) NewBlock();
    ++pendingCount_;
    return *nextEntry_++;
  }
  void NewBlock();

  std::string name_;
  // A sheet is filled with millions of cells, mostly row after row: each call
  // appends one entry, and the cells are put in order once, when they are
  // read, rather than inserted into their row one by one. The entries go in
  // blocks that never move as the sheet grows.
  static constexpr std::size_t kBlockEntries = std::size_t{1} << 16;
  mutable std::vector<std::unique_ptr<Entry[]>> pending_;
  mutable std::size_t pendingCount_ = 0;
  Entry* nextEntry_ = nullptr;  // in the last block
  mutable std::unique_ptr<Cell[]> cells_;  // row after row; a row's cells in column order
  mutable std::vector<std::span<const Cell>> rows_;
  std::size_t rowCount_ = 0;
  std::array<double, kMaxColumns> widths_;  // negative: default
};

class WorkbookData {
 public:
  // A new workbook holds `sheetCount` empty sheets "Sheet1", "Sheet2", ...
  explicit WorkbookData(int sheetCount);

  std::vector<SheetData>& Sheets() { return sheets_; }
  const std::vector<SheetData>& Sheets() const { return sheets_; }
  const StringPool& Strings() const { return strings_; }

  // Enters `text` the way a user types it: a number text becomes a number
  // cell, an empty text clears the cell, anything else is a text cell.
  void EnterText(SheetData& sheet, int row, int column, std::string_view text);
  void EnterNumber(SheetData& sheet, int row, int column, double value);

 private:
  std::vector<SheetData> sheets_;
  StringPool strings_;
};

}  // namespace spreadsheet
