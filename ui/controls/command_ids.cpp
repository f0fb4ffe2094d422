#include "ui/controls/command_ids.h"

#include <string>

#include <wx/defs.h>
#include <wx/xrc/xmlres.h>

namespace app::cmd {
namespace {

struct Stock {
  int resId;
  int winId;
  const char* name;
};

// New data capture is deliberately not wxID_NEW: the document manager would
// take that as "new document"; Exit is not wxID_EXIT, which brings a key of
// its own (Ctrl+Q) that the program does not have. The generic open and
// save, print, preview and About are the framework's own commands.
constexpr Stock kStock[] = {
    {kFileOpen, wxID_OPEN, "wxID_OPEN"},      {kFileSave, wxID_SAVE, "wxID_SAVE"},
    {kPrint, wxID_PRINT, "wxID_PRINT"},       {kPrintPreview, wxID_PREVIEW, "wxID_PREVIEW"},
    {kAbout, wxID_ABOUT, "wxID_ABOUT"},
};

}  // namespace

std::string XrcName(int resId) {
  for (const auto& s : kStock)
    if (s.resId == resId) return s.name;
  return "ID_" + std::to_string(resId);
}

int WinId(int resId) {
  for (const auto& s : kStock)
    if (s.resId == resId) return s.winId;
  return wxXmlResource::GetXRCID(XrcName(resId).c_str());
}

int ResId(int winId) {
  for (const auto& s : kStock)
    if (s.winId == winId) return s.resId;
  constexpr int kAll[] = {kNewDataCapture, kExit, kPageUp, kPageDown, kOpenOtherId, kShowTrend,
                          kShowTable, kCloseData, kUserInfo, kReportTitle, kOpenSavedData,
                          kRollStep, kSaveData, kShowAnalysis, kAnalysisSetup,
                          kFindBluetoothRadio, kUnitSetup, kExportEventReport,
                          kEditCopy, kEditCut, kEditPaste, kEditUndo, kNextPane, kPrevPane};
  for (int id : kAll)
    if (WinId(id) == winId) return id;
  return 0;
}

}  // namespace app::cmd
