// Feeds arbitrary bytes to the start menu's readers of outside text: the
// settings file with every key the window reads, and link decoding with the
// macro command behind it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "autorun/core/inf_file.h"
#include "autorun/core/macro_links.h"
#include "autorun/core/page_links.h"
#include "autorun/core/start_settings.h"
#include "autorun/core/str_to_int.h"
#include "autorun/core/url_decode.h"
#include "autorun/core/web_address.h"

namespace {

class NoLauncher : public autorun::Launcher {
 public:
  void Start(const std::vector<std::string>& argv) override {
    if (argv.empty() || argv[0].empty()) __builtin_trap();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const autorun::AutorunInf inf(text);
  const autorun::StartSettings settings = autorun::ReadStartSettings(inf, "/nonexistent-disc");
  (void)settings;
  (void)autorun::TryStrToInt(text);

  const std::string decoded = autorun::UrlDecode(text);
  if (decoded.size() > size + 1) __builtin_trap();  // decoding never grows the text but for its byte 0

  NoLauncher launcher;
  const autorun::DesktopOpener desktop(launcher, "/usr/bin/xdg-open");
  autorun::FolderTokens tokens;
  tokens.cdrompath = "/nonexistent-disc";
  autorun::MacroLinks links(launcher, desktop, tokens, "/usr/bin/settings");
  (void)links.Carry(text);

  // The addresses a page hands over, on a page of the disc.
  (void)autorun::HasBlockedPort(text);
  (void)autorun::FileUrlPath(text);
  autorun::PageLinks page("/nonexistent-disc", links, desktop);
  page.Committed("file:///nonexistent-disc/pages/menu.html");
  page.Clicked(std::string(text), std::string(text));
  (void)page.NewWindow(text);
  (void)page.MainFrameFailed(text, false);
  (void)page.CannotShow(text);
  return 0;
}
