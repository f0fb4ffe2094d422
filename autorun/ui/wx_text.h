// Byte strings of the start menu as wx text. Discs written for the old menu
// carry Windows-1252 text, newer ones UTF-8.
#pragma once

#include <string>

#include <wx/string.h>

namespace autorun {

wxString ToWx(const std::string& bytes);
std::string FromWx(const wxString& text);

}  // namespace autorun
