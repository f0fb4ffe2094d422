/*
 * Builds a dialog whose two pictures are its child windows; it deletes them itself, so no pointer
 * is kept.
 */
#include "autorun/ui/form1.h"

#include <wx/statbmp.h>

namespace autorun {

TForm1::TForm1(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Form1") {
  SetClientSize(382, 279);
  new wxStaticBitmap(this, wxID_ANY, wxBitmap(), wxPoint(0, 0), wxSize(382, 69));     // Image1
  new wxStaticBitmap(this, wxID_ANY, wxBitmap(), wxPoint(20, 84), wxSize(105, 105));  // Image2
}

}  // namespace autorun
