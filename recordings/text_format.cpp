/*
 * Writes numbers straight into the caller's buffer without a terminating zero, each call returning
 * where the next one continues.
 */
#include "recordings/text_format.h"

namespace recordings {

char* PutPaddedLong(char* out, unsigned value, int width) {
  char digits[10];
  int n = 0;
  // Digits come out lowest first, so they are buffered and copied back reversed; testing at the
  // end gives 0 its one digit.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  // Value 7 at width 3 gets two zeros; 1234 gets none.
  for (int pad = width - n; pad > 0; --pad) *out++ = '0';
  while (n > 0) *out++ = digits[--n];
  return out;
}

char* PutSampleTime(char* out, const SampleRecord& s, char separator) {
  *out++ = '2';
  out = PutPadded(out, s.year, 3);
  *out++ = '/';
  out = PutPadded(out, s.month, 2);
  *out++ = '/';
  out = PutPadded(out, s.day, 2);
  *out++ = separator;
  out = PutPadded(out, s.hour, 2);
  *out++ = ':';
  out = PutPadded(out, s.minute, 2);
  *out++ = ':';
  return PutPadded(out, s.second, 2);
}

}  // namespace recordings
