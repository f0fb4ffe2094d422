/*
 * Lets the user pick a device in a modal wx dialog and hands back only its address; connecting is
 * left to the caller. ChooseDevice first checks that Bluetooth can be used, then shows the dialog,
 * which starts with the stored paired devices and adds discovered ones on request. Everything runs
 * on the calling thread, so a search or a connect blocks the window until it ends. Without a wx
 * application nothing is shown.
 */
#include "bluetooth/pairing_dialog.h"

#include <wx/app.h>
#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <vector>

#include "bluetooth/devices.h"

namespace bluetoothio {
namespace {

constexpr const char* kCaption = "Bluetooth";

wxString Label(const Device& d) {
  const wxString name = d.name.empty() ? wxString("(unnamed)") : wxString::FromUTF8(d.name);
  return name + "  " + d.address + (d.paired ? "  - paired" : "");
}

// Row i of m_list stands for m_devices[i]; Fill rebuilds all rows after a change to the vector to
// keep that true.
class PairingDialog : public wxDialog {
 public:
  PairingDialog() : wxDialog(nullptr, wxID_ANY, "Find bluetooth radio") {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Choose the oximeter, or search for devices in range:"),
             0, wxALL, 8);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(360, 200)));
    top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* search = new wxButton(this, wxID_FIND, "Search");
    // wxDialog itself ends the modal loop for the standard OK and Cancel ids, so these two buttons
    // need no handler.
    m_connect = new wxButton(this, wxID_OK, "Connect");
    buttons->Add(search, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(m_connect, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateConnect(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    // Done after the controls are made, as Fill touches both the list box and the Connect button.
    m_devices = PairedDevices();
    Fill();
    CentreOnScreen();
  }

  std::optional<std::string> Chosen() const {
    const int at = m_list->GetSelection();
    if (at == wxNOT_FOUND || at >= static_cast<int>(m_devices.size())) return std::nullopt;
    return m_devices[at].address;
  }

 private:
  void Search() {
    wxBusyCursor busy;
    // The paired entries are already in m_devices, so a device that also answers the inquiry keeps
    // its paired mark.
    MergeDevices(m_devices, DiscoverDevices());
    Fill();
    if (m_devices.empty())
      wxMessageBox("No Bluetooth device answered. Switch the oximeter on and search again.",
                   kCaption, wxOK | wxICON_INFORMATION, this);
  }

  void Fill() {
    m_list->Clear();
    for (const Device& d : m_devices) m_list->Append(Label(d));
    if (!m_devices.empty()) m_list->SetSelection(0);
    // SetSelection sends no event, so the button's state has to be refreshed by hand; an empty
    // list leaves Connect disabled.
    UpdateConnect();
  }

  void UpdateConnect() { m_connect->Enable(m_list->GetSelection() != wxNOT_FOUND); }

  std::vector<Device> m_devices;
  wxListBox* m_list = nullptr;
  wxButton* m_connect = nullptr;
};

}  // namespace

std::optional<std::string> ChooseDevice() {
  if (!wxTheApp) return std::nullopt;
  switch (CheckAvailability()) {
    case Availability::kNoAdapter:
      wxMessageBox("No Bluetooth adapter was found. Plug one in or switch it on, then try again.",
                   kCaption, wxOK | wxICON_EXCLAMATION);
      return std::nullopt;
    case Availability::kBluezNotRunning:
      wxMessageBox("The Bluetooth service (BlueZ) is not running. Start it, then try again.",
                   kCaption, wxOK | wxICON_EXCLAMATION);
      return std::nullopt;
    case Availability::kReady:
      break;
  }
  PairingDialog dialog;
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.Chosen();
}

bool ConnectShowingProgress(const std::string& address, const std::function<bool()>& connect) {
  if (!wxTheApp) return connect();
  // The note stays on screen as long as this object lives, that is until connect has returned.
  wxBusyInfo note("Connecting to " + address + " ...");
  return connect();
}

void ShowConnectFailed(const std::string& address) {
  if (!wxTheApp) return;
  wxMessageBox("Could not connect to " + address + ". Make sure the oximeter is on and in range.",
               kCaption, wxOK | wxICON_EXCLAMATION);
}

}  // namespace bluetoothio
