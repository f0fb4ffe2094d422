// The disc's "autorun.inf" on any bytes, read as the start menu reads it:
// every value comes out as UTF-8 on one line, the files it names lie on the
// disc, the window setup keeps to the rules between its keys, and a number
// read from a value reads the same again once written in decimal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "autorun/core/inf_file.h"
#include "autorun/core/settings_text.h"
#include "autorun/core/start_settings.h"
#include "autorun/core/str_to_int.h"

namespace {

// Every key the start menu reads.
constexpr std::string_view kKeys[] = {"bridge", "task",      "title",  "icon",   "width",
                                      "height", "winscroll", "border", "winmax", "staytop",
                                      "center", "top",       "left",   "html"};

void CheckNumber(std::string_view text) {
  const auto value = autorun::TryStrToInt(text);
  if (value && autorun::TryStrToInt(std::to_string(*value)) != value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using autorun::BorderKind;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const autorun::AutorunInf inf(bytes);
  for (const std::string_view key : kKeys) {
    const std::string value = inf.Value(key);
    if (!autorun::IsValidUtf8(value) || value.find_first_of("\r\n") != std::string::npos)
      __builtin_trap();
    CheckNumber(value);
  }
  CheckNumber(bytes);

  // Every file the settings name lies on the disc.
  const auto onDisc = [](const std::string& path) {
    return path.starts_with("/nonexistent-disc/");
  };
  const autorun::StartSettings settings = autorun::ReadStartSettings(inf, "/nonexistent-disc");
  const autorun::WindowSetup& window = settings.window;
  if (settings.bridgeFile) {
    // Nothing else is read: the window keeps its defaults.
    if (!onDisc(*settings.bridgeFile) || !window.caption.empty() || window.clientWidth ||
        window.position)
      __builtin_trap();
    return 0;
  }
  if ((!window.pagePath.empty() && !onDisc(window.pagePath)) ||
      (!window.iconFile.empty() && !onDisc(window.iconFile)))
    __builtin_trap();
  if (window.caption.empty() || (window.trayIcon && window.hiddenStart)) __builtin_trap();
  if (!window.iconFile.empty() && window.iconFile.find("autorun.ico") == std::string::npos)
    __builtin_trap();
  if (window.clientHeight && !window.clientWidth) __builtin_trap();
  if (window.maximised && window.border != BorderKind::Sizeable) __builtin_trap();
  if (window.border == BorderKind::FullScreen && (window.centred || window.position))
    __builtin_trap();
  if (window.centred && window.position) __builtin_trap();
  return 0;
}
