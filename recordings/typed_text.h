// Text a user types that the files must hold: they keep Windows-1252, so a
// character outside it would be saved as "?" without anyone noticing.
#pragma once

#include <string>

namespace recordings {

// True when every character of `utf8` fits Windows-1252. Otherwise shows a
// message naming `field` and the characters that do not fit, and is false:
// the dialog keeps its values so the user can change them.
bool AcceptTypedText(const std::string& utf8, const std::string& field);

}  // namespace recordings
