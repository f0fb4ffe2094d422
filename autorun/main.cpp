/*
 * Starts a wxWidgets application that shows a single empty main window.
 */
#include <wx/wx.h>

class AutorunApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Velmora - Autorun");
    frame->Show();
    return true;
  }
};

wxIMPLEMENT_APP(AutorunApp);
