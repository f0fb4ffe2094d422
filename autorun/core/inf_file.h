// "autorun.inf" as the start menu reads it: a list of lines, each "name=value"
// line found by its name in any section, the first match winning.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autorun {

class AutorunInf {
 public:
  // Nothing when the file cannot be read.
  static std::optional<AutorunInf> Load(const std::string& path);

  // The file's bytes (see SettingsText); lines end at CR, LF or CR LF.
  // Every value is UTF-8.
  explicit AutorunInf(std::string_view bytes);

  // Everything behind the first "=" of the first line whose text before that
  // "=" equals key without regard to case (no blanks removed); "" when no
  // line matches.
  std::string Value(std::string_view key) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace autorun
