/*
 * Shows the windows for choosing and connecting a device: a modal list, a busy note and message
 * boxes. ChooseDevice checks that Bluetooth is usable before it builds the dialog, which starts
 * with the paired devices and adds what an inquiry finds when the user searches. The rows and
 * devices_ keep the same order, so a selected row is also the index of its device. Without a wx
 * application no window opens, but ConnectShowingProgress still runs the connect.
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

// A paired device with no name reads "(unnamed)  AA:BB:CC:DD:EE:FF  - paired".
wxString Label(const Device& d) {
  const wxString name = d.name.empty() ? wxString("(unnamed)") : wxString::FromUTF8(d.name);
  return name + "  " + d.address + (d.paired ? "  - paired" : "");
}

class PairingDialog : public wxDialog {
 public:
  PairingDialog() : wxDialog(nullptr, wxID_ANY, "Find bluetooth radio") {
    // The raw pointers need no delete: the dialog owns its child controls, and SetSizerAndFit
    // hands it the sizers.
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(
        new wxStaticText(this, wxID_ANY, "Choose the oximeter, or search for devices in range:"), 0,
        wxALL, 8);
    list_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(360, 200)));
    top->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* search = new wxButton(this, wxID_FIND, "Search");
    // wxDialog closes itself on the standard ids wxID_OK and wxID_CANCEL with that id as the
    // result, so among the buttons only Search needs a handler.
    connect_ = new wxButton(this, wxID_OK, "Connect");
    buttons->Add(search, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(connect_, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); });
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateConnect(); });
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    // Comes after the controls are made, since Fill uses both list_ and connect_.
    devices_ = PairedDevices();
    Fill();
    CentreOnScreen();
  }

  std::optional<std::string> Chosen() const {
    const int at = list_->GetSelection();
    if (at == wxNOT_FOUND || at >= static_cast<int>(devices_.size())) return std::nullopt;
    return devices_[at].address;
  }

 private:
  void Search() {
    // The inquiry blocks this thread, so the window does not respond meanwhile; the cursor shows
    // that until the function returns.
    wxBusyCursor busy;
    MergeDevices(devices_, DiscoverDevices());
    Fill();
    if (devices_.empty())
      wxMessageBox("No Bluetooth device answered. Switch the oximeter on and search again.",
                   kCaption, wxOK | wxICON_INFORMATION, this);
  }

  // Rebuilds all rows from devices_, which keeps the two in step, and puts the selection back on
  // the first row.
  void Fill() {
    list_->Clear();
    for (const Device& d : devices_) list_->Append(Label(d));
    if (!devices_.empty()) list_->SetSelection(0);
    // SetSelection sends no wxEVT_LISTBOX, so the button has to be updated by hand; with an empty
    // list this disables it.
    UpdateConnect();
  }

  void UpdateConnect() { connect_->Enable(list_->GetSelection() != wxNOT_FOUND); }

  std::vector<Device> devices_;
  wxListBox* list_ = nullptr;
  wxButton* connect_ = nullptr;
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
    case Availability::kReady: break;
  }
  PairingDialog dialog;
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // ShowModal only hides the dialog; its controls live until `dialog` goes out of scope, so the
  // selection can still be read.
  return dialog.Chosen();
}

bool ConnectShowingProgress(const std::string& address, const std::function<bool()>& connect) {
  if (!wxTheApp) return connect();
  // The note stays up for as long as this object lives, that is until `connect` has returned.
  wxBusyInfo note("Connecting to " + address + " ...");
  return connect();
}

void ShowConnectFailed(const std::string& address) {
  if (!wxTheApp) return;
  wxMessageBox("Could not connect to " + address + ". Make sure the oximeter is on and in range.",
               kCaption, wxOK | wxICON_EXCLAMATION);
}

}  // namespace bluetoothio
