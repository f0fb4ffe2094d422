/*
 * Takes web addresses apart by plain text search, without a full URL parser. SchemeOf comes first
 * in both FileUrlPath and HasBlockedPort, which go on only for the schemes they handle.
 * FileUrlPath yields a decoded path of the kind IsInsideFolder compares, and IsInsideFolder itself
 * decodes nothing. Text that does not fit the expected form gives an empty result or false.
 */
#include "autorun/core/web_address.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "autorun/core/hex_digit.h"
#include "autorun/core/url_decode.h"

namespace autorun {

namespace {

constexpr std::string_view kFileScheme = "file://";

// Ports that browsers never connect to, whatever the page asks (the
// browser here refuses port 0 as well).
constexpr auto kBlockedPorts = std::to_array<int>(
    {0,    1,    7,    9,    11,   13,   15,   17,   19,   20,   21,   22,   23,   25,
     37,   42,   43,   53,   69,   77,   79,   87,   95,   101,  102,  103,  104,  109,
     110,  111,  113,  115,  117,  119,  123,  135,  137,  139,  143,  161,  179,  389,
     427,  465,  512,  513,  514,  515,  526,  530,  531,  532,  540,  548,  554,  556,
     563,  587,  601,  636,  989,  990,  993,  995,  1719, 1720, 1723, 2049, 3659, 4045,
     4190, 5060, 5061, 6000, 6566, 6665, 6666, 6667, 6668, 6669, 6679, 6697, 10080});
// HasBlockedPort uses a binary search, which needs ascending order; a port added in the wrong
// place stops the build.
static_assert(std::is_sorted(kBlockedPorts.begin(), kBlockedPorts.end()));

bool IsSchemeChar(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return letter;
  return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// "%41" is "A"; unlike UrlDecode, "+" stays and a broken escape stays as text.
std::string DecodeEscapes(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test comes first, so both digits can be read: "%4" at the end of the text is
    // copied as it is.
    if (text[i] == '%' && text.size() - i >= 3 && HexDigitValue(text[i + 1]) >= 0 &&
        HexDigitValue(text[i + 2]) >= 0) {
      result += HexPairToChar(text[i + 1], text[i + 2]);
      // Skips the two digits, so a decoded "%" is not decoded again: "%2541" becomes "%41", not
      // "A".
      i += 2;
    } else {
      result += text[i];
    }
  }
  return result;
}

// The port written in a network address, nothing when none is written.
std::optional<int> PortOf(std::string_view url) {
  const std::size_t slashes = url.find("://");
  if (slashes == std::string_view::npos) return std::nullopt;
  std::string_view authority = url.substr(slashes + 3);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  const std::size_t at = authority.rfind('@');
  // Drops a user name and password, whose colon could otherwise pass for the port's:
  // "me:pw@host:1" leaves "host:1".
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  const std::size_t colon = authority.rfind(':');
  const std::size_t bracket = authority.rfind(']');
  // The colons within an IPv6 address are not port separators: "[::1]" has no port, "[::1]:25" has
  // port 25.
  if (colon == std::string_view::npos || (bracket != std::string_view::npos && bracket > colon))
    return std::nullopt;
  const std::string_view digits = authority.substr(colon + 1);
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The digits must fill the rest: "80a", an empty port and a number too big for int all count as
  // no port.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return port;
}

}  // namespace

std::string SchemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::string();
  std::string scheme(url.substr(0, colon));
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (!IsSchemeChar(scheme[i], i == 0)) return std::string();
    if (scheme[i] >= 'A' && scheme[i] <= 'Z') scheme[i] = static_cast<char>(scheme[i] - 'A' + 'a');
  }
  return scheme;
}

std::optional<std::string> FileUrlPath(std::string_view url) {
  if (SchemeOf(url) != "file" || url.size() < kFileScheme.size() ||
      url.substr(4, 3) != kFileScheme.substr(4)) {
    return std::nullopt;
  }
  std::string_view rest = url.substr(kFileScheme.size());
  const std::size_t pathStart = rest.find('/');
  if (pathStart == std::string_view::npos) return std::nullopt;
  const std::string_view host = rest.substr(0, pathStart);
  if (!host.empty() && host != "localhost") return std::nullopt;
  rest.remove_prefix(pathStart);
  // The query and fragment are cut off before decoding, so that "%3F" or "%23" in a file name does
  // not end the path: "/a%23b.html#top" gives "/a#b.html".
  return DecodeEscapes(rest.substr(0, rest.find_first_of("?#")));
}

bool IsInsideFolder(std::string_view path, std::string_view folder) {
  // The slash keeps sibling folders apart: "/menu2/a" is not inside "/menu". For folder "" the
  // prefix is "/".
  const std::string prefix = std::string(folder) + "/";
  if (!path.starts_with(prefix)) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    // Moves past the slash. After the last segment start is size + 1, which ends the loop, so a
    // closing ".." has been checked too.
    start = end + 1;
  }
  return true;
}

bool HasBlockedPort(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https" && scheme != "ws" && scheme != "wss") return false;
  const auto port = PortOf(url);
  // An address without a written port is not blocked.
  return port && std::binary_search(kBlockedPorts.begin(), kBlockedPorts.end(), *port);
}

}  // namespace autorun
