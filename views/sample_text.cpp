/*
 * Turns sample fields and string IDs into the text that the views draw; the three stamp functions
 * differ in format and fields alone and share one formatting helper.
 */
#include "views/sample_text.h"

#include <cstdio>

#include "platform/strings.h"
#include "res/ids.h"

namespace views {

namespace {
// Even three ints of 11 characters each fit with literals and terminator: 33 + 4 + 1 = 38 of 48
// bytes.
std::string Three(const char* format, int a, int b, int c) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}
}  // namespace

std::string LongDate(const recordings::SampleRecord& s) {
  return Three("20%02d/%02d/%02d", s.year, s.month, s.day);
}

std::string ShortDate(const recordings::SampleRecord& s) {
  return Three("%02d/%02d/%02d", s.year, s.month, s.day);
}

std::string TimeOfDay(const recordings::SampleRecord& s) {
  return Three("%02d:%02d:%02d", s.hour, s.minute, s.second);
}

std::string PatientName(const recordings::PatientRecord& p) { return p.Name(); }

std::string GenderText(const recordings::PatientRecord& p) {
  return Text(p.gender != 0 ? res::str::kFemale : res::str::kMale);
}

std::string Text(int id) { return platform::AppStrings().Get(id); }

}  // namespace views
