/*
 * Connects WebKit's signals and two injected scripts to the callbacks of the menu. A window.open
 * call travels from the page's world as a document event to the menu's world, which posts it, like
 * link clicks, to the native message handler; OnScriptMessage then passes it to pageMessage. New
 * windows, failed loads and undisplayable documents arrive as signals on the view instead. Each C
 * callback gets the BrowserHooks object as its data pointer, so that object must stay at its
 * address until the destructor has disconnected them.
 */
#include "autorun/ui/browser_hooks.h"

#include <webkit2/webkit2.h>
#include <wx/webview.h>

namespace autorun {

namespace {

// The message handler and the menu's script must be registered under this same world name, or the
// script would not find the handler.
constexpr const char* kWorld = "autorun-menu";
// kMenuWorldScript spells this name out in its postMessage call, so the two have to change
// together.
constexpr const char* kHandler = "autorunPage";

// Runs in the page's own world, top frame only: window.open hands its
// address, as written, to the menu's world through the document.
constexpr const char* kPageWorldScript = R"js(
(() => {
  const ask = (url) => {
    document.dispatchEvent(new CustomEvent('autorun-open', {detail: url === undefined ? '' : String(url)}));
    return null;
  };
  window.open = ask;
})();
)js";

// Runs in the menu's world, top frame only.
constexpr const char* kMenuWorldScript = R"js(
(() => {
  const post = (kind, written, url) =>
      window.webkit.messageHandlers.autorunPage.postMessage({kind: kind, written: written, url: url});
  const resolve = (written) => {
    try { return new URL(written, document.baseURI).href; } catch (e) { return written; }
  };
  window.addEventListener('click', (event) => {
    const link = event.composedPath().find(
        (node) => (node instanceof HTMLAnchorElement || node instanceof HTMLAreaElement) && node.hasAttribute('href'));
    if (!link) return;
    const written = link.getAttribute('href');
    const url = link.href;
    post('click', written, url);
    setTimeout(() => { if (!event.defaultPrevented) post('followed', written, url); }, 0);
  }, true);
  document.addEventListener('autorun-open', (event) => {
    const written = typeof event.detail === 'string' ? event.detail : '';
    post('open', written, written === '' ? 'about:blank' : resolve(written));
  });
})();
)js";

// A property that is missing or not a string gives "". Both the value and the characters WebKit
// hands out belong to the caller, hence the two releases.
std::string PropertyText(JSCValue* object, const char* name) {
  JSCValue* value = jsc_value_object_get_property(object, name);
  std::string text;
  if (value && jsc_value_is_string(value)) {
    gchar* chars = jsc_value_to_string(value);
    text = chars;
    g_free(chars);
  }
  if (value) g_object_unref(value);
  return text;
}

void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  const auto& callbacks = static_cast<BrowserHooks*>(data)->callbacks();
  // Borrowed from result, so it is not released here.
  JSCValue* message = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_object(message)) return;
  // A link click can arrive twice: "click" is posted in the capture phase, before the link's own
  // handlers run, and "followed" from a zero timer afterwards, unless one of them prevented the
  // default action.
  callbacks.pageMessage(PropertyText(message, "kind"), PropertyText(message, "written"),
                        PropertyText(message, "url"));
}

// No view is made, so window.open returns null to the page.
WebKitWebView* OnCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
  const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  static_cast<BrowserHooks*>(data)->callbacks().newWindow(
      uri ? uri : "", webkit_navigation_action_is_user_gesture(action));
  return nullptr;
}

// Handled here, so WebKit's own error page never shows.
gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  // A cancelled load, for instance one replaced by another, is reported too; the flag lets the
  // receiver tell it from a real failure.
  const bool cancelled =
      g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  static_cast<BrowserHooks*>(data)->callbacks().mainFrameFailed(uri ? uri : "", cancelled);
  return TRUE;
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
  // Returning FALSE leaves the decision to WebKit's default handling. Navigation and new-window
  // decisions take that way, as the type of a document is known only once its response is there.
  if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  // Images, scripts and documents in frames pass untouched; only the top document can be handed to
  // the menu.
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response) ||
      webkit_response_policy_decision_is_mime_type_supported(response)) {
    return FALSE;
  }
  const gchar* uri =
      webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
  if (!uri || !static_cast<BrowserHooks*>(data)->callbacks().cannotShow(uri)) return FALSE;
  // TRUE promises WebKit that the decision has been made, so the document is dropped before
  // returning.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void AddScript(WebKitUserContentManager* content, const char* source, const char* world) {
  WebKitUserScript* script =
      world ? webkit_user_script_new_for_world(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                               nullptr, nullptr)
            : webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  // The content manager holds its own reference, so this one can go.
  webkit_user_script_unref(script);
}

}  // namespace

BrowserHooks::BrowserHooks(wxWebView& view, BrowserCallbacks callbacks)
    : callbacks_(std::move(callbacks)) {
  auto* webView = static_cast<WebKitWebView*>(view.GetNativeBackend());
  // Kept without a reference of its own: the view has to outlive this object, because the
  // destructor still uses both pointers.
  view_ = webView;
  // wxWebView's own answer to "create" is the one that aborts.
  g_signal_handlers_disconnect_matched(
      webView, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
      g_signal_lookup("create", WEBKIT_TYPE_WEB_VIEW), 0, nullptr, nullptr, &view);
  // The handler ids are collected so that the destructor can remove exactly these connections.
  viewHandlers_.push_back(g_signal_connect(webView, "create", G_CALLBACK(OnCreate), this));
  // Every request for a window reaches OnCreate; PageLinks decides.
  webkit_settings_set_javascript_can_open_windows_automatically(
      webkit_web_view_get_settings(webView), TRUE);
  viewHandlers_.push_back(g_signal_connect(webView, "load-failed", G_CALLBACK(OnLoadFailed), this));
  viewHandlers_.push_back(
      g_signal_connect(webView, "decide-policy", G_CALLBACK(OnDecidePolicy), this));

  auto* content = webkit_web_view_get_user_content_manager(webView);
  content_ = content;
  // Connected before the handler is registered, so that no message can arrive without a receiver.
  // The handler's name is the signal's detail, which limits the connection to that handler.
  messageHandler_ =
      g_signal_connect(content, (std::string("script-message-received::") + kHandler).c_str(),
                       G_CALLBACK(OnScriptMessage), this);
  webkit_user_content_manager_register_script_message_handler_in_world(content, kHandler, kWorld);
  AddScript(content, kMenuWorldScript, kWorld);
  AddScript(content, kPageWorldScript, nullptr);
}

// Takes down what the constructor connected, since a later signal would reach a destroyed object
// through its data pointer. The injected scripts stay in the content manager.
BrowserHooks::~BrowserHooks() {
  for (unsigned long handler : viewHandlers_) g_signal_handler_disconnect(view_, handler);
  g_signal_handler_disconnect(content_, messageHandler_);
  webkit_user_content_manager_unregister_script_message_handler_in_world(
      static_cast<WebKitUserContentManager*>(content_), kHandler, kWorld);
}

}  // namespace autorun
