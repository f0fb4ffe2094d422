/*
 * Passes typed keys on to the platform's settings functions, with the default and read limit taken
 * from the key, and reports a save that failed.
 */
#include "recordings/settings.h"

#include <filesystem>

#include "platform/messages.h"
#include "platform/profile.h"
#include "recordings/file_io.h"

namespace recordings::settings {

int Read(const IntKey& key) { return platform::ReadSetting(key.key, key.defaultValue); }

bool Write(const IntKey& key, int value) { return platform::WriteSetting(key.key, value); }

std::string Read(const TextKey& key) {
  // The buffer holds the characters and the terminating zero.
  return platform::ReadSettingString(key.key, key.defaultValue, key.maxChars + 1);
}

bool Write(const TextKey& key, const std::string& value) {
  return platform::WriteSettingString(key.key, value);
}

void ShowNotSaved() {
  // Taken first, because the path calls below may change errno.
  const std::string reason = LastSystemError();
  std::error_code ec;
  const auto file = std::filesystem::absolute(platform::kSettingsFile, ec).lexically_normal();
  // When no absolute path can be formed, the plain settings file name is shown.
  ShowFileError(ec ? std::string(platform::kSettingsFile) : file.string(),
                "the settings could not be saved (" + reason + ")");
}

}  // namespace recordings::settings
