// The in-process spreadsheet server's documents: workbooks of sheets of cells,
// the column widths, and the workbook's shared string table. Rows and columns
// count from 0 here; the automation members count from 1.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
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
// The file keeps rows in blocks of this many, each block with its index.
inline constexpr int kRowsPerBlock = 32;
using RowBlocks = std::bitset<kMaxRows / kRowsPerBlock>;

// The rule by which a text entered into a cell becomes a number: optional
// blanks around an optional sign, digits with an optional decimal point and an
// optional exponent. Everything else (dates and times included) stays text.
std::optional<double> ParseNumberText(std::string_view text);

namespace detail {
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Whether a number text may hold `c` anywhere.
inline bool MayBeInNumber(char c) {
  return IsDigit(c) || c == ' ' || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}
}  // namespace detail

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
  // The same, trying the string at `hint` and the one after it first.
  std::uint32_t Intern(std::string_view utf8, std::uint32_t hint) {
    const Key key = KeyOf(utf8);
    if (hint < keys_.size() && Same(hint, key, utf8)) return hint;
    if (hint + 1 < keys_.size() && Same(hint + 1, key, utf8)) return hint + 1;
    return Intern(utf8);
  }
  const std::vector<std::string>& Strings() const { return strings_; }

 private:
  struct Slot {
    std::uint32_t hash;
    std::uint32_t index;  // kEmpty: a free slot
  };
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  void Grow();
  // A text of up to 16 bytes as two words that cover every byte, so that
  // two such texts of one length are equal when their words are: a cell's
  // text is compared in two steps rather than byte by byte.
  struct Key {
    std::uint64_t head;
    std::uint64_t tail;
    std::size_t size;
  };
  static Key KeyOf(std::string_view t) {
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const std::size_t n = t.size();
    Key key{0, 0, n};
    if (n > 16 || n == 0) return key;
    if (n >= 8) {
      std::memcpy(&key.head, p, 8);
      std::memcpy(&key.tail, p + n - 8, 8);
    } else if (n >= 4) {
      std::uint32_t head, tail;
      std::memcpy(&head, p, 4);
      std::memcpy(&tail, p + n - 4, 4);
      key.head = head;
      key.tail = tail;
    } else {
      key.head = p[0] | (std::uint64_t{p[n / 2]} << 8) | (std::uint64_t{p[n - 1]} << 16);
    }
    return key;
  }
  bool Same(std::size_t index, const Key& key, std::string_view text) const {
    const Key& k = keys_[index];
    if (k.size != key.size || k.head != key.head || k.tail != key.tail) return false;
    return key.size <= 16 || strings_[index] == text;
  }

  std::vector<std::string> strings_;
  std::vector<Key> keys_;  // one for each string
  // Open addressing over the strings, a power of two in size and at most half
  // full: a text entered for the millionth time costs one hash of a few
  // bytes and mostly one comparison, without a division or a node per text.
  std::vector<Slot> slots_;
};

// How a sheet keeps a cell, as the file will hold it: an integer of 30 bits
// as its RK value, any other number by its index among the sheet's numbers,
// a text by its index among the workbook's strings.
enum class StoredKind : std::uint8_t { Rk, Number, Text, Cleared };

// A cell of a row as it is read back.
struct RowCell {
  std::uint16_t column;
  StoredKind kind;  // never Cleared
  std::uint32_t value;
};

// The RK value of `value` when it is an integer of 30 bits.
std::optional<std::uint32_t> ToRk(double value);

// The cells of one column, in blocks that never move, four bytes each: the
// kind in the top two bits, below them an RK value without its two flag bits
// (those of an integer) or an index. The rows go apart, as runs of
// consecutive rows, since cells mostly come down a column row after row; one
// that comes out of order marks the column to be put in order once, when it
// is read.
class CellColumn {
 public:
  void Append(int row, StoredKind kind, std::uint32_t value) {
    if (next_ == blockEnd_) NewBlock();
    *next_++ = Pack(kind, value);
    if (row != lastRow_ + 1 || runs_.empty()) {
      runs_.push_back(Run{static_cast<std::uint32_t>(count_), static_cast<std::uint16_t>(row)});
    }
    ++count_;
    if (row <= lastRow_ || kind == StoredKind::Cleared) ordered_ = false;
    lastRow_ = row;
    texts_ += kind == StoredKind::Text;
    if (kind != StoredKind::Cleared) usedBlocks_.set(static_cast<std::size_t>(row) / kRowsPerBlock);
  }
  // Sorts by row where needed: the last entry of a row wins, a cleared cell goes.
  void Arrange();
  std::size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Valid once arranged.
  std::uint16_t FirstRow() const { return runs_.front().row; }
  std::uint16_t LastRow() const { return static_cast<std::uint16_t>(lastRow_); }
  // Valid once arranged: how many cells hold a text, which blocks of rows a cell.
  std::uint32_t TextCells() const { return texts_; }
  const RowBlocks& UsedBlocks() const { return usedBlocks_; }

  // Reads the cells in order.
  class Cursor {
   public:
    explicit Cursor(const CellColumn& cells);
    bool Done() const { return index_ == cells_->count_; }
    int Row() const { return row_; }
    StoredKind Kind() const { return static_cast<StoredKind>(*at_ >> kKindShift); }
    std::uint32_t Value() const {
      const std::uint32_t payload = *at_ & kPayload;
      return Kind() == StoredKind::Rk ? (payload << 2) | 0x2 : payload;
    }
    void Next() {
      ++index_;
      if (++at_ == end_) EnterBlock(++block_);
      if (index_ == runEnd_) {
        EnterRun(++run_);
      } else {
        ++row_;
      }
    }

   private:
    void EnterBlock(std::size_t b);
    void EnterRun(std::size_t r);
    const CellColumn* cells_;
    const std::uint32_t* at_ = nullptr;
    const std::uint32_t* end_ = nullptr;
    std::size_t block_ = 0;
    std::size_t run_ = 0;
    std::size_t index_ = 0;
    std::size_t runEnd_ = 0;  // the index after the current run
    int row_ = 0;
  };

  // The text this column took last: a column of texts mostly repeats the one
  // above or takes the string after it in the pool (dates, then times of a
  // day that came before).
  std::uint32_t lastText = 0;

 private:
  static constexpr std::size_t kBlockCells = 8192;
  static constexpr int kKindShift = 30;
  static constexpr std::uint32_t kPayload = (1u << kKindShift) - 1;
  static std::uint32_t Pack(StoredKind kind, std::uint32_t value) {
    if (kind == StoredKind::Rk) value >>= 2;
    return (static_cast<std::uint32_t>(kind) << kKindShift) | (value & kPayload);
  }
  struct Run {
    std::uint32_t first;  // the index of its first cell
    std::uint16_t row;    // the row of its first cell
  };
  void NewBlock();

  std::vector<std::unique_ptr<std::uint32_t[]>> blocks_;
  std::vector<Run> runs_;
  std::uint32_t* next_ = nullptr;
  std::uint32_t* blockEnd_ = nullptr;
  std::size_t count_ = 0;
  int lastRow_ = -1;
  bool ordered_ = true;
  std::uint32_t texts_ = 0;
  RowBlocks usedBlocks_;
};

class SheetData {
 public:
  explicit SheetData(std::string name) : name_(std::move(name)) { widths_.fill(-1); }
  SheetData(SheetData&&) noexcept = default;
  SheetData& operator=(SheetData&&) noexcept = default;
  SheetData(const SheetData&) = delete;
  SheetData& operator=(const SheetData&) = delete;

  const std::string& Name() const { return name_; }
  // Sets (or replaces) the cell; `row` below kMaxRows.
  void SetCell(int row, const Cell& cell) {
    if (cell.kind == CellKind::Text) {
      SetText(row, cell.column, cell.text);
    } else {
      SetNumber(row, cell.column, cell.number);
    }
  }
  void SetText(int row, int column, std::uint32_t text) {
    columns_[column].Append(row, StoredKind::Text, text);
  }
  void SetNumber(int row, int column, double number) {
    if (const auto rk = ToRk(number)) {
      columns_[column].Append(row, StoredKind::Rk, *rk);
    } else {
      columns_[column].Append(row, StoredKind::Number, static_cast<std::uint32_t>(numbers_.size()));
      numbers_.push_back(number);
    }
  }
  // An integer below 2^29, the usual number: its RK value at once.
  void SetSmallInteger(int row, int column, std::uint32_t value) {
    columns_[column].Append(row, StoredKind::Rk, (value << 2) | 0x2);
  }
  void ClearCell(int row, int column) {
    if (!columns_[column].Empty()) columns_[column].Append(row, StoredKind::Cleared, 0);
  }
  CellColumn& Column(int column) { return columns_[column]; }

  // Puts every column in order; the readers below want it done.
  void Arrange();
  const CellColumn& Column(int column) const { return columns_[column]; }
  double Number(std::uint32_t index) const { return numbers_[index]; }

  void SetColumnWidth(int firstColumn, int lastColumn, double width);
  // The width in characters, or nothing for the default width.
  std::optional<double> ColumnWidth(int column) const;

 private:
  std::string name_;
  std::array<CellColumn, kMaxColumns> columns_;
  std::vector<double> numbers_;
  std::array<double, kMaxColumns> widths_;  // negative: default
};

// The cells of up to kRowsPerBlock rows, each row's in column order.
struct RowBlock {
  std::array<std::uint16_t, kRowsPerBlock> counts;
  std::array<std::array<RowCell, kMaxColumns>, kRowsPerBlock> cells;
  std::span<const RowCell> Row(int i) const { return {cells[i].data(), counts[i]}; }
};

// Reads an arranged sheet block of rows after block, merging its columns in
// one pass: each column hands over its cells of the block in one go.
class RowReader {
 public:
  explicit RowReader(const SheetData& sheet);
  // Reads rows [first, first + count) into `block`, count at most
  // kRowsPerBlock; blocks are read in ascending order.
  void ReadBlock(int first, int count, RowBlock& block);
  // Rows that hold a cell lie in [FirstRow, EndRow); both 0 for an empty sheet.
  int FirstRow() const { return firstRow_; }
  int EndRow() const { return endRow_; }
  int FirstColumn() const { return columns_.empty() ? 0 : columns_.front().column; }
  int EndColumn() const { return columns_.empty() ? 0 : columns_.back().column + 1; }
  // The blocks of rows that hold a cell.
  const RowBlocks& UsedBlocks() const { return blocks_; }

 private:
  struct Column {
    CellColumn::Cursor cells;
    std::uint16_t column;
  };
  std::vector<Column> columns_;  // those that hold a cell, left to right
  RowBlocks blocks_;
  int firstRow_ = 0;
  int endRow_ = 0;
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
  // Inline: a sheet takes millions of texts.
  void EnterText(SheetData& sheet, int row, int column, std::string_view text) {
    // Nearly every text entered is a few digits alone, a date or a time: the
    // digits become their value at once, and a text whose first character
    // after the digits no number holds is a text without further parsing.
    if (!text.empty() && text.size() <= 9) {
      std::uint32_t value = 0;
      std::size_t i = 0;
      for (; i < text.size() && detail::IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
      if (i == text.size()) {
        if (value < (1u << 29)) {
          sheet.SetSmallInteger(row, column, value);
        } else {
          sheet.SetNumber(row, column, value);
        }
        return;
      }
      if (!detail::MayBeInNumber(text[i])) {
        EnterPlainText(sheet, row, column, text);
        return;
      }
    }
    EnterOtherText(sheet, row, column, text);
  }
  void EnterNumber(SheetData& sheet, int row, int column, double value);
  // Puts every sheet in order for reading.
  void Arrange();
  // How many text cells the sheets hold; the sheets are arranged.
  std::uint32_t TextCells() const;

 private:
  void EnterPlainText(SheetData& sheet, int row, int column, std::string_view text);
  void EnterOtherText(SheetData& sheet, int row, int column, std::string_view text);

  std::vector<SheetData> sheets_;
  StringPool strings_;
};

}  // namespace spreadsheet
