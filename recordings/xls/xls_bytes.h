// A growing little-endian byte buffer: the .xls record writer and the compound
// file both build their bytes in one, without a per-value allocation.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "platform/bytes.h"

namespace xls {

class ByteBuffer {
 public:
  std::size_t Size() const { return size_; }
  std::span<const std::uint8_t> View() const { return {data_.get(), size_}; }
  void Reserve(std::size_t capacity);

  // Room for `n` more bytes at the end, to be written at once.
  std::uint8_t* Grow(std::size_t n) {
    if (size_ + n > capacity_) Reserve(std::max(capacity_ * 2, size_ + n));
    std::uint8_t* at = data_.get() + size_;
    size_ += n;
    return at;
  }

  void U8(std::uint8_t v) { *Grow(1) = v; }
  void U16(std::uint16_t v) { platform::StoreLe16(Grow(2), v); }
  void U32(std::uint32_t v) { platform::StoreLe32(Grow(4), v); }
  void F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    platform::StoreLe32(Grow(8), static_cast<std::uint32_t>(bits));
    platform::StoreLe32(data_.get() + size_ - 4, static_cast<std::uint32_t>(bits >> 32));
  }
  void Bytes(const void* bytes, std::size_t n) {
    if (n) std::memcpy(Grow(n), bytes, n);
  }
  void Zeros(std::size_t n) {
    if (n) std::memset(Grow(n), 0, n);
  }

  void Patch16(std::size_t at, std::uint16_t v) { platform::StoreLe16(data_.get() + at, v); }
  void Patch32(std::size_t at, std::uint32_t v) { platform::StoreLe32(data_.get() + at, v); }
 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

inline void ByteBuffer::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
  if (size_) std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = capacity;
}

}  // namespace xls
