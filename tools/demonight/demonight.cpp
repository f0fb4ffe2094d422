// Writes a saved recording of a made-up night: eight hours of one sample a
// second for user ID 1, with a few desaturations and pulse-rate changes, the
// same every time. It is demonstration and test material, not measured data.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/replace_file.h"
#include "recordings/file_io.h"
#include "recordings/saved_file.h"

namespace {

using recordings::SampleRecord;

// A small fixed generator, so every run writes the same night.
class Noise {
 public:
  int Next(int span) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(span));
  }

 private:
  std::uint64_t state_ = 20100803;
};

std::vector<SampleRecord> Night() {
  constexpr int kSeconds = 8 * 3600;
  // Desaturations: start second, length, depth in percent.
  struct Dip {
    int start, length, depth;
  };
  const std::vector<Dip> dips = {{1800, 40, 6},  {5400, 25, 5},   {9100, 60, 9}, {12600, 15, 4},
                                 {16300, 35, 7}, {21000, 90, 11}, {25200, 20, 5}};
  Noise noise;
  std::vector<SampleRecord> samples(kSeconds);
  for (int t = 0; t < kSeconds; ++t) {
    int spo2 = 96 + (noise.Next(3) - 1);
    for (const Dip& d : dips) {
      if (t >= d.start && t < d.start + d.length) {
        const double phase = static_cast<double>(t - d.start) / d.length;
        spo2 = 96 - static_cast<int>(std::lround(d.depth * std::sin(phase * 3.14159265)));
      }
    }
    // The pulse slows for a quarter of a minute as each desaturation ends.
    int pulse = 62 + static_cast<int>(std::lround(2 * std::sin(t / 2400.0))) + (noise.Next(3) - 1);
    for (const Dip& d : dips)
      if (t >= d.start + d.length && t < d.start + d.length + 15) pulse -= 9;

    const int clock = 22 * 3600 + 30 * 60 + t;  // from 22:30 on 14 May 2009
    const int day = 14 + clock / 86400;
    SampleRecord& s = samples[static_cast<std::size_t>(t)];
    s = SampleRecord{};
    s.id = 1;
    s.year = 9;
    s.month = 5;
    s.day = static_cast<std::uint8_t>(day);
    s.hour = static_cast<std::uint8_t>((clock / 3600) % 24);
    s.minute = static_cast<std::uint8_t>((clock / 60) % 60);
    s.second = static_cast<std::uint8_t>(clock % 60);
    s.spo2 = static_cast<std::uint8_t>(spo2);
    s.pulse = static_cast<std::uint8_t>(pulse);
    s.SetDeviceValue(static_cast<std::uint16_t>(200 + noise.Next(100)));
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.dat\n", argv[0]);
    return 2;
  }
  const std::vector<SampleRecord> night = Night();
  const std::string bytes = recordings::EncodeSavedRecording(1, night, "Demo night");
  if (platform::ReplaceFile(argv[1], [&](int fd) { return platform::WriteAllAt(fd, bytes, 0); }) !=
      platform::ReplaceResult::Done) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("%s: %zu samples of user ID 1\n", argv[1], night.size());
  return 0;
}
