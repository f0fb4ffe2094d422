// How the program's dialogs hear their edit fields and spin buttons.
#pragma once

#include <functional>

class wxWindow;

namespace app {

// The arrows of a spin control that is attached to no edit (CArrowButtons, or
// the toolkit's spin button): `onArrow(up)` runs for each press.
void BindSpinArrows(wxWindow* spin, std::function<void(bool upArrow)> onArrow);

// `onLeave` runs when `field` loses the focus; the field still gets its own
// handling of that event. It does not run once the field's dialog has ended
// (the focus leaves it as the dialog closes, after Cancel or Escape too) or
// is being destroyed, nor again while it runs (its message box takes the
// focus). `field` belongs to a dialog.
void BindFieldLeave(wxWindow* field, std::function<void()> onLeave);

// Runs the leave check of the field of `dialog` that has the focus, if any:
// OK calls it first, since pressing Enter in a field ends no focus, so the
// field's check answers while the dialog is open.
void CheckFocusedField(wxWindow* dialog);

}  // namespace app
