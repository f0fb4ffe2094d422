/*
 * Wraps one byte stream in a compound file: header sector, stream, directory sector, FAT, then
 * DIFAT sectors. The stream is written first through a sink that shifts its offsets past the
 * header, because the sizes of the tables depend on its final length. PlanLayout then fixes how
 * many sectors each part gets, and BuildHeader and BuildTrailer both take their positions from
 * that one Layout, so the two must be given the same one. The file replaces its target only if all
 * writes succeed.
 */
#include "recordings/xls/compound_file.h"

#include <cstring>
#include <vector>

#include "platform/bytes.h"
#include "platform/replace_file.h"
#include "recordings/file_io.h"
#include "recordings/xls/xls_bytes.h"

namespace compound_file {
namespace {

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kIdsPerSector = kSectorSize / 4;  // FAT entries per sector
constexpr std::size_t kHeaderDifatSlots = 109;
constexpr std::size_t kDirEntrySize = 128;

constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kDifSect = 0xFFFFFFFC;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

constexpr std::uint8_t kTypeStream = 2;
constexpr std::uint8_t kTypeRoot = 5;
constexpr std::uint8_t kBlack = 1;

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Rounds up, so 512 bytes take one sector and 513 take two; zero bytes take none.
std::size_t SectorsFor(std::size_t bytes) { return (bytes + kSectorSize - 1) / kSectorSize; }

// Where everything goes: the stream's sectors first, then the directory, the
// FAT and the DIFAT sectors that the FAT needs beyond the header's 109 slots.
struct Layout {
  // Sector numbers count from the first sector after the header, so sector s starts at byte 512 *
  // (s + 1) and the stream begins at sector 0.
  std::size_t streamSectors;
  std::size_t fatSectors;
  std::size_t difatSectors;
  std::uint32_t DirSector() const { return static_cast<std::uint32_t>(streamSectors); }
  std::uint32_t FirstFatSector() const { return DirSector() + 1; }
  std::uint32_t FirstDifatSector() const {
    return FirstFatSector() + static_cast<std::uint32_t>(fatSectors);
  }
  // The 1 is the directory, whose four entries of 128 bytes fill exactly one sector.
  std::size_t TotalSectors() const { return streamSectors + 1 + fatSectors + difatSectors; }
};

// Starts from the smallest layout and lets the counts grow until they agree. With 127 stream
// sectors the first round totals 129, one more than a FAT sector's 128 entries; the second FAT
// sector makes 130, which two still cover, so the loop ends.
Layout PlanLayout(std::size_t streamSize) {
  Layout layout{SectorsFor(streamSize), 1, 0};
  for (;;) {  // the FAT has to cover its own sectors and the DIFAT's: grow to a fixed point
    const std::size_t fat = (layout.TotalSectors() + kIdsPerSector - 1) / kIdsPerSector;
    const std::size_t beyond = fat > kHeaderDifatSlots ? fat - kHeaderDifatSlots : 0;
    // A DIFAT sector gives up one of its 128 entries to the link, so this rounds up by 127: 110
    // FAT sectors need one DIFAT sector, 236 still one, 237 two.
    const std::size_t difat = (beyond + kIdsPerSector - 2) / (kIdsPerSector - 1);
    if (fat == layout.fatSectors && difat == layout.difatSectors) return layout;
    layout.fatSectors = fat;
    layout.difatSectors = difat;
  }
}

// Appends one directory entry. The name field has 64 bytes including its terminating null, so a
// name longer than 31 characters would run into the fields behind it. An empty name with type 0
// makes an unused entry.
void DirectoryEntry(xls::ByteBuffer& out, std::string_view name, std::uint8_t type,
                    std::uint32_t child, std::uint32_t start, std::uint32_t size) {
  std::uint8_t* entry = out.Grow(kDirEntrySize);
  std::memset(entry, 0, kDirEntrySize);
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Widens each byte to a UTF-16 unit, which is right only for ASCII names.
    platform::StoreLe16(entry + 2 * i, static_cast<std::uint8_t>(name[i]));
  }
  // The length is in bytes and counts the terminating null: "Root Entry" gives 22.
  const auto nameBytes = static_cast<std::uint16_t>(name.empty() ? 0 : 2 * (name.size() + 1));
  platform::StoreLe16(entry + 64, nameBytes);
  entry[66] = type;
  entry[67] = name.empty() ? 0 : kBlack;
  platform::StoreLe32(entry + 68, kNoStream);  // left sibling
  platform::StoreLe32(entry + 72, kNoStream);  // right sibling
  platform::StoreLe32(entry + 76, child);
  platform::StoreLe32(entry + 116, start);
  platform::StoreLe32(entry + 120, size);
}

// Header, then (after the stream) directory, FAT and DIFAT, as two buffers.
void BuildHeader(xls::ByteBuffer& out, const Layout& layout) {
  static constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  out.Bytes(kSignature, sizeof kSignature);
  out.Zeros(16);    // class ID
  out.U16(0x003E);  // minor version
  out.U16(0x0003);  // major version: 512-byte sectors
  out.U16(0xFFFE);  // little-endian
  out.U16(9);       // sector size 2^9
  out.U16(6);       // mini sector size 2^6
  out.Zeros(6);
  out.U32(0);  // directory sectors: always 0 in version 3
  out.U32(static_cast<std::uint32_t>(layout.fatSectors));
  out.U32(layout.DirSector());
  out.U32(0);  // transaction signature
  out.U32(static_cast<std::uint32_t>(kMiniStreamCutoff));
  out.U32(kEndOfChain);  // no mini FAT
  out.U32(0);
  out.U32(layout.difatSectors ? layout.FirstDifatSector() : kEndOfChain);
  out.U32(static_cast<std::uint32_t>(layout.difatSectors));
  // The fields before this take 76 bytes and the 109 slots 436, together exactly one sector.
  // Adding or dropping a field above would shift the slots and the stream behind them.
  for (std::size_t i = 0; i < kHeaderDifatSlots; ++i) {
    out.U32(i < layout.fatSectors ? layout.FirstFatSector() + static_cast<std::uint32_t>(i)
                                  : kFreeSect);
  }
}

void BuildTrailer(xls::ByteBuffer& out, const Layout& layout, std::string_view streamName,
                  std::size_t streamSize) {
  // Child 1 is the index of the stream's entry, which therefore has to come second. The root has
  // no mini stream, hence the end-of-chain start.
  DirectoryEntry(out, "Root Entry", kTypeRoot, 1, kEndOfChain, 0);
  DirectoryEntry(out, streamName, kTypeStream, kNoStream, 0,
                 static_cast<std::uint32_t>(streamSize));
  // Two unused entries fill up the directory sector, so that the FAT starts on a sector boundary.
  DirectoryEntry(out, "", 0, kNoStream, 0, 0);
  DirectoryEntry(out, "", 0, kNoStream, 0, 0);

  std::vector<std::uint32_t> fat(layout.fatSectors * kIdsPerSector, kFreeSect);
  // Each entry names the next sector of the chain: for 8 stream sectors, entries 0 to 6 hold 1 to
  // 7 and entry 7 ends the chain. Entries past the last sector stay free.
  for (std::size_t s = 0; s < layout.streamSectors; ++s) {
    fat[s] = s + 1 < layout.streamSectors ? static_cast<std::uint32_t>(s + 1) : kEndOfChain;
  }
  fat[layout.DirSector()] = kEndOfChain;
  for (std::size_t i = 0; i < layout.fatSectors; ++i) fat[layout.FirstFatSector() + i] = kFatSect;
  for (std::size_t i = 0; i < layout.difatSectors; ++i) {
    fat[layout.FirstDifatSector() + i] = kDifSect;
  }
  for (std::uint32_t id : fat) out.U32(id);

  // Each DIFAT sector lists 127 further FAT sectors and then the next DIFAT sector.
  std::size_t fatIndex = kHeaderDifatSlots;
  // Carries on at FAT sector 109, where the header's slots end; unused places in the last sector
  // are marked free.
  for (std::size_t d = 0; d < layout.difatSectors; ++d) {
    for (std::size_t i = 0; i + 1 < kIdsPerSector; ++i, ++fatIndex) {
      out.U32(fatIndex < layout.fatSectors
                  ? layout.FirstFatSector() + static_cast<std::uint32_t>(fatIndex)
                  : kFreeSect);
    }
    out.U32(d + 1 < layout.difatSectors
                ? layout.FirstDifatSector() + static_cast<std::uint32_t>(d + 1)
                : kEndOfChain);
  }
}

}  // namespace

bool WriteSingleStreamFile(const std::string& path, std::string_view streamName,
                           std::span<const std::uint8_t> data) {
  return WriteSingleStreamFile(path, streamName,
                               [&](xls::ByteSink& sink) -> std::optional<std::size_t> {
                                 if (!sink.WriteAt(0, data)) return std::nullopt;
                                 return data.size();
                               });
}

bool WriteSingleStreamFile(
    const std::string& path, std::string_view streamName,
    const std::function<std::optional<std::size_t>(xls::ByteSink& sink)>& writeStream) {
  // A cut-off file would only look like a workbook: the file takes the
  // target's place once it is whole.
  return platform::ReplaceFile(path, [&](int fd) {
           // The stream starts after the header's one sector.
           class StreamSink : public xls::ByteSink {
            public:
             explicit StreamSink(int fd) : fd_(fd) {}
             // Translates an offset within the stream to one in the file, so stream offset 0 lands
             // at byte 512.
             bool WriteAt(std::size_t at, std::span<const std::uint8_t> bytes) override {
               return platform::WriteAllAt(fd_, AsText(bytes),
                                           static_cast<long long>(kSectorSize + at));
             }

            private:
             int fd_;
           } sink(fd);
           const std::optional<std::size_t> written = writeStream(sink);
           if (!written) return false;
           // The directory records the padded length: 100 bytes written become a stream of 4096,
           // while 5000 stay 5000 and only their last sector is filled up.
           const std::size_t streamSize = std::max(*written, kMiniStreamCutoff);
           const Layout layout = PlanLayout(streamSize);
           xls::ByteBuffer head;
           BuildHeader(head, layout);
           xls::ByteBuffer tail;
           // Must be computed from the real length: 5000 bytes in 10 sectors leave 120 bytes of
           // zeros, which bring the directory to its sector boundary.
           tail.Zeros(layout.streamSectors * kSectorSize - *written);  // the stream's padding
           BuildTrailer(tail, layout, streamName, streamSize);
           // The tail starts right where the reported length ends, so bytes that writeStream put
           // beyond that length would be overwritten.
           return platform::WriteAllAt(fd, AsText(tail.View()),
                                       static_cast<long long>(kSectorSize + *written)) &&
                  platform::WriteAllAt(fd, AsText(head.View()), 0);
         }) == platform::ReplaceResult::Done;
}

}  // namespace compound_file
