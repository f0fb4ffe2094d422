/*
 * Wraps the GoogleTest run in a started wx toolkit and lets tests act on dialogs whose modal loop
 * blocks the calling code. The dialog helpers queue a callback that queues itself again until its
 * dialog is modal, so they are called before the dialog is shown. Pump and PumpUntil drive events
 * outside a modal loop, since no main loop runs here.
 */
#include "tests/support/wx_test_main.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <stdlib.h>

namespace testsupport {

int RunWindowTests(int argc, char** argv, const std::function<wxApp*()>& makeApp) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  // A home and runtime folder of this process's own: the single-instance lock
  // and anything the toolkit writes stay apart from other test processes.
  std::string pattern = (std::filesystem::temp_directory_path() / "pulvane-home-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the folder's real name is known only after this call.
  if (!::mkdtemp(pattern.data())) {
    std::perror("window tests: cannot make a home folder");
    return 2;
  }
  const std::string home = pattern;
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);

  // Has to precede wxEntryStart, which would otherwise create an application object itself.
  wxApp::SetInstance(makeApp());
  int wxArgc = 1;
  // The toolkit sees only the program name, none of the test arguments.
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    // Say why, or a test that never ran looks like one that failed silently.
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "window tests: the toolkit did not start on display \"%s\"\n",
                 display ? display : "");
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    // Differs from the 1 that RUN_ALL_TESTS returns for failed tests.
    return 2;
  }
  wxLog::EnableLogging(false);
  // wxEntryStart does not call the application's OnInit, so a test starts the program itself.
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return result;
}

void Pump() {
  // Several rounds, because a handler or idle step may post further events.
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
  }
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const wxLongLong end = wxGetLocalTimeMillis() + timeoutMs;
  while (!done()) {
    // Checked only after done() has failed, so a condition that comes true during the last Pump
    // still counts.
    if (wxGetLocalTimeMillis() > end) return false;
    Pump();
    wxMilliSleep(5);
  }
  return true;
}

// There is no deadline: it retries for as long as the dialog exists and is not modal.
void WhenModal(wxDialog* dialog, std::function<void()> action) {
  dialog->CallAfter([dialog, action = std::move(action)]() mutable {
    if (dialog->IsModal())
      action();
    else
      WhenModal(dialog, std::move(action));
  });
}

namespace {

void PollForModal(std::function<bool(wxDialog&)> wanted, std::function<void(wxDialog&)> action,
                  wxLongLong deadline) {
  wxTheApp->CallAfter([wanted = std::move(wanted), action = std::move(action), deadline]() mutable {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal() && wanted(*dialog)) {
        action(*dialog);
        // Leaves without queuing again, so the action runs once, and the window list is not walked
        // further after the action may have changed it.
        return;
      }
    }
    // After the deadline the action is dropped silently; a test that depends on it checks its
    // effect.
    if (wxGetLocalTimeMillis() < deadline)
      PollForModal(std::move(wanted), std::move(action), deadline);
  });
}

}  // namespace

void WhenAnyModal(std::function<void(wxDialog&)> action, int timeoutMs) {
  WhenModalMatching([](wxDialog&) { return true; }, std::move(action), timeoutMs);
}

void WhenModalMatching(std::function<bool(wxDialog&)> wanted, std::function<void(wxDialog&)> action,
                       int timeoutMs) {
  // Time counts from this call, not from the dialog's opening: with 3000 ms, a call at 10000
  // queues no new look from 13000 on.
  PollForModal(std::move(wanted), std::move(action), wxGetLocalTimeMillis() + timeoutMs);
}

}  // namespace testsupport
