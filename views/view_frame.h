// What both views do when they are created: a maximised child frame with a
// drawing window in it, which becomes the view initialised last.
#pragma once

class wxDocument;
class wxView;
class wxWindow;

namespace views {

// Creates the child frame and the drawing window of `view`; null on failure.
wxWindow* CreateViewWindow(wxView* view, wxDocument* doc);

}  // namespace views
