/*
 * Turns spin-button presses and focus losses into plain callbacks, each moved into the handler
 * bound to the control so that it lives as long as that binding.
 */
#include "app/controls/field_events.h"

#include <wx/spinbutt.h>

namespace app {

void BindSpinArrows(wxSpinButton* spin, std::function<void(bool upArrow)> onArrow) {
  // Position 0 lies well inside the range, so both arrows can fire from it.
  spin->SetRange(-1000000, 1000000);
  spin->SetValue(0);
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
