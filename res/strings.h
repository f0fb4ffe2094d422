// The main program's own string table, as data: the texts shipped inside the
// program, by their numeric IDs (res/ids.h names those the code uses).
#pragma once

#include <map>
#include <string>

namespace res {

const std::map<int, std::string>& OwnStrings();

}  // namespace res
