// The in-process spreadsheet server's documents: workbooks of sheets of cells,
// the column widths, and the workbook's shared string table. Rows and columns
// count from 0 here; the automation members count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  StringPool(const StringPool&) = delete;  // the index points into strings_
  StringPool& operator=(const StringPool&) = delete;

  std::uint32_t Intern(std::string_view utf8);
  const std::deque<std::string>& Strings() const { return strings_; }

 private:
  std::deque<std::string> strings_;  // a deque keeps the keys below in place
  std::unordered_map<std::string_view, std::uint32_t> index_;
};

class SheetData {
 public:
  explicit SheetData(std::string name) : name_(std::move(name)) { widths_.fill(-1); }

  const std::string& Name() const { return name_; }
  // Sets (or replaces) the cell; within a row cells stay in column order.
  void SetCell(int row, const Cell& cell);
  void ClearCell(int row, int column);
  // Rows by index; the vector ends after the last row that was ever written.
  const std::vector<std::vector<Cell>>& Rows() const { return rows_; }

  void SetColumnWidth(int firstColumn, int lastColumn, double width);
  // The width in characters, or nothing for the default width.
  std::optional<double> ColumnWidth(int column) const;

 private:
  std::string name_;
  std::vector<std::vector<Cell>> rows_;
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
