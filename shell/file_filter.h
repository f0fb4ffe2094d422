// The file dialogs' filters ("text|pattern|text|pattern", patterns split by
// ';') as the toolkit takes them: its patterns match letter case exactly,
// while the program's users name files in either case (NIGHT.DAT is a saved
// recording as much as night.dat).
#pragma once

#include <string>

namespace app {

// The same filter with every letter of every pattern matched in either case
// ("*.dat" becomes "*.[dD][aA][tT]"); the texts the user reads stay as they
// are. Letters already inside brackets are left alone.
std::string CaseFreeFilter(const std::string& filter);

}  // namespace app
