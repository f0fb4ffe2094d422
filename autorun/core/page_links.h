// What the start menu makes of the requests of its page that the browser
// does not carry out itself: "macro:" links, addresses and files for the
// desktop, new windows and failed navigations.
//
// Only the page the disc brings may start anything: macro links, addresses
// and files are carried out for the main frame of a page loaded from the
// disc's folder (or the menu's own error page), and refused like a failed
// navigation from anywhere else. A link is judged as the page writes it:
// the browser lower-cases the scheme of what it follows, so "MACRO:close"
// would otherwise pass for "macro:close".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "autorun/core/launcher.h"
#include "autorun/core/macro_links.h"

namespace autorun {

enum class PageAction {
  Nothing,    // carried out, or nothing to do: the page stays
  Load,       // load the address in the menu's own window
  ErrorPage,  // a failed navigation: the error page follows
  Close,      // "macro:close": the menu ends
};

class PageLinks {
 public:
  // rootDir: the disc's folder; the error page lies there too.
  PageLinks(std::string rootDir, MacroLinks& macros, const DesktopOpener& desktop);

  // The main frame now shows the document at url.
  void Committed(std::string url);

  // A link of the main frame's page was clicked: written is its address as
  // the page writes it, url as the browser follows it.
  void Clicked(std::string written, std::string url);

  // The clicked link is followed (no script stopped it).
  PageAction Followed(std::string_view url) const;

  // A navigation of the main frame failed; cancelled: another load replaced it.
  PageAction MainFrameFailed(std::string_view url, bool cancelled);

  // The main frame was to show a document the browser cannot show. True
  // when it went to the desktop instead; the browser then drops it.
  bool CannotShow(std::string_view url);

  // The page asked for a new window: a link with a target, or window.open
  // from some frame of the page. userGesture: a user's action asked for it.
  // A link the main frame's page clicked counts alike whether the user or
  // a script of that page clicked it; a request of some frame's script with
  // no user action behind it is dropped, as pop-up blockers do.
  PageAction NewWindow(std::string_view url, bool userGesture);

  // The main frame's own page called window.open with written.
  PageAction Opened(std::string_view written, std::string_view url);

 private:
  bool FromDisc() const;
  // The written address of the last click when it led to url.
  std::optional<std::string> TakeClick(std::string_view url);
  PageAction Open(std::string_view written, std::string_view url, bool fromMainFrame);
  PageAction External(std::string_view written, std::string_view url);

  const std::string rootDir_;
  MacroLinks& macros_;
  const DesktopOpener& desktop_;
  std::string committed_;
  std::optional<std::pair<std::string, std::string>> lastClick_;  // written, url
  std::string handedOver_;
};

}  // namespace autorun
