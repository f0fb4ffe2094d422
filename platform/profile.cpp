#include "platform/profile.h"

#include <cctype>
#include <cerrno>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/replace_file.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

// Returns a view into the caller's text, so that text must stay alive while the result is in use.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The settings file's lines. Only a regular file is read, and its open
// never waits (a FIFO or a device of that name would block the window on
// every key); nullopt with the reason in `error` otherwise: ENOENT when there
// is no file, another number when something is there that cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& file, int& error) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    error = errno;
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return std::nullopt;
  }
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  // Checked again on the open file: the name may have changed hands since.
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = fd ? EINVAL : errno;
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

// True when the existing regular file `file` may be written: the user may
// write it and it is not marked read-only. Root may write any file, but a
// file whose owner took every write bit away is kept as it is for root too.
bool MayWrite(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    errno = EACCES;
    return false;
  }
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Blanks inside the brackets and text behind them are dropped: "[ setup ] x" names the section
  // "setup", and "[]" gives an empty name rather than nullopt.
  return Trim(line.substr(1, close - 1));
}

// For a "key=value" line: the key, and the value behind the first "=".
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  // A line that starts with ";" is a comment even when it holds "=", so a commented-out entry is
  // neither read nor overwritten.
  return !key.empty() && key.front() != ';';
}

std::optional<std::string> Lookup(const std::string& file, const std::string& section,
                                  const std::string& key) {
  int error = 0;
  const auto lines = ReadLines(file, error);
  if (!lines) return std::nullopt;
  bool inSection = false;
  for (const auto& line : *lines) {
    if (const auto name = SectionOf(line)) {
      inSection = EqualNoCase(*name, section);
      continue;
    }
    std::string_view k, v;
    if (inSection && SplitEntry(line, k, v) && EqualNoCase(k, key)) {
      // A value in matching quotes is given without them, as Windows does.
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
      return std::string(v);
    }
  }
  return std::nullopt;
}

}  // namespace

int GetProfileInt(const std::string& file, const std::string& section, const std::string& key,
                  int defaultValue) {
  const auto value = Lookup(file, section, key);
  if (!value) return defaultValue;
  std::string_view s = *value;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !std::isdigit(static_cast<unsigned char>(s.front()))) return defaultValue;
  // Accumulate in unsigned arithmetic: an overlong number wraps as the
  // 32-bit original does instead of overflowing.
  unsigned int n = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10u + static_cast<unsigned int>(c - '0');
  }
  if (negative) n = 0u - n;
  return static_cast<int>(n);
}

std::string GetProfileString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& defaultValue,
                             std::size_t bufferSize) {
  std::string value = Lookup(file, section, key).value_or(defaultValue);
  // A size of 0 is handled apart, since 0 - 1 would wrap to a huge room. The cut applies to the
  // default value too: with a size of 4, "setup" comes back as "set".
  const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
  if (value.size() > room) value.resize(room);
  return value;
}

bool WriteProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  // Only a file that is not there starts empty: one that cannot be read or
  // written is left as it is, so no write ever loses the other keys.
  int error = 0;
  std::vector<std::string> lines;
  if (auto read = ReadLines(file, error)) {
    if (!MayWrite(file)) return false;
    lines = std::move(*read);
  } else if (error != ENOENT) {
    errno = error;
    return false;
  }
  const std::string entry = key + "=" + value;

  // Find the section, then the key inside it, or where the key goes: behind
  // the section's last entry, ahead of any blank lines that end it.
  std::optional<std::size_t> sectionLine;
  std::size_t insertAt = lines.size();
  bool replaced = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionOf(lines[i])) {
      if (sectionLine) break;
      if (EqualNoCase(*name, section)) {
        sectionLine = i;
        insertAt = i + 1;
      }
      continue;
    }
    if (!sectionLine) continue;
    std::string_view k, v;
    if (SplitEntry(lines[i], k, v) && EqualNoCase(k, key)) {
      lines[i] = entry;
      replaced = true;
      break;
    }
    if (!Trim(lines[i]).empty()) insertAt = i + 1;
  }
  if (!replaced) {
    if (sectionLine) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    } else {
      lines.push_back("[" + section + "]");
      lines.push_back(entry);
    }
  }

  std::ostringstream out;
  for (const auto& line : lines) out << line << "\r\n";
  const std::string text = out.str();

  // A full disc or a crash never leaves a half-written settings file behind.
  return ReplaceFile(file, [&text](int fd) { return WriteAllAt(fd, text, 0); }) ==
         ReplaceResult::Done;
}

int ReadSetting(const char* key, int defaultValue) {
  return GetProfileInt(kSettingsFile, kSettingsSection, key, defaultValue);
}

std::string ReadSettingString(const char* key, const std::string& defaultValue,
                              std::size_t bufferSize) {
  return GetProfileString(kSettingsFile, kSettingsSection, key, defaultValue, bufferSize);
}

bool WriteSetting(const char* key, int value) {
  return WriteProfileString(kSettingsFile, kSettingsSection, key, std::to_string(value));
}

bool WriteSettingString(const char* key, const std::string& value) {
  return WriteProfileString(kSettingsFile, kSettingsSection, key, value);
}

}  // namespace platform
