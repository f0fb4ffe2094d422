// The compound file (OLE2 structured storage, version 3, 512-byte sectors)
// that an Excel 97-2003 file is: one root storage holding one stream.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace xls {
class ByteSink;
}

namespace compound_file {

// Streams shorter than this would belong in the mini stream; the writer pads
// its one stream up to it instead, as Excel does with its workbook stream.
inline constexpr std::size_t kMiniStreamCutoff = 4096;

// Writes a compound file at `path` whose root holds the stream `streamName`
// (ASCII, at most 31 characters) with `data`. False when the file cannot be
// created or written completely.
bool WriteSingleStreamFile(const std::string& path, std::string_view streamName,
                           std::span<const std::uint8_t> data);

// The same with a stream that `writeStream` hands to the sink piece by piece
// (offsets within the stream), returning its length, or nothing when it
// failed. The header and the sector tables follow once its length is known;
// the file still takes the target's place only when it is whole.
bool WriteSingleStreamFile(
    const std::string& path, std::string_view streamName,
    const std::function<std::optional<std::size_t>(xls::ByteSink& sink)>& writeStream);

}  // namespace compound_file
