// What the start menu needs from WebKit beyond wxWebView's events:
//  - new windows asked for by window.open or a link with a target:
//    wxWebView answers WebKit's "create" signal with the same view, which
//    makes WebKit abort; here no view is made and the address goes to the
//    menu instead, also when a script asked with no user action behind it
//    (WebKit's pop-up blocker would drop that before the menu could judge
//    it: a link the page's script clicks then did nothing, though the same
//    link clicked by the user is carried out);
//  - failed loads of the main frame, without WebKit's own error text (which
//    names local paths);
//  - documents of the main frame that the browser cannot show (a .zip);
//  - the links the main frame's page clicks and the window.open calls it
//    makes, as the page writes them: a script in a world of its own, which
//    the page and its frames cannot reach, reports them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class wxWebView;

namespace autorun {

struct BrowserCallbacks {
  // kind: "click" (a link was clicked), "followed" (the clicked link is
  // followed) or "open" (window.open); written: the address as the page
  // writes it; url: as the browser resolves it.
  std::function<void(const std::string& kind, const std::string& written, const std::string& url)>
      pageMessage;
  // Called while WebKit waits for the answer: load nothing from here.
  // userGesture: a user's action asked for it, not a script on its own.
  std::function<void(const std::string& url, bool userGesture)> newWindow;
  std::function<void(const std::string& url, bool cancelled)> mainFrameFailed;
  // True when the document was taken care of; the browser then drops it.
  std::function<bool(const std::string& url)> cannotShow;
};

class BrowserHooks {
 public:
  BrowserHooks(wxWebView& view, BrowserCallbacks callbacks);
  ~BrowserHooks();
  BrowserHooks(const BrowserHooks&) = delete;
  BrowserHooks& operator=(const BrowserHooks&) = delete;

  const BrowserCallbacks& callbacks() const { return callbacks_; }

 private:
  void* view_;     // the WebKitWebView
  void* content_;  // its WebKitUserContentManager
  std::vector<unsigned long> viewHandlers_;
  unsigned long messageHandler_ = 0;
  BrowserCallbacks callbacks_;
};

}  // namespace autorun
