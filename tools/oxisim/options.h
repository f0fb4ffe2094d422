// The simulator's command line, turned into a device configuration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/oxisim/config.h"
#include "tools/oxisim/night.h"

namespace oxisim {

struct Options {
  bool help = false;
  bool pty = false;
  std::optional<std::uint16_t> tcp;
  std::vector<std::pair<std::uint8_t, std::size_t>> ids;  // ID and seconds of samples
  std::uint64_t seed = 1;
  DateTime start;
  std::string file;
  std::optional<std::uint8_t> fileId;
  Config config;  // model, baud, counts, pacing and faults; samples come from Build
};

// Fills options from argv; false with a message in error on a bad flag.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
// The configuration with its samples: a night per --ids entry, then the file.
bool BuildConfig(const Options& options, Config& config, std::string& error);
std::string UsageText();

// Pieces of the command line, usable on their own.
std::optional<std::size_t> ParseDuration(const std::string& text);  // "8h", "30m", "90s", "90"
std::optional<DateTime> ParseDateTime(const std::string& text);     // 2026-12-20T22:30:00
std::optional<std::uint8_t> ParseCommand(const std::string& text);  // "info" or "FD" or "0xFD"

}  // namespace oxisim
