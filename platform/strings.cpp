/*
 * Looks texts up by number, first in the loaded bundle and then in the program's own table, so a
 * bundle may replace just some of them. The parser turns a bundle's text into the map that the
 * table takes.
 */
#include "platform/strings.h"

#include <cstdlib>
#include <sstream>

#include "res/strings.h"

namespace platform {

const std::map<int, std::string>& StringTable::Own() { return res::OwnStrings(); }

std::optional<std::string> StringTable::Find(int id) const {
  if (auto it = bundle_.find(id); it != bundle_.end()) return it->second;
  const auto& own = Own();
  if (auto it = own.find(id); it != own.end()) return it->second;
  return std::nullopt;
}

StringTable& AppStrings() {
  static StringTable table;
  return table;
}

std::map<int, std::string> ParseStringFile(const std::string& text) {
  std::map<int, std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    char* end = nullptr;
    const long id = std::strtol(line.c_str(), &end, 10);
    // The number must end exactly at the tab, so "12x" before the tab skips the line.
    if (end != line.c_str() + tab || id < 0 || id > 65535) continue;
    std::string value;
    for (std::size_t i = tab + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        const char c = line[++i];
        // Any other escaped character stands for itself, which is how a doubled backslash gives
        // one; a single backslash ending the line is kept.
        value += c == 'n' ? '\n' : c == 't' ? '\t' : c;
      } else {
        value += line[i];
      }
    }
    // A later line with the same ID replaces the earlier one.
    out[static_cast<int>(id)] = std::move(value);
  }
  return out;
}

}  // namespace platform
