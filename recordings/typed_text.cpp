/*
 * Accepts typed text when the list of its characters missing from Windows-1252 is empty, and
 * otherwise shows that list in a message before refusing.
 */
#include "recordings/typed_text.h"

#include "platform/cp1252.h"
#include "platform/messages.h"

namespace recordings {

bool AcceptTypedText(const std::string& utf8, const std::string& field) {
  const std::string refused = platform::CharactersNotIn1252(utf8);
  if (refused.empty()) return true;
  platform::MessageBoxText("The " + field + " cannot hold these characters: " + refused +
                           "\nPlease type it with other characters.");
  return false;
}

}  // namespace recordings
