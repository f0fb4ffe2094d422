// Number formatting for the text files, fast enough for 518,400 lines.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

// Room for any line PutSampleTime and two more numbers make.
inline constexpr std::size_t kLineBufferSize = 64;

// PutPadded for values of three digits and more, or wider padding.
char* PutPaddedLong(char* out, unsigned value, int width);

// `value` in decimal, zero-padded to at least `width` digits (printf's
// "%0*u"), at `out`; returns the end of what was written (at most 10 bytes).
// Inline: the exports call it millions of times, nearly always for a clock
// value or a percentage of one or two digits.
inline char* PutPadded(char* out, unsigned value, int width) {
  if (value >= 100 || width > 2) return PutPaddedLong(out, value, width);
  if (value >= 10 || width == 2) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
  }
  out[0] = static_cast<char>('0' + value);
  return out + 1;
}

// The time stamp of a sample as printf's "2%03d/%02d/%02d<sep>%02d:%02d:%02d"
// over its year, month, day, hour, minute and second (year byte 9 gives
// 2009); returns the end of what was written (at most 25 bytes).
char* PutSampleTime(char* out, const SampleRecord& sample, char separator);

}  // namespace recordings
