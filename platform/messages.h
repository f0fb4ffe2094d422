// Message boxes of the main program. Logic reports through here by string ID;
// the application installs a sink that shows real boxes, tests one that records.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class MsgIcon { Exclamation, Information, Question, Error };
enum class MsgButtons { Ok, OkCancel, YesNo };

// The framework's answers, by their usual numbers.
enum MsgResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageRequest {
  int stringId = 0;  // 0 for a fixed text
  std::string text;
  std::string caption;
  MsgIcon icon = MsgIcon::Exclamation;
  MsgButtons buttons = MsgButtons::Ok;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual int Show(const MessageRequest& request) = 0;
};

// Shows string `stringId` of the string table with the application name
// (string 57344) as caption. Returns the button pressed.
int MessageBoxId(int stringId, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::Exclamation);
// The same for a text that is not in the string table.
int MessageBoxText(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                   MsgIcon icon = MsgIcon::Exclamation);

// Installs `sink` for as long as the object lives, then puts back the one
// before. Without any sink, messages go to standard error and answer OK.
class ScopedMessageSink {
 public:
  explicit ScopedMessageSink(MessageSink& sink);
  ~ScopedMessageSink();
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

 private:
  MessageSink* previous_;
};

// A sink that keeps every request and gives a fixed answer: for tests.
class RecordingMessageSink : public MessageSink {
 public:
  int Show(const MessageRequest& request) override {
    shown.push_back(request);
    return answer;
  }
  // The string-table numbers of the messages shown, in order.
  std::vector<int> StringIds() const {
    std::vector<int> ids;
    for (const MessageRequest& m : shown) ids.push_back(m.stringId);
    return ids;
  }
  std::vector<MessageRequest> shown;
  int answer = IDOK;
};

}  // namespace platform
