#include "device/capture_settings.h"

#include "platform/profile.h"

namespace device {

std::string ReadDefaultCom() {
  return platform::GetProfileString(platform::kSettingsFile, platform::kSettingsSection,
                                    kDefaultComKey, "", kDefaultComBufferSize);
}

void WriteDefaultCom(const std::string& portName) {
  platform::WriteProfileString(platform::kSettingsFile, platform::kSettingsSection,
                               kDefaultComKey, portName);
}

void WritePortChoice(const std::string& portName) {
  platform::WriteProfileString(platform::kSettingsFile, platform::kSettingsSection, kPortKey,
                               portName);
}

}  // namespace device
