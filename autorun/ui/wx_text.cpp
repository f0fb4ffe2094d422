/*
 * Both conversions pass explicit lengths, so a null character inside the text does not cut it
 * short.
 */
#include "autorun/ui/wx_text.h"

namespace autorun {

wxString ToWx(const std::string& utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

std::string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

}  // namespace autorun
