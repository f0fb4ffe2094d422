// Shows the program's messages as real message boxes.
#pragma once

#include "platform/messages.h"

namespace app {

class WxMessageSink : public platform::MessageSink {
 public:
  int Show(const platform::MessageRequest& request) override;
};

}  // namespace app
