#include "autorun/ui/wx_text.h"

#include <wx/strconv.h>

namespace autorun {

wxString ToWx(const std::string& bytes) {
  const wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
  if (!utf8.empty() || bytes.empty()) return utf8;
  return wxString(bytes.data(), wxCSConv(wxFONTENCODING_CP1252), bytes.size());
}

std::string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

}  // namespace autorun
