#include "ui/controls/field_events.h"

#include <wx/spinbutt.h>

namespace app {

void BindSpinArrows(wxWindow* spin, std::function<void(bool upArrow)> onArrow) {
  // A toolkit spin button keeps its own position still, so it never reaches
  // an end of its range and goes quiet.
  if (auto* button = dynamic_cast<wxSpinButton*>(spin)) {
    button->SetRange(-1000000, 1000000);
    button->SetValue(0);
  }
  auto handler = [onArrow = std::move(onArrow)](wxSpinEvent& event) {
    onArrow(event.GetEventType() == wxEVT_SPIN_UP);
    event.Veto();
  };
  spin->Bind(wxEVT_SPIN_UP, handler);
  spin->Bind(wxEVT_SPIN_DOWN, handler);
}

void BindFieldLeave(wxWindow* field, std::function<void()> onLeave) {
  field->Bind(wxEVT_KILL_FOCUS, [onLeave = std::move(onLeave)](wxFocusEvent& event) {
    event.Skip();
    onLeave();
  });
}

}  // namespace app
