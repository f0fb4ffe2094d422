// The main() of window tests: one wx application per test process, created
// before the tests and ended after them. Listing the tests needs no display.
#pragma once

#include <functional>

class wxApp;
class wxDialog;

namespace testsupport {

// Runs the tests with `makeApp()` as the application object.
int RunWindowTests(int argc, char** argv, const std::function<wxApp*()>& makeApp);

// Handles pending events until `done()` holds or `timeoutMs` passes; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);
// Handles the events that are pending now (and those they post).
void Pump();

// Runs `action` once `dialog` has entered its modal loop.
void WhenModal(wxDialog* dialog, std::function<void()> action);

// Runs `action` on the first dialog that enters a modal loop within
// `timeoutMs`, for dialogs that the code under test creates itself.
void WhenAnyModal(std::function<void(wxDialog&)> action, int timeoutMs = 3000);

// The same for the first modal dialog that `wanted` accepts: a dialog opened
// from another one's modal loop, while the other stays modal beneath it.
void WhenModalMatching(std::function<bool(wxDialog&)> wanted, std::function<void(wxDialog&)> action,
                       int timeoutMs = 3000);

// The same for the first modal dialog of class `Dialog`.
template <class Dialog>
void WhenModalOf(std::function<void(Dialog&)> action, int timeoutMs = 3000) {
  WhenModalMatching([](wxDialog& d) { return dynamic_cast<Dialog*>(&d) != nullptr; },
                    [action = std::move(action)](wxDialog& d) { action(dynamic_cast<Dialog&>(d)); },
                    timeoutMs);
}

}  // namespace testsupport
