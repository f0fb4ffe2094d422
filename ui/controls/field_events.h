// How the program's dialogs hear their edit fields and spin buttons.
#pragma once

#include <functional>

class wxWindow;

namespace app {

// The arrows of a spin control that is attached to no edit (CArrowButtons, or
// the toolkit's spin button): `onArrow(up)` runs for each press.
void BindSpinArrows(wxWindow* spin, std::function<void(bool upArrow)> onArrow);

// `onLeave` runs when `field` loses the focus; the field still gets its own
// handling of that event.
void BindFieldLeave(wxWindow* field, std::function<void()> onLeave);

}  // namespace app
