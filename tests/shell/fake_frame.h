// A main frame that records what it was asked to do, and in which display mode.
#pragma once

#include <string>
#include <vector>

#include "recordings/model.h"
#include "shell/frame_state.h"

namespace testsupport {

class FakeFrame : public app::FrameState {
 public:
  void CloseAllDocuments() override {
    log.push_back("close");
    open.clear();
  }
  void OpenFromTemplate(bool last) override {
    log.push_back(std::string(last ? "open table" : "open trend") + " mode " +
                  std::to_string(static_cast<int>(m_nViewMode)) + " page " +
                  std::to_string(recordings::g_curPage));
    open.push_back(last);
  }
  void PostPageInfo(int page, int count) override {
    log.push_back("page " + std::to_string(page) + "/" + std::to_string(count));
  }
  void ShowMaximized() override { log.push_back("maximise"); }
  void RepaintLastView() override { ++repaints; }

  std::vector<std::string> log;
  std::vector<bool> open;
  int repaints = 0;
};

}  // namespace testsupport
