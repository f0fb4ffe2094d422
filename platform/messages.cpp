/*
 * Builds a request from a string-table ID or a ready text, adds the application name as caption
 * and hands it to the sink installed at that moment. The current sink is one process-wide pointer,
 * which the scoped installers swap and put back, so they must end in the reverse order of their
 * creation.
 */
#include "platform/messages.h"

#include <cstdio>

#include "platform/strings.h"
#include "res/ids.h"

namespace platform {
namespace {

MessageSink*& CurrentSink() {
  static MessageSink* sink = nullptr;
  return sink;
}

int Deliver(MessageRequest request) {
  request.caption = AppStrings().Get(res::str::kAppName);
  if (MessageSink* sink = CurrentSink()) return sink->Show(request);
  std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
  // Without a sink nobody can choose, so a yes/no question counts as answered with yes.
  return request.buttons == MsgButtons::YesNo ? IDYES : IDOK;
}

}  // namespace

int MessageBoxId(int stringId, MsgButtons buttons, MsgIcon icon) {
  MessageRequest request;
  request.stringId = stringId;
  request.text = AppStrings().Get(stringId);
  request.buttons = buttons;
  request.icon = icon;
  return Deliver(std::move(request));
}

int MessageBoxText(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  MessageRequest request;
  request.text = text;
  request.buttons = buttons;
  request.icon = icon;
  return Deliver(std::move(request));
}

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(CurrentSink()) {
  // Keeps just the address: the sink must outlive this object.
  CurrentSink() = &sink;
}

ScopedMessageSink::~ScopedMessageSink() { CurrentSink() = previous_; }

}  // namespace platform
