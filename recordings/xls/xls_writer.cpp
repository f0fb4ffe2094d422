#include "recordings/xls/xls_writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bytes.h"
#include "recordings/xls/compound_file.h"
#include "recordings/xls/xls_text.h"

namespace xls {
namespace {

using spreadsheet::kRowsPerBlock;
using spreadsheet::RowBlocks;
using spreadsheet::RowCell;
using spreadsheet::RowReader;
using spreadsheet::SheetData;
using spreadsheet::StoredKind;
using spreadsheet::WorkbookData;

// Record types.
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kStyle = 0x0293;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kIndex = 0x020B;
constexpr std::uint16_t kDefaultRowHeight = 0x0225;
constexpr std::uint16_t kDefColWidth = 0x0055;
constexpr std::uint16_t kColInfo = 0x007D;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kRow = 0x0208;
constexpr std::uint16_t kRk = 0x027E;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kDbCell = 0x00D7;
constexpr std::uint16_t kWindow2 = 0x023E;

constexpr std::size_t kMaxRecordData = 8224;  // longer bodies go on in CONTINUE records
constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobalsSubstream = 0x0005;
constexpr std::uint16_t kSheetSubstream = 0x0010;
constexpr std::uint16_t kCodePageUtf16 = 1200;
constexpr std::uint16_t kCellXf = 15;  // the first cell format after the 15 styles
constexpr std::uint16_t kDefaultRowTwips = 0x00FF;
constexpr std::size_t kRowRecordSize = 20;
constexpr std::uint8_t kHighByte = 0x01;  // string flag: two bytes per character

class Records {
 public:
  explicit Records(ByteBuffer& out) : out_(out) {}

  // Starts a record whose length is filled in by End.
  void Begin(std::uint16_t type) {
    out_.U16(type);
    lengthAt_ = out_.Size();
    out_.U16(0);
  }
  void End() { out_.Patch16(lengthAt_, static_cast<std::uint16_t>(out_.Size() - lengthAt_ - 2)); }
  std::size_t BodySize() const { return out_.Size() - lengthAt_ - 2; }
  std::size_t RecordStart() const { return lengthAt_ - 2; }

  // A record with a fixed body of `size` bytes, to be written at the result.
  std::uint8_t* Fixed(std::uint16_t type, std::uint16_t size) {
    std::uint8_t* at = out_.Grow(4 + size);
    platform::StoreLe16(at, type);
    platform::StoreLe16(at + 2, size);
    return at + 4;
  }

  ByteBuffer& out() { return out_; }

 private:
  ByteBuffer& out_;
  std::size_t lengthAt_ = 0;
};

void WriteBof(Records& r, std::uint16_t substream) {
  std::uint8_t* b = r.Fixed(kBof, 16);
  platform::StoreLe16(b, kBiff8);
  platform::StoreLe16(b + 2, substream);
  platform::StoreLe16(b + 4, 0x0DBB);   // build
  platform::StoreLe16(b + 6, 0x07CC);   // year
  platform::StoreLe32(b + 8, 0);        // file history
  platform::StoreLe32(b + 12, kBiff8);  // lowest version that can read the file
}

void WriteEof(Records& r) { r.Fixed(kEof, 0); }

// A string with a one- or two-byte character count and its flags byte.
void WriteString(ByteBuffer& out, std::string_view utf8, bool shortCount,
                 std::vector<std::uint16_t>& units) {
  const bool wide = ToUtf16(utf8, units);
  if (shortCount) {
    out.U8(static_cast<std::uint8_t>(units.size()));
  } else {
    out.U16(static_cast<std::uint16_t>(units.size()));
  }
  out.U8(wide ? kHighByte : 0);
  for (std::uint16_t u : units) wide ? out.U16(u) : out.U8(static_cast<std::uint8_t>(u));
}

void WriteFonts(Records& r, std::vector<std::uint16_t>& units) {
  // Index 4 is never used by readers' convention, so four fonts make a full set.
  for (int i = 0; i < 4; ++i) {
    r.Begin(kFont);
    ByteBuffer& out = r.out();
    out.U16(200);     // 10 points in twentieths
    out.U16(0);       // no attributes
    out.U16(0x7FFF);  // automatic colour
    out.U16(400);     // normal weight
    out.U16(0);       // no super- or subscript
    out.U8(0);        // no underline
    out.U8(0);        // family
    out.U8(0);        // character set
    out.U8(0);
    WriteString(out, "Arial", true, units);
    r.End();
  }
}

void WriteXf(Records& r, bool style, std::uint8_t usedAttributes) {
  std::uint8_t* b = r.Fixed(kXf, 20);
  platform::StoreLe16(b, 0);                            // font
  platform::StoreLe16(b + 2, 0);                        // format "General"
  platform::StoreLe16(b + 4, style ? 0xFFF5 : 0x0001);  // locked; a style has no parent
  b[6] = 0x20;                                          // aligned at the bottom
  b[7] = 0;
  b[8] = 0;
  b[9] = usedAttributes;
  platform::StoreLe32(b + 10, 0);  // no borders
  platform::StoreLe32(b + 14, 0);
  platform::StoreLe16(b + 18, 0x20C0);  // default pattern colours
}

void WriteFormats(Records& r) {
  WriteXf(r, true, 0);
  for (int i = 1; i < kCellXf; ++i) WriteXf(r, true, 0xF4);
  WriteXf(r, false, 0);  // kCellXf: the cell format every cell uses
  std::uint8_t* b = r.Fixed(kStyle, 4);
  platform::StoreLe16(b, 0x8000);  // built-in style on format 0
  b[2] = 0;                        // "Normal"
  b[3] = 0xFF;
}

// Writes the shared string table, continuing it in CONTINUE records, and
// the EXTSST index over it; strings keep the pool's order, so a cell's index holds.
class SstWriter {
 public:
  SstWriter(Records& r, std::vector<std::uint16_t>& units) : r_(r), units_(units) {}

  void Write(const spreadsheet::StringPool& pool, std::uint32_t references) {
    const auto& strings = pool.Strings();
    const std::size_t perBucket = std::max<std::size_t>(8, (strings.size() + 127) / 128);
    r_.Begin(kSst);
    r_.out().U32(references);
    r_.out().U32(static_cast<std::uint32_t>(strings.size()));
    for (std::size_t i = 0; i < strings.size(); ++i) WriteOne(strings[i], i % perBucket == 0);
    r_.End();

    r_.Begin(kExtSst);
    r_.out().U16(static_cast<std::uint16_t>(perBucket));
    for (const auto& [streamPos, recordOffset] : bucketStarts_) {
      r_.out().U32(static_cast<std::uint32_t>(streamPos));
      r_.out().U16(static_cast<std::uint16_t>(recordOffset));
      r_.out().U16(0);
    }
    r_.End();
  }

 private:
  std::size_t Room() const { return kMaxRecordData - r_.BodySize(); }
  void Continue() {
    r_.End();
    r_.Begin(kContinue);
  }

  // `indexed`: the string starts a bucket of the EXTSST index, which keeps
  // its stream position and its offset in its record.
  void WriteOne(std::string_view text, bool indexed) {
    const bool wide = ToUtf16(text, units_);
    const std::size_t charSize = wide ? 2 : 1;
    if (Room() < 3 + charSize) Continue();  // the header and one character stay together
    if (indexed) bucketStarts_.emplace_back(r_.out().Size(), r_.out().Size() - r_.RecordStart());
    r_.out().U16(static_cast<std::uint16_t>(units_.size()));
    r_.out().U8(wide ? kHighByte : 0);
    std::size_t done = 0;
    while (done < units_.size()) {
      std::size_t n = std::min(units_.size() - done, Room() / charSize);
      if (n == 0) {
        Continue();
        r_.out().U8(wide ? kHighByte : 0);  // a continued string repeats its flags
        continue;
      }
      for (std::size_t k = 0; k < n; ++k) {
        const std::uint16_t u = units_[done + k];
        wide ? r_.out().U16(u) : r_.out().U8(static_cast<std::uint8_t>(u));
      }
      done += n;
    }
  }

  Records& r_;
  std::vector<std::uint16_t>& units_;
  std::vector<std::pair<std::size_t, std::size_t>> bucketStarts_;
};

// Writes the globals; returns where each sheet's stream position goes.
std::vector<std::size_t> WriteGlobals(Records& r, const WorkbookData& book) {
  std::vector<std::uint16_t> units;
  WriteBof(r, kGlobalsSubstream);
  platform::StoreLe16(r.Fixed(kCodePage, 2), kCodePageUtf16);
  std::uint8_t* w = r.Fixed(kWindow1, 18);
  platform::StoreLe16(w, 0);  // position and size in twips
  platform::StoreLe16(w + 2, 0);
  platform::StoreLe16(w + 4, 0x4000);
  platform::StoreLe16(w + 6, 0x2000);
  platform::StoreLe16(w + 8, 0x0038);             // horizontal and vertical scroll bars, sheet tabs
  platform::StoreLe16(w + 10, 0);                 // active sheet
  platform::StoreLe16(w + 12, 0);                 // first visible tab
  platform::StoreLe16(w + 14, 1);                 // selected sheets
  platform::StoreLe16(w + 16, 0x0258);            // tab bar width ratio
  platform::StoreLe16(r.Fixed(kDateMode, 2), 0);  // dates count from 1900
  WriteFonts(r, units);
  WriteFormats(r);

  std::vector<std::size_t> positionFields;
  for (const SheetData& sheet : book.Sheets()) {
    r.Begin(kBoundSheet);
    positionFields.push_back(r.out().Size());
    r.out().U32(0);  // filled in once the sheet is written
    r.out().U8(0);   // visible
    r.out().U8(0);   // worksheet
    WriteString(r.out(), sheet.Name(), true, units);
    r.End();
  }
  SstWriter(r, units).Write(book.Strings(), book.TextCells());
  WriteEof(r);
  return positionFields;
}

void WriteColumnInfo(Records& r, const SheetData& sheet) {
  int first = 0;
  while (first < spreadsheet::kMaxColumns) {
    const auto width = sheet.ColumnWidth(first);
    int last = first;
    while (last + 1 < spreadsheet::kMaxColumns && sheet.ColumnWidth(last + 1) == width) ++last;
    if (width) {
      std::uint8_t* b = r.Fixed(kColInfo, 12);
      platform::StoreLe16(b, static_cast<std::uint16_t>(first));
      platform::StoreLe16(b + 2, static_cast<std::uint16_t>(last));
      platform::StoreLe16(b + 4, static_cast<std::uint16_t>(std::lround(*width * 256)));
      platform::StoreLe16(b + 6, kCellXf);
      platform::StoreLe16(b + 8, 0x0002);  // width set by the user
      platform::StoreLe16(b + 10, 0);
    }
    first = last + 1;
  }
}

void WriteCell(Records& r, const SheetData& sheet, std::uint16_t row, const RowCell& cell) {
  std::uint8_t* b;
  if (cell.kind == StoredKind::Number) {
    b = r.Fixed(kNumber, 14);
    const double number = sheet.Number(cell.value);
    std::uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    platform::StoreLe32(b + 6, static_cast<std::uint32_t>(bits));
    platform::StoreLe32(b + 10, static_cast<std::uint32_t>(bits >> 32));
  } else {
    b = r.Fixed(cell.kind == StoredKind::Text ? kLabelSst : kRk, 10);
    platform::StoreLe32(b + 6, cell.value);
  }
  platform::StoreLe16(b, row);
  platform::StoreLe16(b + 2, cell.column);
  platform::StoreLe16(b + 4, kCellXf);
}

// The rows in blocks of 32, each block its ROW records, its cells and a DBCELL
// record; returns the stream position of each DBCELL for the INDEX record.
std::vector<std::uint32_t> WriteCellTable(Records& r, const SheetData& sheet, RowReader& rows) {
  std::vector<std::uint32_t> dbCells;
  std::vector<std::size_t> firstCells;
  const auto block = std::make_unique<spreadsheet::RowBlock>();
  const RowBlocks& used = rows.UsedBlocks();
  for (int blockStart = 0; blockStart < rows.EndRow(); blockStart += kRowsPerBlock) {
    if (!used[static_cast<std::size_t>(blockStart / kRowsPerBlock)]) continue;
    const int blockRows = std::min(kRowsPerBlock, rows.EndRow() - blockStart);
    rows.ReadBlock(blockStart, blockRows, *block);
    const std::size_t rowsStart = r.out().Size();
    for (int i = 0; i < blockRows; ++i) {
      const auto cells = block->Row(i);
      if (cells.empty()) continue;
      std::uint8_t* b = r.Fixed(kRow, 16);
      platform::StoreLe16(b, static_cast<std::uint16_t>(blockStart + i));
      platform::StoreLe16(b + 2, cells.front().column);
      platform::StoreLe16(b + 4, static_cast<std::uint16_t>(cells.back().column + 1));
      platform::StoreLe16(b + 6, kDefaultRowTwips);
      platform::StoreLe32(b + 8, 0);
      platform::StoreLe16(b + 12, 0x0100);
      platform::StoreLe16(b + 14, kCellXf);
    }
    firstCells.clear();
    for (int i = 0; i < blockRows; ++i) {
      const auto cells = block->Row(i);
      if (cells.empty()) continue;
      firstCells.push_back(r.out().Size());
      const auto row = static_cast<std::uint16_t>(blockStart + i);
      for (const RowCell& cell : cells) WriteCell(r, sheet, row, cell);
    }
    const std::size_t dbCell = r.out().Size();
    dbCells.push_back(static_cast<std::uint32_t>(dbCell));
    r.Begin(kDbCell);
    r.out().U32(static_cast<std::uint32_t>(dbCell - rowsStart));
    std::size_t previous = rowsStart + kRowRecordSize;
    for (std::size_t at : firstCells) {
      r.out().U16(static_cast<std::uint16_t>(at - previous));
      previous = at;
    }
    r.End();
  }
  return dbCells;
}

void WriteSheet(Records& r, const SheetData& sheet, bool selected) {
  RowReader rows(sheet);
  const bool empty = rows.EndRow() == 0;
  const std::size_t firstRow = static_cast<std::size_t>(rows.FirstRow());
  const std::size_t lastRow =
      static_cast<std::size_t>(rows.EndRow());           // one past the last used row
  const std::size_t blocks = rows.UsedBlocks().count();  // one DBCELL each
  const auto firstColumn = static_cast<std::uint16_t>(rows.FirstColumn());
  const auto lastColumn = static_cast<std::uint16_t>(rows.EndColumn());  // one past

  WriteBof(r, kSheetSubstream);
  r.Begin(kIndex);
  const std::size_t indexBody = r.out().Size();
  r.out().U32(0);
  r.out().U32(empty ? 0 : static_cast<std::uint32_t>(firstRow));
  r.out().U32(empty ? 0 : static_cast<std::uint32_t>(lastRow));
  r.out().U32(0);  // position of DEFCOLWIDTH, filled in below
  r.out().Zeros(4 * blocks);
  r.End();

  std::uint8_t* h = r.Fixed(kDefaultRowHeight, 4);
  platform::StoreLe16(h, 0);
  platform::StoreLe16(h + 2, kDefaultRowTwips);
  r.out().Patch32(indexBody + 12, static_cast<std::uint32_t>(r.out().Size()));
  platform::StoreLe16(r.Fixed(kDefColWidth, 2), 8);
  WriteColumnInfo(r, sheet);

  std::uint8_t* d = r.Fixed(kDimensions, 14);
  platform::StoreLe32(d, empty ? 0 : static_cast<std::uint32_t>(firstRow));
  platform::StoreLe32(d + 4, empty ? 0 : static_cast<std::uint32_t>(lastRow));
  platform::StoreLe16(d + 8, empty ? 0 : firstColumn);
  platform::StoreLe16(d + 10, empty ? 0 : lastColumn);
  platform::StoreLe16(d + 12, 0);

  const std::vector<std::uint32_t> dbCells = WriteCellTable(r, sheet, rows);
  // Patched at once: the index lies far behind when the sheet is long.
  std::vector<std::uint8_t> positions(4 * dbCells.size());
  for (std::size_t i = 0; i < dbCells.size(); ++i) {
    platform::StoreLe32(positions.data() + 4 * i, dbCells[i]);
  }
  r.out().Patch(indexBody + 16, positions.data(), positions.size());

  std::uint8_t* w = r.Fixed(kWindow2, 18);
  // Grid lines, headings, zeros, outline symbols, default grid colour; the
  // first sheet is also the selected and shown one.
  platform::StoreLe16(w, selected ? 0x06B6 : 0x00B6);
  platform::StoreLe16(w + 2, 0);     // top row
  platform::StoreLe16(w + 4, 0);     // left column
  platform::StoreLe16(w + 6, 0x40);  // heading colour: automatic
  std::memset(w + 8, 0, 10);
  WriteEof(r);
}

}  // namespace

bool SaveWorkbook(WorkbookData& book, const std::string& path) {
  book.Arrange();
  return compound_file::WriteSingleStreamFile(
      path, "Workbook", [&](ByteSink& sink) -> std::optional<std::size_t> {
        // The globals are short and hold each sheet's position: they are
        // kept until the sheets are written behind them and go last.
        ByteBuffer globals;
        Records g(globals);
        const std::vector<std::size_t> positionFields = WriteGlobals(g, book);
        // The sheets pass through one buffer of a fixed size.
        ByteBuffer sheets(sink, globals.Size(), std::size_t{1} << 20);
        Records r(sheets);
        for (std::size_t i = 0; i < book.Sheets().size(); ++i) {
          globals.Patch32(positionFields[i], static_cast<std::uint32_t>(sheets.Size()));
          WriteSheet(r, book.Sheets()[i], i == 0);
        }
        const std::size_t size = sheets.Size();
        if (!sheets.Flush() || !sink.WriteAt(0, globals.View())) return std::nullopt;
        return size;
      });
}

}  // namespace xls
