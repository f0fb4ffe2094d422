#pragma once

class wxTopLevelWindow;

// Maximises `window`. Where no window manager does it (a bare X display),
// the window is also given the whole work area, so it fills the screen either way.
void ShowMaximized(wxTopLevelWindow* window);
