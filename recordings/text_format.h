// Number formatting for the text files, fast enough for 518,400 lines.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

// `value` (not negative) in decimal, zero-padded to at least `width` digits:
// printf's "%0*d".
void AppendPadded(std::string& out, unsigned value, int width);

// The time stamp of a sample as printf's "2%03d/%02d/%02d<sep>%02d:%02d:%02d"
// over its year, month, day, hour, minute and second: year byte 9 gives 2009.
void AppendSampleTime(std::string& out, const SampleRecord& sample, char separator);

}  // namespace recordings
