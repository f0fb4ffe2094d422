// A little-endian byte buffer: the .xls record writer and the compound file
// both build their bytes in one, without a per-value allocation. Given a sink,
// the buffer hands its bytes on whenever it is full and is used again, so a
// stream of any length passes through a buffer of one size.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "platform/bytes.h"

namespace xls {

// Where a buffer's bytes go, by their offset in the stream.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool WriteAt(std::size_t at, std::span<const std::uint8_t> bytes) = 0;
};

class ByteBuffer {
 public:
  ByteBuffer() = default;
  // A buffer of `capacity` bytes whose first byte lies at `start` in the
  // stream `sink` takes.
  ByteBuffer(ByteSink& sink, std::size_t start, std::size_t capacity)
      : sink_(&sink), start_(start) {
    Reserve(capacity);
  }

  // The stream position of the end.
  std::size_t Size() const { return start_ + size_; }
  // The bytes still held.
  std::span<const std::uint8_t> View() const { return {data_.get(), size_}; }
  void Reserve(std::size_t capacity);

  // Room for `n` more bytes at the end, to be written at once.
  std::uint8_t* Grow(std::size_t n) {
    if (size_ + n > capacity_) MakeRoom(n);
    std::uint8_t* at = data_.get() + size_;
    size_ += n;
    return at;
  }
  // Hands what is held to the sink; false once any hand-over failed.
  bool Flush();

  void U8(std::uint8_t v) { *Grow(1) = v; }
  void U16(std::uint16_t v) { platform::StoreLe16(Grow(2), v); }
  void U32(std::uint32_t v) { platform::StoreLe32(Grow(4), v); }
  void Bytes(const void* bytes, std::size_t n) {
    if (n) std::memcpy(Grow(n), bytes, n);
  }
  void Zeros(std::size_t n) {
    if (n) std::memset(Grow(n), 0, n);
  }

  // Overwrites bytes at a stream position, held or handed on already.
  void Patch16(std::size_t at, std::uint16_t v) {
    std::uint8_t b[2];
    platform::StoreLe16(b, v);
    Patch(at, b, 2);
  }
  void Patch32(std::size_t at, std::uint32_t v) {
    std::uint8_t b[4];
    platform::StoreLe32(b, v);
    Patch(at, b, 4);
  }
  void Patch(std::size_t at, const std::uint8_t* bytes, std::size_t n);

 private:
  void MakeRoom(std::size_t n);

  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  ByteSink* sink_ = nullptr;
  std::size_t start_ = 0;  // the stream position of data_[0]
  bool failed_ = false;
};

inline bool ByteBuffer::Flush() {
  if (!sink_) return true;  // the bytes have nowhere else to go
  if (size_ && !failed_) failed_ = !sink_->WriteAt(start_, View());
  start_ += size_;
  size_ = 0;
  return !failed_;
}

inline void ByteBuffer::MakeRoom(std::size_t n) {
  Flush();
  if (size_ + n > capacity_) Reserve(std::max(capacity_ * 2, size_ + n));
}

inline void ByteBuffer::Patch(std::size_t at, const std::uint8_t* bytes, std::size_t n) {
  if (at < start_) {  // some handed on already
    const std::size_t out = std::min(n, start_ - at);
    if (!failed_) failed_ = !sink_->WriteAt(at, std::span<const std::uint8_t>(bytes, out));
    at += out;
    bytes += out;
    n -= out;
  }
  if (n) std::memcpy(data_.get() + (at - start_), bytes, n);
}

inline void ByteBuffer::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
  if (size_) std::memcpy(bigger.get(), data_.get(), size_);
  data_ = std::move(bigger);
  capacity_ = capacity;
}

}  // namespace xls
