// The view window initialised last. It is not cleared when that view closes:
// the weak reference turns a repaint of a closed view into nothing.
#pragma once

#include <type_traits>

#include <wx/weakref.h>
#include <wx/window.h>

extern wxWeakRef<wxWindow> g_lastViewWnd;

// Invalidates the whole of g_lastViewWnd with erasing, when it still exists.
void RepaintLastView();
