// Shows the program's messages as real message boxes.
#pragma once

#include "platform/messages.h"

class wxWindow;

namespace app {

// The window a message box is shown over: the newest modal dialog on screen,
// or none when no dialog runs modally (the toolkit then takes the main window).
wxWindow* MessageBoxOwner();

class WxMessageSink : public platform::MessageSink {
 public:
  int Show(const platform::MessageRequest& request) override;
};

}  // namespace app
