#include "ui/app/command_table.h"

#include <cstddef>

#include <wx/menu.h>

#include "shell/commands.h"
#include "ui/app/app.h"
#include "ui/app/main_frame.h"
#include "ui/controls/command_ids.h"
#include "ui/recordings/user_info.h"
#include "ui/views/view_base.h"

namespace app {
namespace {

using namespace res::cmd;

// A command's handler, in the column of the window that binds it. A row
// with none is left to the framework's own handler of its stock ID, or has
// no handler at all.
struct Handler {
  int id;
  void (*app)(CQV410App&) = nullptr;
  void (*frame)(CMainFrame&) = nullptr;
  void (*view)(CQV410ViewBase&) = nullptr;
};

// Row by row as the command table.
constexpr Handler kHandlers[] = {
    {.id = kNewDataCapture, .app = [](CQV410App& a) { a.OnNewDataCapture(); }},
    {.id = kFileOpen},
    {.id = kFileSave},
    {.id = kPrint},
    {.id = kPrintPreview},
    {.id = kAbout, .app = [](CQV410App& a) { a.OnAppAbout(); }},
    {.id = kExit, .frame = [](CMainFrame& f) { f.Close(); }},
    {.id = kPageUp, .view = [](CQV410ViewBase& v) { v.OnPageUp(); }},
    {.id = kPageDown, .view = [](CQV410ViewBase& v) { v.OnPageDown(); }},
    {.id = kRollStep, .view = [](CQV410ViewBase& v) { v.OnRollStep(); }},
    {.id = kOpenOtherId, .frame = [](CMainFrame& f) { f.Commands().OnOpenOtherId(); }},
    {.id = kShowTrend, .frame = [](CMainFrame& f) { f.Commands().OnShowTrend(); }},
    {.id = kShowTable, .frame = [](CMainFrame& f) { f.Commands().OnShowTable(); }},
    {.id = kShowAnalysis, .frame = [](CMainFrame& f) { f.Commands().OnShowAnalysis(); }},
    {.id = kCloseData, .frame = [](CMainFrame& f) { f.Commands().OnCloseData(); }},
    {.id = kUserInfo, .frame = [](CMainFrame& f) { recordings::OnUserInfo(f); }},
    {.id = kReportTitle, .frame = [](CMainFrame& f) { f.Commands().OnReportTitle(); }},
    {.id = kSaveData, .frame = [](CMainFrame& f) { f.FileCommands().OnSaveData(); }},
    {.id = kExportEventReport,
     .frame = [](CMainFrame& f) { f.FileCommands().OnExportEventReport(); }},
    {.id = kOpenSavedData, .frame = [](CMainFrame& f) { f.FileCommands().OnOpenSavedData(); }},
    {.id = kFindBluetoothRadio,
     .frame = [](CMainFrame& f) { f.Commands().OnFindBluetoothRadio(); }},
    {.id = kAnalysisSetup, .frame = [](CMainFrame& f) { f.Commands().OnAnalysisSetup(); }},
    {.id = kUnitSetup, .frame = [](CMainFrame& f) { f.Commands().OnUnitSetup(); }},
    {.id = kEditUndo},
    {.id = kEditCut},
    {.id = kEditCopy},
    {.id = kEditPaste},
    {.id = kNextPane},
    {.id = kPrevPane},
};

// Each row names the same command as the command table's row of its index.
// A handler sits only in the column of the command's route; a command of an
// ID of our own has one, as no framework handler knows that ID.
consteval bool MatchesTheCommandTable() {
  if (std::size(kHandlers) != kCommands.size()) return false;
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    const Command& c = kCommands[i];
    const Handler& h = kHandlers[i];
    if (h.id != c.id) return false;
    if (h.app && c.route != Route::kApp) return false;
    if (h.frame && c.route != Route::kFrame) return false;
    if (h.view && c.route != Route::kView) return false;
    const bool bound = h.app || h.frame || h.view;
    if (c.route != Route::kNone && !c.stockName && !bound) return false;
  }
  return true;
}
static_assert(MatchesTheCommandTable());

template <class Window, class Column>
void BindColumn(Window& window, Column Handler::*column) {
  for (const Handler& h : kHandlers) {
    const auto handler = h.*column;
    if (!handler) continue;
    window.Bind(
        wxEVT_MENU, [&window, handler](wxCommandEvent&) { handler(window); }, cmd::WinId(h.id));
  }
}

}  // namespace

void BindAppCommands(CQV410App& app) { BindColumn(app, &Handler::app); }

void BindFrameCommands(CMainFrame& frame) { BindColumn(frame, &Handler::frame); }

void BindViewCommands(CQV410ViewBase& view) { BindColumn(view, &Handler::view); }

wxView* CommandViewTemplate::DoCreateView() {
  wxView* view = wxDocTemplate::DoCreateView();
  if (auto* ours = dynamic_cast<CQV410ViewBase*>(view)) BindViewCommands(*ours);
  return view;
}

}  // namespace app
