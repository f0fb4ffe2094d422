// Drawing a window while the command that showed it keeps the main loop from
// running: GTK draws only from events, so a box shown before a long blocking
// step stays blank unless the display's own events are handled first. Only
// those are: the user's clicks and keys, timers and thread events wait until
// the command is over, so nothing else can start meanwhile.
#pragma once

class wxWindow;

namespace app {

// Handles the display's pending events with the active loop, or with one of
// its own while there is none (a command run before the main loop starts).
void YieldToDisplay();

// Returns once `window`, just shown, has been painted, or after half a second
// when the display never asks for it.
void PaintNow(wxWindow& window);

}  // namespace app
