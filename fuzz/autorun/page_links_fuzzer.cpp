// The links a page of the disc hands to the start menu, on any text: macro
// commands behind link decoding, and the addresses the page clicks, opens
// in a new window or fails to load. Nothing is started here; whatever the
// menu would start must at least name a program.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "autorun/core/macro_links.h"
#include "autorun/core/page_links.h"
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

  NoLauncher launcher;
  const autorun::DesktopOpener desktop(launcher, "/usr/bin/xdg-open");
  autorun::FolderTokens tokens;
  tokens.cdrompath = "/nonexistent-disc";
  autorun::MacroLinks links(launcher, desktop, tokens, "/usr/bin/settings");
  (void)links.Carry(text);

  (void)autorun::HasBlockedPort(text);
  // Only a "file:" address has a local path.
  if (autorun::FileUrlPath(text) && autorun::SchemeOf(text) != "file") __builtin_trap();
  autorun::PageLinks page("/nonexistent-disc", links, desktop);
  page.Committed("file:///nonexistent-disc/pages/menu.html");
  page.Clicked(std::string(text), std::string(text));
  (void)page.Followed(text);
  (void)page.NewWindow(text, size % 2 == 0);  // with a user behind it or without
  (void)page.Opened(text, text);
  (void)page.MainFrameFailed(text, false);
  (void)page.CannotShow(text);
  return 0;
}
