#include "autorun/ui/single_instance.h"

#include <unistd.h>

#include <wx/filename.h>
#include <wx/socket.h>
#include <wx/utils.h>

#include "autorun/core/close_on_exec.h"
#include "autorun/ui/wx_text.h"

namespace autorun {

namespace {

constexpr int kRaiseRequestId = 1;

}  // namespace

SingleInstance::SingleInstance(const wxString& name, const wxString& folder)
    : socketPath_(wxFileName(folder, name + ".sock").GetFullPath()) {
  locked_ = checker_.Create(name + ".lock", folder);
  // The checker keeps its lock file open; the programs the menu starts must
  // not inherit it.
  if (locked_) MarkCloseOnExec(FromWx(wxFileName(folder, name + ".lock").GetFullPath()));
}

// Sockets delete themselves once no event for them is pending.
void SingleInstance::SocketDeleter::operator()(wxSocketServer* server) const { server->Destroy(); }

SingleInstance::~SingleInstance() {
  if (server_) ::unlink(socketPath_.fn_str());
}

wxString SingleInstance::RuntimeFolder() {
  wxString folder;
  if (wxGetEnv("XDG_RUNTIME_DIR", &folder) && !folder.empty()) return folder;
  return wxGetHomeDir();
}

// Without a lock (no folder to keep it in) this copy simply runs.
bool SingleInstance::IsAnotherRunning() const { return locked_ && checker_.IsAnotherRunning(); }

void SingleInstance::AskFirstToRaise() const {
  wxUNIXaddress address;
  address.Filename(socketPath_);
  wxSocketClient client(wxSOCKET_BLOCK);
  if (client.Connect(address, true)) {
    const char request = 'r';
    client.Write(&request, 1);
  }
  client.Close();
}

bool SingleInstance::ListenForRaise(std::function<void()> onRaise) {
  onRaise_ = std::move(onRaise);
  // The lock is ours, so a socket file left by a copy that crashed is stale.
  ::unlink(socketPath_.fn_str());
  wxUNIXaddress address;
  address.Filename(socketPath_);
  server_.reset(new wxSocketServer(address, wxSOCKET_NOWAIT));
  if (!server_->IsOk()) {
    server_.reset();
    return false;
  }
  // The programs the menu starts must not inherit the socket.
  MarkCloseOnExec(server_->GetSocket());
  server_->SetEventHandler(*this, kRaiseRequestId);
  server_->SetNotify(wxSOCKET_CONNECTION_FLAG);
  server_->Notify(true);
  Bind(wxEVT_SOCKET, &SingleInstance::OnConnection, this, kRaiseRequestId);
  return true;
}

void SingleInstance::OnConnection(wxSocketEvent&) {
  while (wxSocketBase* peer = server_->Accept(false)) {
    peer->Destroy();
    if (onRaise_) onRaise_();
  }
}

}  // namespace autorun
