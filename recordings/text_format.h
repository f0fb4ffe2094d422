// Number formatting for the text files, fast enough for 518,400 lines.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

// Room for any line PutSampleTime and two more numbers make.
inline constexpr std::size_t kLineBufferSize = 64;

// `value` in decimal, zero-padded to at least `width` digits (printf's
// "%0*u"), at `out`; returns the end of what was written (at most 10 bytes).
char* PutPadded(char* out, unsigned value, int width);

// The time stamp of a sample as printf's "2%03d/%02d/%02d<sep>%02d:%02d:%02d"
// over its year, month, day, hour, minute and second (year byte 9 gives
// 2009); returns the end of what was written (at most 25 bytes).
char* PutSampleTime(char* out, const SampleRecord& sample, char separator);

}  // namespace recordings
