// What "autorun.inf" asks of the start menu's window, read in the order in
// which the window is set up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "autorun/core/inf_file.h"

namespace autorun {

enum class BorderKind {
  Sizeable,    // 0
  Single,      // 1: not sizeable, no maximise button
  None,        // 2
  FullScreen,  // 3: the whole screen, no border
  Unchanged,   // any other value: the window's own sizeable border
};

struct WindowPosition {
  int left = 0;
  int top = 0;
};

struct WindowSetup {
  bool trayIcon = false;     // task 1
  bool hiddenStart = false;  // task 2
  std::string caption;       // also the application title and the tray hint
  std::string iconFile;      // "" unless the value names "autorun.ico"
  std::optional<int> clientWidth;
  std::optional<int> clientHeight;
  bool scrollBars = false;
  BorderKind border = BorderKind::Sizeable;
  bool maximised = false;
  bool stayOnTop = false;
  bool centred = false;
  std::optional<WindowPosition> position;
  std::string pagePath;  // "" when the value gives no path
};

struct StartSettings {
  // Set when "bridge" names a file: that file is opened instead of the menu
  // (when it exists), no other key counts and the program ends.
  std::optional<std::string> bridgeFile;
  WindowSetup window;
};

StartSettings ReadStartSettings(const AutorunInf& inf, std::string_view rootDir);

}  // namespace autorun
