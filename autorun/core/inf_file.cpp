/*
 * Reads the file in one piece, converts it to UTF-8 and splits it into lines once; Value then
 * scans those lines in file order. Section headers get no special treatment.
 */
#include "autorun/core/inf_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "autorun/core/settings_text.h"
#include "autorun/core/text_search.h"

namespace autorun {

std::optional<AutorunInf> AutorunInf::Load(const std::string& path) {
  std::error_code ec;
  // On Linux a folder can be opened for reading and fails only at the first read, so it is ruled
  // out beforehand.
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return AutorunInf(text);
}

AutorunInf::AutorunInf(std::string_view bytes) {
  const std::string decoded = SettingsText(bytes);
  const std::string_view text = decoded;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines_.emplace_back(text.substr(start));
      break;
    }
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one line end: in "a\r\nb" the CR is at 1, start moves to 2 and then past the
    // LF to 3. Other empty lines are kept and have no "=" to match.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

std::string AutorunInf::Value(std::string_view key) const {
  for (const std::string& line : lines_) {
    // Only the first "=" divides the line, so "open=a=b" yields "a=b" for "open".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (EqualsIgnoreCase(std::string_view(line).substr(0, equals), key))
      return line.substr(equals + 1);
  }
  return std::string();
}

}  // namespace autorun
