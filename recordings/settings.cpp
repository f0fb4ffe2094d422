#include "recordings/settings.h"

#include "platform/profile.h"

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

}  // namespace recordings::settings
