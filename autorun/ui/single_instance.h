// One start menu per user and program name: a lock decides which copy runs,
// and a local socket beside it lets a second copy ask the first to come to
// the front before it ends.
#pragma once

#include <functional>
#include <memory>

#include <wx/event.h>
#include <wx/snglinst.h>
#include <wx/string.h>

class wxSocketEvent;
class wxSocketServer;

namespace autorun {

class SingleInstance : public wxEvtHandler {
 public:
  // name: the program file's name; folder: where the lock and the socket
  // live (see RuntimeFolder).
  SingleInstance(const wxString& name, const wxString& folder);
  ~SingleInstance() override;

  // The user's runtime folder ($XDG_RUNTIME_DIR), else the home folder.
  static wxString RuntimeFolder();

  bool IsAnotherRunning() const;

  // The second copy: ask the first one to restore and raise its window.
  // Nothing happens when the first copy does not listen.
  void AskFirstToRaise() const;

  // The first copy: call onRaise whenever a second copy asks.
  bool ListenForRaise(std::function<void()> onRaise);

 private:
  struct SocketDeleter {
    void operator()(wxSocketServer* server) const;
  };

  void OnConnection(wxSocketEvent& event);

  wxString socketPath_;
  wxSingleInstanceChecker checker_;
  bool locked_ = false;
  std::unique_ptr<wxSocketServer, SocketDeleter> server_;
  std::function<void()> onRaise_;
};

}  // namespace autorun
