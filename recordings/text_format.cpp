#include "recordings/text_format.h"

namespace recordings {

void AppendPadded(std::string& out, unsigned value, int width) {
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int pad = width - n; pad > 0; --pad) out += '0';
  while (n > 0) out += digits[--n];
}

void AppendSampleTime(std::string& out, const SampleRecord& s, char separator) {
  out += '2';
  AppendPadded(out, s.year, 3);
  out += '/';
  AppendPadded(out, s.month, 2);
  out += '/';
  AppendPadded(out, s.day, 2);
  out += separator;
  AppendPadded(out, s.hour, 2);
  out += ':';
  AppendPadded(out, s.minute, 2);
  out += ':';
  AppendPadded(out, s.second, 2);
}

}  // namespace recordings
