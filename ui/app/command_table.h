// The windows' side of the command table (shell/commands.h): per command,
// the handler of the application, the main frame or the active view that
// runs it, bound where the command's route says.
#pragma once

#include <wx/docview.h>

class CMainFrame;
class CQV410App;
class CQV410ViewBase;

namespace app {

void BindAppCommands(CQV410App& app);
void BindFrameCommands(CMainFrame& frame);
void BindViewCommands(CQV410ViewBase& view);

// A document template whose every new view is given the view commands.
class CommandViewTemplate : public wxDocTemplate {
 public:
  using wxDocTemplate::wxDocTemplate;

 protected:
  wxView* DoCreateView() override;
};

}  // namespace app
