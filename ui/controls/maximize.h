#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Maximises `window`. Where no window manager does it (a bare X display),
// the window is also given the whole work area, so it fills the screen either way.
void ShowMaximized(wxTopLevelWindow* window);

// The size a restored window takes: most of the work area, centred in it.
wxRect RestoredRect(const wxRect& workArea);

// Keeps `window` usable when it leaves the maximised state: it never gets
// smaller than `minClientSize` inside its menu, tool and status bars, and a
// window that comes back from maximised at less than half the work area, or
// at all of it, takes RestoredRect instead.
void KeepUsableWhenRestored(wxTopLevelWindow* window, const wxSize& minClientSize);
