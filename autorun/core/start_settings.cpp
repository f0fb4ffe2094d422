/*
 * Turns the values of a loaded inf into the settings the start menu's window is built from. A
 * "bridge" value with any text ends the reading at once and leaves the window settings at their
 * defaults. Otherwise each number is converted on its own, and one that does not convert becomes 0
 * or stays unset. The border is settled before the keys that depend on it: maximising, centring
 * and the position.
 */
#include "autorun/core/start_settings.h"

#include "autorun/core/paths.h"
#include "autorun/core/str_to_int.h"
#include "autorun/core/text_search.h"

namespace autorun {

namespace {

constexpr std::string_view kDefaultCaption = "Velmora 2";
constexpr std::string_view kIconName = "autorun.ico";

// Switches are on only for this exact, untrimmed text.
bool IsOn(const AutorunInf& inf, std::string_view key) { return inf.Value(key) == "true"; }

BorderKind BorderFrom(int value) {
  switch (value) {
    case 0: return BorderKind::Sizeable;
    case 1: return BorderKind::Single;
    case 2: return BorderKind::None;
    case 3: return BorderKind::FullScreen;
    default: return BorderKind::Unchanged;
  }
}

}  // namespace

StartSettings ReadStartSettings(const AutorunInf& inf, std::string_view rootDir) {
  StartSettings settings;
  const std::string bridge = Trim(inf.Value("bridge"));
  if (!bridge.empty()) {
    // Whether the file exists is not tested here; LoadSettings does that before it opens it.
    settings.bridgeFile = BridgeFile(bridge, rootDir);
    return settings;
  }

  WindowSetup& window = settings.window;
  // Text that does not convert counts as 0, which gives neither a tray icon nor a hidden start.
  const int task = TryStrToInt(inf.Value("task")).value_or(0);
  window.trayIcon = task == 1;
  window.hiddenStart = task == 2;

  window.caption = inf.Value("title");
  // Trimmed for the test only: "  Menu " keeps its blanks, while "   " gives the default.
  if (Trim(window.caption).empty()) window.caption = kDefaultCaption;

  const std::string icon = Trim(inf.Value("icon"));
  // The name may stand anywhere in the value but must match in case: "art/autorun.ico" counts,
  // "Autorun.ico" does not.
  if (icon.find(kIconName) != std::string::npos)
    window.iconFile = std::string(rootDir) + "/" + ToSlashes(icon);

  // A width that does not convert leaves the height alone too.
  window.clientWidth = TryStrToInt(inf.Value("width"));
  if (window.clientWidth) window.clientHeight = TryStrToInt(inf.Value("height"));

  window.scrollBars = IsOn(inf, "winscroll");
  // "abc" becomes 0 and so Sizeable, but "7" gives Unchanged, for which "winmax" has no effect.
  window.border = BorderFrom(TryStrToInt(inf.Value("border")).value_or(0));
  window.maximised = window.border == BorderKind::Sizeable && IsOn(inf, "winmax");
  window.stayOnTop = IsOn(inf, "staytop");

  if (window.border != BorderKind::FullScreen) {
    window.centred = IsOn(inf, "center");
    if (!window.centred) {
      const auto top = TryStrToInt(inf.Value("top"));
      const auto left = TryStrToInt(inf.Value("left"));
      // One coordinate alone is dropped: "top" 10 with an unusable "left" leaves the position
      // unset.
      if (top && left) window.position = WindowPosition{*left, *top};
    }
  }

  window.pagePath = ResolvePagePath(inf.Value("html"), rootDir);
  return settings;
}

}  // namespace autorun
