// Byte order and bounded reading for the binary formats: the saved
// recording, the .xls file and the device's frames. One place spells how a
// multi-byte field is laid out, so no format writes its own shifts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Little-endian (least significant byte first).
constexpr std::uint16_t LoadLe16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}
constexpr std::uint32_t LoadLe32(const std::uint8_t* at) {
  return LoadLe16(at) | (std::uint32_t{LoadLe16(at + 2)} << 16);
}
constexpr void StoreLe16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}
constexpr void StoreLe32(std::uint8_t* at, std::uint32_t v) {
  StoreLe16(at, static_cast<std::uint16_t>(v));
  StoreLe16(at + 2, static_cast<std::uint16_t>(v >> 16));
}

// Big-endian (most significant byte first).
constexpr std::uint16_t LoadBe16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}
constexpr std::uint32_t LoadBe32(const std::uint8_t* at) {
  return (std::uint32_t{LoadBe16(at)} << 16) | LoadBe16(at + 2);
}
constexpr void StoreBe16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v >> 8);
  at[1] = static_cast<std::uint8_t>(v);
}
constexpr void StoreBe32(std::uint8_t* at, std::uint32_t v) {
  StoreBe16(at, static_cast<std::uint16_t>(v >> 16));
  StoreBe16(at + 2, static_cast<std::uint16_t>(v));
}

// Appends a little-endian field to a byte string.
inline void AppendLe16(std::string& out, std::uint16_t v) {
  std::uint8_t b[2];
  StoreLe16(b, v);
  out.append(reinterpret_cast<const char*>(b), sizeof b);
}
inline void AppendLe32(std::string& out, std::uint32_t v) {
  std::uint8_t b[4];
  StoreLe32(b, v);
  out.append(reinterpret_cast<const char*>(b), sizeof b);
}

// Reads fields from a buffer it does not own; every read says whether the
// bytes were there, and a read that fails consumes nothing.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::size_t Remaining() const { return rest_.size(); }
  bool Take(std::size_t n, std::string_view& out) {
    if (rest_.size() < n) return false;
    out = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
  }
  bool U8(std::uint8_t& v) {
    std::string_view b;
    if (!Take(1, b)) return false;
    v = static_cast<std::uint8_t>(b[0]);
    return true;
  }
  bool U16(std::uint16_t& v) { return Field(v, LoadLe16); }
  bool U32(std::uint32_t& v) { return Field(v, LoadLe32); }
  bool U16Be(std::uint16_t& v) { return Field(v, LoadBe16); }
  bool U32Be(std::uint32_t& v) { return Field(v, LoadBe32); }

 private:
  template <typename T>
  bool Field(T& v, T (*load)(const std::uint8_t*)) {
    std::string_view b;
    if (!Take(sizeof(T), b)) return false;
    v = load(reinterpret_cast<const std::uint8_t*>(b.data()));
    return true;
  }

  std::string_view rest_;
};

}  // namespace platform
