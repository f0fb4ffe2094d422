// The settings file on any bytes: the first byte picks a key of section
// "setup" (low four bits) and a value to write to it (high four bits), the
// rest is the file. A read is cut to the caller's buffer, a write reads back
// as written, leaves every other key as it read before, and writing the same
// again changes no byte.
#include <strings.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/profile.h"
#include "recordings/settings.h"

namespace {

namespace settings = recordings::settings;

// The keys of the program's settings, and one in another spelling.
constexpr const char* kKeys[] = {settings::kSaturationsHigh.key,
                                 settings::kSaturationsLow.key,
                                 settings::kPrHigh.key,
                                 settings::kPrLow.key,
                                 settings::kDesaturationsEvent.key,
                                 settings::kPulseEvent.key,
                                 settings::kUnitSetup.key,
                                 settings::kDefaultCom.key,
                                 settings::kPort.key,
                                 "prlow"};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// Values the dialogs and the capture write, and a few that look like more
// than a value. None has blanks at either end or quotes around it, which a
// read takes off.
constexpr const char* kValues[] = {"0",  "65",  "-1",      "2147483647", "-2147483648", "ttyUSB0",
                                   "",   "a=b", "[setup]", ";x",         "x y",         "\xC3\xA9",
                                   "'a", "\"",  "COM3",    "100"};

constexpr const char* kSection = platform::kSettingsSection;
constexpr const char* kOther = "other";
constexpr const char* kMissing = "\x01missing";

std::string ReadString(const std::string& file, const char* section, const char* key) {
  return platform::GetProfileString(file, section, key, kMissing, 1 << 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const fuzzing::ScratchFolder folder;
  const std::string file = folder.Hold(
      "settings.ini", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const std::size_t chosen = (data[0] & 0x0F) % kKeyCount;
  const char* key = kKeys[chosen];
  const std::string value = kValues[data[0] >> 4];

  std::string before[kKeyCount];
  for (std::size_t k = 0; k < kKeyCount; ++k) before[k] = ReadString(file, kSection, kKeys[k]);
  const std::string otherBefore = ReadString(file, kOther, key);

  for (const std::size_t buffer : {0, 1, 2, 8}) {
    const std::string cut = platform::GetProfileString(file, kSection, key, kMissing, buffer);
    if (cut != before[chosen].substr(0, buffer == 0 ? 0 : buffer - 1)) __builtin_trap();
  }

  if (!platform::WriteProfileString(file, kSection, key, value)) __builtin_trap();
  const std::string written = fuzzing::ScratchFolder::Read(file);
  if (ReadString(file, kSection, key) != value) __builtin_trap();
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    // Key names match without regard to case.
    const std::string expected = ::strcasecmp(kKeys[k], key) == 0 ? value : before[k];
    if (ReadString(file, kSection, kKeys[k]) != expected) __builtin_trap();
  }
  if (ReadString(file, kOther, key) != otherBefore) __builtin_trap();

  // A number written reads back as that number.
  if (!value.empty() && value.find_first_not_of("-0123456789") == std::string::npos &&
      platform::GetProfileInt(file, kSection, key, 7) != std::stoi(value))
    __builtin_trap();

  if (!platform::WriteProfileString(file, kSection, key, value)) __builtin_trap();
  if (fuzzing::ScratchFolder::Read(file) != written) __builtin_trap();
  return 0;
}
