// A pair of small up and down arrows stacked in one control, for the
// dialogs' spin buttons that are attached to no field. The toolkit's own spin
// button lays its two halves side by side and, at the narrow sizes of the
// program's dialogs, shows only one of them. Like the templates' spin
// buttons, the arrows take no focus: Tab passes over them and the mouse
// alone presses them, so no key changes a value where no focus shows.
#pragma once

#include <wx/control.h>
#include <wx/xrc/xmlres.h>

class CArrowButtons : public wxControl {
 public:
  CArrowButtons() = default;
  CArrowButtons(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = "arrows") {
    Create(parent, id, pos, size, style, name);
  }
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "arrows");

  // What a press of an arrow does: a wxEVT_SPIN_UP or wxEVT_SPIN_DOWN event
  // from this control, as the toolkit's spin button sends.
  void Press(bool upArrow);

  bool AcceptsFocus() const override { return false; }
  bool AcceptsFocusFromKeyboard() const override { return false; }

 protected:
  wxSize DoGetBestSize() const override { return FromDIP(wxSize(16, 24)); }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  wxDECLARE_DYNAMIC_CLASS(CArrowButtons);
};

// Lets resource files name the control: <object class="CArrowButtons">.
class CArrowButtonsXmlHandler : public wxXmlResourceHandler {
 public:
  CArrowButtonsXmlHandler();
  wxObject* DoCreateResource() override;
  bool CanHandle(wxXmlNode* node) override;
};
