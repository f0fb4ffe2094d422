// The start menu's text (UTF-8 byte strings; the settings file is turned
// into UTF-8 as it is read) as wx text.
#pragma once

#include <string>

#include <wx/string.h>

namespace autorun {

wxString ToWx(const std::string& utf8);
std::string FromWx(const wxString& text);

}  // namespace autorun
