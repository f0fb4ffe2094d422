// Made-up recordings for the tests and the benchmarks: samples of one ID at
// one a second from a start, SpO2 and pulse following simple traces with
// optional episodes (a desaturation, a rise of the pulse), and the patient
// record that goes with them.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "recordings/model.h"

namespace testsupport {

// A date and time as the sample's fields hold it, with the full year.
struct Moment {
  int year = 2012;
  int month = 5;
  int day = 3;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A value that moves by `step` a sample from `base` over `span` samples and
// starts again: neighbours differ, and the values stay within a range.
struct Sawtooth {
  int base = 0;
  int span = 1;
  int step = 1;

  int At(int i) const { return base + step * (i % span); }
};

// A trace with, every `every` samples, an episode of `length` samples that
// follows `during` instead.
struct Trace {
  Sawtooth usual;
  int every = 0;  // 0: no episodes
  int length = 0;
  Sawtooth during{};

  int At(int i) const { return every > 0 && i % every < length ? during.At(i) : usual.At(i); }
};

// How the sample's date and time go from one sample to the next.
enum class Timing {
  kOneASecond,    // the calendar's seconds from the start on
  kFieldsInTurn,  // each field runs through its range on its own, so dates
                  // and times need and lack padding in turn
};

// One sample with its fields exactly as given, even a time no clock shows
// (a second of 60 stays 60).
inline recordings::SampleRecord SampleAt(int id, const Moment& at, int spo2, int pulse) {
  recordings::SampleRecord s{};
  s.id = static_cast<std::uint8_t>(id);
  s.year = static_cast<std::uint8_t>(at.year - 2000);
  s.month = static_cast<std::uint8_t>(at.month);
  s.day = static_cast<std::uint8_t>(at.day);
  s.hour = static_cast<std::uint8_t>(at.hour);
  s.minute = static_cast<std::uint8_t>(at.minute);
  s.second = static_cast<std::uint8_t>(at.second);
  s.spo2 = static_cast<std::uint8_t>(spo2);
  s.pulse = static_cast<std::uint8_t>(pulse);
  return s;
}

struct MadeUpRecording {
  int id = 1;
  Moment start{};
  Timing timing = Timing::kOneASecond;
  Trace spo2{{85, 13}};
  Trace pulse{{50, 97}};

  Moment TimeOf(int i) const {
    if (timing == Timing::kFieldsInTurn)
      return {2000 + i / 7 % 30, 1 + i % 12, 1 + i % 28, i % 24, i / 24 % 60, i % 60};
    using namespace std::chrono;
    const sys_seconds first = sys_days{year{start.year} / start.month / start.day} +
                              hours{start.hour} + minutes{start.minute} + seconds{start.second};
    const sys_seconds now = first + seconds{i};
    const sys_days day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
  }

  recordings::SampleRecord Sample(int i) const {
    return SampleAt(id, TimeOf(i), spo2.At(i), pulse.At(i));
  }

  std::vector<recordings::SampleRecord> Samples(int count) const {
    std::vector<recordings::SampleRecord> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(Sample(i));
    return out;
  }

  // Makes the first `count` samples the current recording.
  void MakeCurrent(int count) const {
    recordings::g_sampleCount = count;
    for (int i = 0; i < count; ++i) recordings::g_samples[i] = Sample(i);
  }
};

// Makes `samples` the current recording.
inline void MakeCurrent(std::span<const recordings::SampleRecord> samples) {
  recordings::g_sampleCount = static_cast<std::int32_t>(samples.size());
  std::copy(samples.begin(), samples.end(), recordings::g_samples);
}

// A patient record; female and metric unless told otherwise.
struct MadeUpPatient {
  int id = 1;
  const char* name = "";
  int gender = 1;
  int age = 40;
  float height = 160;
  float weight = 55;
  int unitFlag = 1;

  recordings::PatientRecord Record() const {
    recordings::PatientRecord p{};
    p.id = id;
    std::memcpy(p.name, name,
                std::min(std::strlen(name), sizeof p.name));  // unterminated when full
    p.gender = gender;
    p.age = age;
    p.height = height;
    p.weight = weight;
    p.unitFlag = unitFlag;
    return p;
  }
};

}  // namespace testsupport
