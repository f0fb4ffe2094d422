#include "ui/controls/field_events.h"

#include <wx/dialog.h>
#include <wx/spinbutt.h>
#include <wx/toplevel.h>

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

namespace {

// True once the dialog holding `field` has been ended and is going away. A
// dialog whose own destructor has run is a plain top-level window by then,
// and GTK still moves the focus out of its field as it goes: that window's
// handlers are gone with it.
bool DialogEnded(wxWindow* field) {
  const auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(field));
  return !dialog || (!dialog->IsModal() && dialog->GetReturnCode() != 0);
}

}  // namespace

void BindFieldLeave(wxWindow* field, std::function<void()> onLeave) {
  field->Bind(wxEVT_KILL_FOCUS,
              [field, onLeave = std::move(onLeave), running = false](wxFocusEvent& event) mutable {
                event.Skip();
                if (running || DialogEnded(field)) return;
                running = true;
                onLeave();
                running = false;
              });
}

void CheckFocusedField(wxWindow* dialog) {
  wxWindow* focus = wxWindow::FindFocus();
  if (!focus || focus == dialog || wxGetTopLevelParent(focus) != dialog) return;
  wxFocusEvent leave(wxEVT_KILL_FOCUS, focus->GetId());
  leave.SetEventObject(focus);
  focus->GetEventHandler()->ProcessEvent(leave);
}

}  // namespace app
