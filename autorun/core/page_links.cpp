/*
 * Decides what happens to links, new windows and failed loads that the browser reports. The
 * browser side first reports the committed document and each click; later events are matched
 * against these two records. Macro and mail links are acted on only while the committed document
 * lies in the disc's folder, and the returned PageAction tells the caller what to do with its
 * window.
 */
#include "autorun/core/page_links.h"

#include "autorun/core/web_address.h"

namespace autorun {

namespace {

// Addresses the browser cannot follow but the menu or the desktop can.
bool IsExternal(std::string_view url) {
  const std::string scheme = SchemeOf(url);
  return scheme == "macro" || scheme == "mailto";
}

}  // namespace

PageLinks::PageLinks(std::string rootDir, MacroLinks& macros, const DesktopOpener& desktop)
    : rootDir_(std::move(rootDir)), macros_(macros), desktop_(desktop) {}

void PageLinks::Committed(std::string url) { committed_ = std::move(url); }

void PageLinks::Clicked(std::string written, std::string url) {
  lastClick_.emplace(std::move(written), std::move(url));
}

PageAction PageLinks::Followed(std::string_view url) const {
  return HasBlockedPort(url) ? PageAction::ErrorPage : PageAction::Nothing;
}

PageAction PageLinks::MainFrameFailed(std::string_view url, bool cancelled) {
  // A cancelled load leaves the remembered click and the handed-over address untouched for a later
  // event.
  if (cancelled) return PageAction::Nothing;
  // A document that CannotShow gave to the desktop can still be reported as a failed load. That
  // one report is swallowed, so no error page replaces the page on show. The test for empty keeps
  // an empty url from matching when nothing was handed over.
  if (!handedOver_.empty() && url == handedOver_) {
    handedOver_.clear();
    return PageAction::Nothing;
  }
  // The click is used up even when the address turns out to be an ordinary one.
  const std::optional<std::string> written = TakeClick(url);
  if (IsExternal(url)) return External(written ? *written : url, url);
  return PageAction::ErrorPage;
}

bool PageLinks::CannotShow(std::string_view url) {
  const std::optional<std::string> path = FileUrlPath(url);
  if (!path || !FromDisc()) return false;
  desktop_.Open(*path);
  handedOver_ = std::string(url);
  return true;
}

PageAction PageLinks::NewWindow(std::string_view url, bool userGesture) {
  // Only a click in the main frame's page tells which frame asked.
  const std::optional<std::string> written = TakeClick(url);
  if (!written && !userGesture) return PageAction::Nothing;
  // Without a matching click the asking frame is unknown, so the request counts as not from the
  // main frame, and Open answers a macro or mail link with the error page.
  return Open(written ? *written : url, url, written.has_value());
}

PageAction PageLinks::Opened(std::string_view written, std::string_view url) {
  return Open(written, url, true);
}

bool PageLinks::FromDisc() const {
  // The document on show is judged, not the address being requested.
  const std::optional<std::string> path = FileUrlPath(committed_);
  return path && IsInsideFolder(*path, rootDir_);
}

std::optional<std::string> PageLinks::TakeClick(std::string_view url) {
  // A click that led elsewhere stays stored; a matching one is removed, so it vouches for one
  // request only.
  if (!lastClick_ || lastClick_->second != url) return std::nullopt;
  std::string written = std::move(lastClick_->first);
  lastClick_.reset();
  return written;
}

// A new window is the menu's own window: what the page may load there, it
// loads there.
PageAction PageLinks::Open(std::string_view written, std::string_view url, bool fromMainFrame) {
  if (IsExternal(url)) return fromMainFrame ? External(written, url) : PageAction::ErrorPage;
  const std::string scheme = SchemeOf(url);
  if (scheme == "http" || scheme == "https" || url == "about:blank") return PageAction::Load;
  // A page from elsewhere cannot bring a local file into the window; its request is dropped.
  if (scheme == "file" && FromDisc()) return PageAction::Load;
  return PageAction::Nothing;
}

PageAction PageLinks::External(std::string_view written, std::string_view url) {
  if (!FromDisc()) return PageAction::ErrorPage;
  if (SchemeOf(url) == "mailto") {
    desktop_.Open(std::string(url));
    return PageAction::Nothing;
  }
  switch (macros_.Carry(written)) {
    // Possible although url has the macro scheme, since Carry gets the written form and compares
    // the scheme in lower case.
    case MacroOutcome::NotMacro: return PageAction::ErrorPage;
    case MacroOutcome::Close: return PageAction::Close;
    case MacroOutcome::Carried: break;
  }
  return PageAction::Nothing;
}

}  // namespace autorun
