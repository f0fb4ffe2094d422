// The string table of the main program: its own texts, and the texts of the
// optional resource bundle once one is loaded.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

class StringTable {
 public:
  // The texts shipped inside the program.
  static const std::map<int, std::string>& Own();

  // Texts of a loaded resource bundle; from now on they are taken first.
  void SetBundle(std::map<int, std::string> texts) { bundle_ = std::move(texts); }
  void ClearBundle() { bundle_.clear(); }

  std::optional<std::string> Find(int id) const;
  // The text, or an empty string for an ID the table does not hold.
  std::string Get(int id) const { return Find(id).value_or(std::string()); }

 private:
  std::map<int, std::string> bundle_;
};

// The table every part of the program loads its texts from (the role of the
// module's resource handle: one per process).
StringTable& AppStrings();

// Parses a bundle's string file: one "ID<TAB>text" line each, with \n, \t and
// \\ escapes; malformed lines are skipped.
std::map<int, std::string> ParseStringFile(const std::string& text);

}  // namespace platform
