/*
 * Puts a window over a capture session. Button presses go to the session, which answers through
 * the view calls that set the buttons, the progress and the list. Worker events take a longer way:
 * Post queues a copy to this window, and OnDownloadEvent hands it to the session on the
 * user-interface thread. Create makes the session last, and the button handlers use it unchecked,
 * so they may run only after Create has returned true.
 */
#include "ui/device/capture_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/statline.h>
#include <wx/xrc/xmlres.h>

#include "device/port_discovery.h"
#include "platform/strings.h"
#include "res/ids.h"
#include "ui/controls/progress.h"
#include "ui/controls/resources.h"

namespace {

// The workers' events, queued to the dialog: the progress, the end of the
// download, and a message to show when it arrives.
wxDEFINE_EVENT(WM_DOWNLOAD_PROGRESS, wxThreadEvent);
wxDEFINE_EVENT(WM_DOWNLOAD_DONE, wxThreadEvent);
wxDEFINE_EVENT(WM_DOWNLOAD_MESSAGE, wxThreadEvent);

constexpr int kTextStandard = 171;  // "<<Standard"
constexpr int kTextExtend = 172;    // "Extend >>"

wxString Text(int stringId) { return wxString::FromUTF8(platform::AppStrings().Get(stringId)); }

// A window ID must stay below 32767, so the resource names the DeleteData
// button (32804) by a name rather than by its number.
wxString Name(int control) {
  // 1003 becomes "1003", and 32804 becomes "ID_32804".
  return control < 32767 ? app::ControlName(control) : wxString::Format("ID_%d", control);
}

// A name that is a number keeps that number as its window ID; any other name is allotted a free
// one. Bindings must therefore ask here and not use the resource number.
int WinId(int control) { return wxXmlResource::GetXRCID(Name(control)); }

}  // namespace

CDlgChooseType::CDlgChooseType(app::FrameState& frame, app::FrameCommands& commands)
    : frame_(frame), commands_(commands) {}

CDlgChooseType::~CDlgChooseType() {
  // Ends the workers (which post to this window) and closes the port.
  session_.reset();
}

bool CDlgChooseType::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kChooseType)) return false;
  m_idList = XRCCTRL(*this, app::ControlName(res::ctl::kCaptureIdList), wxListBox);
  m_progress = XRCCTRL(*this, app::ControlName(res::ctl::kCaptureProgress), CMyProgressCtrl);
  m_portCombo = XRCCTRL(*this, app::ControlName(res::ctl::kCapturePortCombo), wxChoice);
  auto* foldLine = XRCCTRL(*this, app::ControlName(res::ctl::kCaptureFoldLine), wxStaticLine);
  // Checked once here, because ButtonsChanged and OnExtend use what Button returns without a test.
  for (const int id : std::initializer_list<int>{
           device::kStartButton, device::kStopButton, device::kDeleteDataButton,
           device::kSetDateAndTimeButton, res::ctl::kCaptureExtend})
    if (!Button(id)) return false;
  if (!m_idList || !m_progress || !m_portCombo || !foldLine) return false;

  SetClientSize(ConvertDialogToPixels(wxSize(279, 263)));
  // Both heights are measured before the first Fold, which shrinks the client area and would leave
  // nothing to unfold to.
  m_nFullHeight = GetClientSize().y;
  foldBottom_ = foldLine->GetPosition().y + foldLine->GetSize().y;
  Fold(true);

  const auto on = [this](int control, void (CDlgChooseType::*handler)()) {
    Bind(
        wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, WinId(control));
  };
  on(device::kStartButton, &CDlgChooseType::OnStart);
  on(device::kStopButton, &CDlgChooseType::OnStop);
  on(device::kDeleteDataButton, &CDlgChooseType::OnDeleteData);
  on(device::kSetDateAndTimeButton, &CDlgChooseType::OnSetDateAndTime);
  on(res::ctl::kCaptureExtend, &CDlgChooseType::OnExtend);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancelButton(); }, wxID_CANCEL);
  // The event is not skipped, so the close box does not close the window by itself; like Cancel,
  // it leaves that to the session.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancelButton(); });
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnPortSelChange(); },
      WinId(res::ctl::kCapturePortCombo));
  for (const auto& type : {WM_DOWNLOAD_PROGRESS, WM_DOWNLOAD_DONE, WM_DOWNLOAD_MESSAGE})
    Bind(type, &CDlgChooseType::OnDownloadEvent, this);
  // The search blocks this thread for a while: it starts once the window
  // stands and its modal loop runs.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();
    CallAfter([this] { OnInitDialog(); });
  });

  // The bases are private, so the conversion to them works only inside this class; make_unique
  // could not do it from a plain *this.
  device::CaptureView& view = *this;
  device::DownloadSink& sink = *this;
  // The port, the Bluetooth library and the pauses are declared before session_, so they exist
  // before it and outlive it.
  session_ = std::make_unique<device::CaptureSession>(m_com, bluetooth_, pauses_, view, sink);
  return true;
}

wxButton* CDlgChooseType::Button(int id) { return XRCCTRL(*this, Name(id), wxButton); }

void CDlgChooseType::OnInitDialog() { session_->OnInitDialog(device::UdevPortEnumerator()); }

void CDlgChooseType::OnStart() { session_->OnStart(); }

void CDlgChooseType::OnStop() { session_->OnStop(); }

void CDlgChooseType::OnCancelButton() { session_->OnCancelButton(); }

void CDlgChooseType::Fold(bool folded) {
  SetClientSize(GetClientSize().x, folded ? foldBottom_ : m_nFullHeight);
}

// m_bExtended still holds the old state until it is flipped. On the first press it is 0, so
// Fold(false) opens the window, the button reads "<<Standard" and the flag becomes 1.
void CDlgChooseType::OnExtend() {
  Fold(m_bExtended != 0);
  Button(res::ctl::kCaptureExtend)->SetLabel(Text(m_bExtended ? kTextExtend : kTextStandard));
  m_bExtended = !m_bExtended;
  // Filled anew at each press, folding or unfolding, so the list follows the session's current
  // names. SetSelection raises no choice event, so OnPortSelChange does not run for the first
  // entry.
  m_portCombo->Clear();
  for (const std::string& name : session_->PortComboNames())
    m_portCombo->Append(wxString::FromUTF8(name));
  if (m_portCombo->GetCount() > 0) m_portCombo->SetSelection(0);
}

void CDlgChooseType::OnPortSelChange() {
  session_->OnPortSelChange(m_portCombo->GetStringSelection().utf8_string());
}

// Any kind other than Progress and Done goes out as a message. The three types share one handler,
// and the session gets the whole event from the payload.
void CDlgChooseType::Post(const device::DownloadEvent& event) {
  using Kind = device::DownloadEvent::Kind;
  const wxEventType type = event.kind == Kind::Progress ? WM_DOWNLOAD_PROGRESS
                           : event.kind == Kind::Done   ? WM_DOWNLOAD_DONE
                                                        : WM_DOWNLOAD_MESSAGE;
  auto* queued = new wxThreadEvent(type);
  queued->SetPayload(event);
  // wxQueueEvent may be called from any thread and takes ownership of the event, so it is neither
  // deleted nor touched after this.
  wxQueueEvent(this, queued);
}

void CDlgChooseType::OnDownloadEvent(wxThreadEvent& event) {
  // Without a session the event is dropped.
  if (session_) session_->Handle(event.GetPayload<device::DownloadEvent>());
}

void CDlgChooseType::ButtonsChanged(const device::CaptureButtons& buttons) {
  wxButton* start = Button(device::kStartButton);
  start->Enable(buttons.start);
  // The session names the label by string number, so the button's text changes along with its
  // state.
  start->SetLabel(Text(buttons.startText));
  Button(device::kStopButton)->Enable(buttons.stop);
  Button(device::kDeleteDataButton)->Enable(buttons.deleteData);
  Button(device::kSetDateAndTimeButton)->Enable(buttons.setDateAndTime);
}

void CDlgChooseType::SetProgressRange(int maximum) { m_progress->SetRange(maximum); }

void CDlgChooseType::SetProgress(int position) { m_progress->SetValue(position); }

void CDlgChooseType::AddIdLine(const std::string& line) {
  m_idList->Append(wxString::FromUTF8(line));
}

int CDlgChooseType::SelectedIdLine() {
  const int selected = m_idList->GetSelection();
  return selected == wxNOT_FOUND ? -1 : selected;
}

void CDlgChooseType::CloseData() { commands_.OnCloseData(); }

bool CDlgChooseType::NothingShown() { return frame_.m_nViewMode == views::ViewMode::None; }

// Written straight into the main frame's state, which the dialog shares by reference.
void CDlgChooseType::SetDataFlags(const device::DataFlags& flags) {
  frame_.m_bNoData = flags.noData;
  frame_.m_bNoOtherId = flags.noOtherId;
}

void CDlgChooseType::EndWithTrend() {
  // The trend is opened first, while the dialog still stands. EndModal is allowed only in a modal
  // loop, hence the test, here and in EndCancelled: the handlers can also be called on a dialog
  // that is not running modally.
  commands_.OnShowTrend();
  if (IsModal()) EndModal(wxID_OK);
}

void CDlgChooseType::EndCancelled() {
  if (IsModal()) EndModal(wxID_CANCEL);
}
