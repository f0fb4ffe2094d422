// Settings in an ini file, read and written the way the Windows private-profile
// functions do it, because users carry their settings files between the two.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The settings file of the main program: relative to the current directory,
// exactly as written, so every working folder has settings of its own.
inline constexpr const char* kSettingsFile = ".//Pulvane-KR-KRZ.ini";
inline constexpr const char* kSettingsSection = "setup";

// Only a regular file is a settings file: anything else of that name (a
// folder, a FIFO, a device) reads as missing and is never opened to wait.

// Integer read: leading blanks skipped, an optional sign, the leading digits.
// The default comes back when the file, the section or the key is missing or
// the file cannot be read, or when the value holds no digits.
int GetProfileInt(const std::string& file, const std::string& section, const std::string& key,
                  int defaultValue);

// String read, cut to a caller's buffer of `bufferSize` characters including
// the terminating zero (so at most bufferSize - 1 characters come back).
std::string GetProfileString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& defaultValue,
                             std::size_t bufferSize);

// Write: creates the file, the section and the key as needed, keeps every other
// line and comment, and ends every line with CR LF. Section and key names match
// without regard to case. Returns false, with errno saying why, when the file
// cannot be written: its folder refuses a new file, or a file is there that
// cannot be read, is marked read-only (no write bit left, which holds for
// root too) or is no regular file. The old file then stays as it was.
bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value);

// The settings of section "setup" in the settings file; nothing is cached.
int ReadSetting(const char* key, int defaultValue);
std::string ReadSettingString(const char* key, const std::string& defaultValue,
                              std::size_t bufferSize);
bool WriteSetting(const char* key, int value);
bool WriteSettingString(const char* key, const std::string& value);

}  // namespace platform
