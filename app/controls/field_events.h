// How the program's dialogs hear their edit fields and spin buttons.
#pragma once

#include <functional>

class wxSpinButton;
class wxWindow;

namespace app {

// The arrows of a spin button that is attached to no edit: `onArrow(up)` runs
// for each press, and the button's own position never changes (so it never
// reaches an end of its range and goes quiet).
void BindSpinArrows(wxSpinButton* spin, std::function<void(bool upArrow)> onArrow);

// `onLeave` runs when `field` loses the focus; the field still gets its own
// handling of that event.
void BindFieldLeave(wxWindow* field, std::function<void()> onLeave);

}  // namespace app
