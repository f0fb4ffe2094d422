// What the view tests share: an empty model in a folder of its own (the
// settings file lives there) and recordings of a chosen length.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "recordings/model.h"
#include "tests/recordings/recording_env.h"
#include "views/paging.h"
#include "views/recording_canvas.h"

namespace views {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const PageInfo& p, std::ostream* os) { *os << "page " << p.page << " of " << p.pages; }
}  // namespace views

namespace viewtest {

// The first DrawText of `s` whose box starts at column `left`.
inline std::optional<views::DrawCall> TextAt(const views::RecordingCanvas& canvas,
                                             const std::string& s, int left) {
  for (const auto& c : canvas.CallsOf(views::DrawOp::DrawText))
    if (c.text == s && c.rect.left == left) return c;
  return std::nullopt;
}

// Sample i of a made-up recording: one a second from 2012/05/03 00:00:00,
// SpO2 and pulse varying so that neighbours differ.
inline recordings::SampleRecord Sample(int i) {
  recordings::SampleRecord s{};
  s.id = 1;
  s.year = 12;
  s.month = 5;
  s.day = 3;
  s.hour = static_cast<std::uint8_t>(i / 3600 % 24);
  s.minute = static_cast<std::uint8_t>(i / 60 % 60);
  s.second = static_cast<std::uint8_t>(i % 60);
  s.spo2 = static_cast<std::uint8_t>(85 + i % 13);
  s.pulse = static_cast<std::uint8_t>(50 + i % 97);
  return s;
}

// A patient name beyond ASCII: as the patient file holds it (Windows-1252)
// and as the canvas must be given it (UTF-8).
inline constexpr char kName1252[] = "Zo\xEB Lind";
inline constexpr char kNameUtf8[] = "Zo\xC3\xAB Lind";
inline void SetNameAsTheFileHoldsIt() {
  std::memcpy(recordings::g_patient.name, kName1252, sizeof kName1252);
}

inline void MakeRecording(int count) {
  recordings::g_sampleCount = count;
  for (int i = 0; i < count; ++i) recordings::g_samples[i] = Sample(i);
}

// "hh:mm:ss" of sample i of MakeRecording.
inline std::string TimeOf(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", i / 3600 % 24, i / 60 % 60, i % 60);
  return buf;
}

class ViewTest : public ::testing::Test {
 protected:
  testsupport::RecordingEnv env_;
  views::RecordingCanvas canvas_;
};

}  // namespace viewtest
