// A start menu window on a disc of its own, with a recording launcher and
// recorded messages instead of message boxes.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/weakref.h>

#include "autorun/core/macro_links.h"
#include "autorun/ui/form_autorun.h"
#include "tests/autorun/core/recording_launcher.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

class FormFixture {
 public:
  FormFixture();
  ~FormFixture();

  std::string Root() const { return disc_.path().string(); }
  void WriteInf(const std::string& text) const;

  // Makes and shows the window on the disc as it stands now.
  autorun::TFormAutorun& Open();
  autorun::TFormAutorun& form() { return *form_; }
  bool FormGone() const { return !form_; }

  // Waits until the page is loaded and its body text holds text.
  bool WaitForText(const std::string& text);
  std::string PageText();
  // Runs a script in the page; its result as text.
  std::string Run(const std::string& script);
  // Clicks the element that the script expression gives, in a task of the
  // page after the script's result is back: a link that ends the menu must
  // not pull the browser away while a script call still waits for it.
  void Click(const std::string& element);

  RecordingLauncher launcher;
  autorun::DesktopOpener desktop{launcher, kOpener};
  std::vector<std::pair<std::string, std::string>> messages;

 private:
  TempDir disc_;
  std::unique_ptr<autorun::MacroLinks> macros_;
  wxWeakRef<autorun::TFormAutorun> form_;
  bool clickPending_ = false;  // a click's script has not given its result yet
};

}  // namespace testsupport
