/*
 * Draws two stacked push buttons with triangles on them and reports clicks as spin events. A mouse
 * press reaches OnLeftDown, which picks the arrow by height and calls Press; the control keeps no
 * value of its own, so the event's handler decides what changes. The XML handler at the end builds
 * the same control from resource files.
 */
#include "ui/controls/arrow_buttons.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

wxIMPLEMENT_DYNAMIC_CLASS(CArrowButtons, wxControl);

bool CArrowButtons::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name))
    return false;
  Bind(wxEVT_PAINT, &CArrowButtons::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CArrowButtons::OnLeftDown, this);
  // The second of two quick clicks arrives as a double click instead of a press; without this
  // binding it would be lost.
  Bind(wxEVT_LEFT_DCLICK, &CArrowButtons::OnLeftDown, this);
  return true;
}

void CArrowButtons::Press(bool upArrow) {
  wxSpinEvent event(upArrow ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
  event.SetEventObject(this);
  GetEventHandler()->ProcessEvent(event);
}

void CArrowButtons::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  const int half = size.y / 2;
  // The lower half takes the odd pixel: a height of 25 splits into 12 and 13.
  const wxRect halves[2] = {wxRect(0, 0, size.x, half), wxRect(0, half, size.x, size.y - half)};
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(
      wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT)));
  for (int i = 0; i < 2; ++i) {
    const wxRect& r = halves[i];
    const int flags = IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
    wxRendererNative::Get().DrawPushButton(this, dc, r, flags);
    // For a half of 16 by 12, w is min(16, 24) / 3 = 5 and h is 2; around the centre (8, 6) the up
    // arrow gets the points (8, 4), (6, 7) and (10, 7).
    const int w = std::max(2, std::min(r.width, r.height * 2) / 3);
    const int cx = r.x + r.width / 2;
    const int cy = r.y + r.height / 2;
    const int h = w / 2;
    const wxPoint up[] = {{cx, cy - h / 2 - 1}, {cx - w / 2, cy + h / 2}, {cx + w / 2, cy + h / 2}};
    const wxPoint down[] = {
        {cx, cy + h / 2 + 1}, {cx - w / 2, cy - h / 2}, {cx + w / 2, cy - h / 2}};
    dc.DrawPolygon(3, i == 0 ? up : down);
  }
}

// Splits at the same rounded half as OnPaint: at a height of 24, y = 11 is up and y = 12 is down.
void CArrowButtons::OnLeftDown(wxMouseEvent& event) { Press(event.GetY() < GetClientSize().y / 2); }

CArrowButtonsXmlHandler::CArrowButtonsXmlHandler() {
  // The spin button's styles, so a template written for it loads as it is;
  // the arrows are always vertical and never take the focus, so the arrow
  // keys style has nothing to act on.
  XRC_ADD_STYLE(wxSP_VERTICAL);
  XRC_ADD_STYLE(wxSP_HORIZONTAL);
  XRC_ADD_STYLE(wxSP_ARROW_KEYS);
  XRC_ADD_STYLE(wxSP_WRAP);
  AddWindowStyles();
}

wxObject* CArrowButtonsXmlHandler::DoCreateResource() {
  // The macro supplies a default-constructed control or the instance the caller passed in, hence
  // the separate Create.
  XRC_MAKE_INSTANCE(control, CArrowButtons)
  control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(), GetName());
  SetupWindow(control);
  return control;
}

bool CArrowButtonsXmlHandler::CanHandle(wxXmlNode* node) {
  return IsOfClass(node, "CArrowButtons");
}
