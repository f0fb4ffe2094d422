#include "ui/app/main_frame.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "device/arrival_monitor.h"
#include "res/bitmaps.h"
#include "res/ids.h"
#include "shell/commands.h"
#include "shell/page_indicator.h"
#include "ui/app/command_table.h"
#include "ui/app/dialogs.h"
#include "ui/app/menu_keys.h"
#include "ui/app/menu_prompts.h"
#include "ui/controls/command_ids.h"
#include "ui/controls/last_view.h"
#include "ui/controls/maximize.h"
#include "ui/controls/page_info.h"
#include "ui/controls/resources.h"

using app::Resources;
namespace cmd = app::cmd;

CMainFrame::CMainFrame(wxDocManager* manager, std::unique_ptr<app::FrameDialogs> dialogs)
    : wxDocMDIParentFrame(manager, nullptr, wxID_ANY, Resources::String(res::str::kProgramTitle),
                          wxDefaultPosition, wxSize(1024, 720),
                          wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU),
      docManager_(manager),
      dialogs_(std::move(dialogs)),
      commands_(*this, *dialogs_),
      fileDialogs_(*this),
      fileCommands_(*this, fileDialogs_) {}

CMainFrame::~CMainFrame() {
  // The arrival thread ends before anything it could report to goes away.
  deviceMonitor_.reset();
}

bool CMainFrame::OnCreate(int splashMs) {
  ShowSplash(splashMs);
  if (!CreateToolBar128() || !CreateStatusBar5()) return false;

  const std::vector<wxAcceleratorEntry> keys = Resources::Get().Accelerators();
  wxMenuBar* menus = Resources::Get().LoadMenuBar(res::menu::kMain);
  if (menus) {
    app::KeepMenuKeysToTheTable(*menus, keys);
    app::GiveMenuPrompts(*menus);
  }
  SetMenuBar(menus);
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
  wxIcon icon;
  icon.CopyFromBitmap(res::DrawOwnIcon());
  SetIcon(icon);

  m_wndMdiClient = new CMdiClient;
  if (!m_wndMdiClient->Create(this)) return false;
  m_wndMdiClient->SetBitmap(res::bmp::kBackground);

  BindCommands();
  // Room for the background and the status bar below the menu and tool bar.
  KeepUsableWhenRestored(this, FromDIP(wxSize(320, 160)));
  // The monitor's thread only queues the arrival; the frame acts on it.
  deviceMonitor_ = std::make_unique<device::ArrivalMonitor>(
      [this] { CallAfter([this] { OnDeviceChange(app::kDeviceArrival); }); });
  LayoutBackground();
  UpdateTabStrip();
  FocusBackground();
  return true;
}

void CMainFrame::ShowSplash(int splashMs) {
  CSplashDlg splash;
  if (!splash.Create()) return;
  splash.CentreOnScreen();
  splash.Show();
  // The display maps a new window a moment later: let it come up and paint
  // (no other window of the program exists yet), then hold it still.
  for (int i = 0; i < 20; ++i) {
    // Twenty rounds of 5 ms give the splash about 100 ms to appear; with the default 1000 ms hold
    // it stands for about 1.1 seconds.
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  splash.Update();
  wxTheApp->SafeYieldFor(nullptr, wxEVT_CATEGORY_UI);
  wxMilliSleep(static_cast<unsigned long>(splashMs));
  splash.Hide();
}

bool CMainFrame::CreateToolBar128() {
  m_wndToolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP, wxID_ANY);
  if (!m_wndToolBar) return false;
  const wxBitmap strip = Resources::Get().TransparentBitmap(res::bmp::kToolBar);
  if (!strip.IsOk() || strip.GetWidth() < 7 * 17) return false;
  m_wndToolBar->SetToolBitmapSize(wxSize(17, 17));
  // Seven images of 17 by 17 pixels, one per button, in the order of the
  // buttons; a slot without a command is a separator and takes none.
  int slots = 0;
  for (const app::Command& c : app::kCommands) slots = std::max(slots, c.toolSlot + 1);
  int image = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const auto button = std::ranges::find(app::kCommands, slot, &app::Command::toolSlot);
    if (button == app::kCommands.end()) {
      m_wndToolBar->AddSeparator();
      continue;
    }
    const int id = button->id;
    const wxBitmap glyph = strip.GetSubBitmap(wxRect(17 * image++, 0, 17, 17));
    m_wndToolBar->AddTool(cmd::WinId(id), wxEmptyString, glyph, Resources::Tip(id), wxITEM_NORMAL)
        ->SetLongHelp(Resources::Prompt(id));
  }
  return m_wndToolBar->Realize();
}

bool CMainFrame::CreateStatusBar5() {
  m_wndStatusBar = CreateStatusBar(5);
  if (!m_wndStatusBar) return false;
  const wxString page = Resources::String(res::str::kPageLabel);
  // The -1 lets pane 0 take the width that is left; each other pane fits its label plus 12 pixels.
  int widths[5] = {-1, m_wndStatusBar->GetTextExtent(page).GetWidth() + 12,
                   m_wndStatusBar->GetTextExtent("CAP").GetWidth() + 12,
                   m_wndStatusBar->GetTextExtent("NUM").GetWidth() + 12,
                   m_wndStatusBar->GetTextExtent("SCRL").GetWidth() + 12};
  m_wndStatusBar->SetStatusWidths(5, widths);
  m_wndStatusBar->SetStatusText(page, 1);
  // Menu and tool help goes to pane 0, clear of the page indicator in pane 1.
  SetStatusBarPane(0);
  return true;
}

void CMainFrame::BindCommands() {
  app::BindFrameCommands(*this);

  Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) {
    e.Skip();
    if (wxMenu* menu = e.GetMenu()) OnInitMenuPopup(menu);
  });
  // The view's own tool bar buttons follow the handler rule alone; the
  // framework updates its stock ones itself.
  for (const app::Command& c : app::kCommands) {
    if (c.toolSlot < 0 || c.route != app::Route::kView || c.stockName) continue;
    Bind(
        wxEVT_UPDATE_UI,
        [this, id = c.id](wxUpdateUIEvent& e) { e.Enable(app::HasHandler(id, ViewOpen())); },
        cmd::WinId(c.id));
  }
  Bind(EVT_VIEW_PAGEINFO,
       [this](wxCommandEvent& e) { OnPageInfo(e.GetInt(), static_cast<int>(e.GetExtraLong())); });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    LayoutBackground();
  });
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown() && !IsMaximized()) Maximize();
  });
  Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
    e.Skip();
    // Child frames are destroyed after their close returns: the background
    // follows once things settle.
    UpdateBackground();
    UpdateTabStrip();
    UpdateLockIndicators();
    UpdateCaption();
  });
}

app::MenuContext CMainFrame::MenuState() const {
  return app::MenuContext{m_bNoData, m_bNoOtherId, m_nViewMode, ViewOpen()};
}

bool CMainFrame::ViewOpen() const { return docManager_->GetCurrentView() != nullptr; }

void CMainFrame::OnInitMenuPopup(wxMenu* menu) {
  const app::MenuContext context = MenuState();
  for (wxMenuItem* item : menu->GetMenuItems()) {
    // Separators have no state, and a submenu's items are handled when that submenu opens and
    // sends its own event.
    if (item->IsSeparator() || item->IsSubMenu()) continue;
    const int resId = cmd::ResId(item->GetId());
    // An item for which ResId gives 0 falls outside the menu rules and keeps its state.
    if (resId != 0) item->Enable(app::MenuItemEnabled(resId, context));
  }
}

void CMainFrame::OnPageInfo(int page, int pageCount) {
  if (m_wndStatusBar) m_wndStatusBar->SetStatusText(app::PageIndicatorText(page, pageCount), 1);
}

void CMainFrame::UpdateCaption() {
  wxString caption = Resources::String(res::str::kProgramTitle);
  if (const wxView* view = docManager_->GetCurrentView()) {
    // A document opened from a file is named after it; a new one has an
    // empty title (its made-up file name is no name of the user's).
    const wxDocument* doc = view->GetDocument();
    const wxString name = doc->GetDocumentSaved() ? doc->GetUserReadableName() : doc->GetTitle();
    if (!name.empty()) caption += " - " + name;
  }
  if (GetTitle() != caption) SetTitle(caption);
}

void CMainFrame::UpdateLockIndicators() {
  if (!m_wndStatusBar) return;
  const wxString caps = wxGetKeyState(WXK_CAPITAL) ? "CAP" : "";
  const wxString num = wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "";
  if (m_wndStatusBar->GetStatusText(2) != caps) m_wndStatusBar->SetStatusText(caps, 2);
  if (m_wndStatusBar->GetStatusText(3) != num) m_wndStatusBar->SetStatusText(num, 3);
}

void CMainFrame::CloseAllDocuments() {
  docManager_->CloseDocuments(true);
  UpdateBackground();
}

void CMainFrame::OpenFromTemplate(bool lastTemplate) {
  const wxList& templates = docManager_->GetTemplates();
  if (templates.empty()) return;
  auto* tmpl = static_cast<wxDocTemplate*>(lastTemplate ? templates.GetLast()->GetData()
                                                        : templates.GetFirst()->GetData());
  wxDocument* doc = tmpl->CreateDocument(wxEmptyString, wxDOC_NEW);
  if (!doc) return;
  doc->SetDocumentName(tmpl->GetDocumentName());
  if (!doc->OnNewDocument()) {
    doc->DeleteAllViews();
    return;
  }
  doc->Activate();
  UpdateBackground();
}

void CMainFrame::PostPageInfo(int page, int pageCount) { ::PostPageInfo(this, page, pageCount); }

void CMainFrame::ShowMaximized() { ::ShowMaximized(this); }

// The :: is essential: without it the name would resolve to this method and call itself without
// end.
void CMainFrame::RepaintLastView() { ::RepaintLastView(); }

void CMainFrame::UpdateBackground() {
  if (!m_wndMdiClient) return;
  const bool anyDocument = !docManager_->GetDocumentsVector().empty();
  if (anyDocument == !m_wndMdiClient->IsShown()) return;
  m_wndMdiClient->Show(!anyDocument);
  if (!anyDocument) {
    LayoutBackground();
    m_wndMdiClient->Raise();
    FocusBackground();
  }
}

void CMainFrame::FocusBackground() {
  // The accelerator table is asked only from the window that has the focus
  // up to the frame. With no view left, the focus would rest nowhere, so
  // Ctrl+O would do nothing until the user clicked into the client area.
  if (m_wndMdiClient && m_wndMdiClient->IsShown()) m_wndMdiClient->SetFocus();
}

void CMainFrame::UpdateTabStrip() {
  // The views' client window is the toolkit's notebook: its strip of tabs
  // shows only while there is more than one window to choose from.
  wxWindow* views = GetClientWindow();
  if (!views || !GTK_IS_NOTEBOOK(views->GetHandle())) return;
  auto* notebook = GTK_NOTEBOOK(views->GetHandle());
  const bool show = gtk_notebook_get_n_pages(notebook) > 1;
  if (gtk_notebook_get_show_tabs(notebook) != show) gtk_notebook_set_show_tabs(notebook, show);
  if (!show) return;
  // A window opened from a file carries its name. The one the Mode commands
  // opened is untitled and keeps no name of its own (the caption adds none
  // for it); its tab reads what it shows, as the Mode menu names it.
  for (wxDocument* doc : docManager_->GetDocumentsVector()) {
    for (wxView* view : doc->GetViewsVector()) {
      wxWindow* child = view->GetFrame();
      if (!child || !child->GetHandle()) continue;
      GtkWidget* tab = gtk_notebook_get_tab_label(notebook, child->GetHandle());
      if (!tab || !GTK_IS_LABEL(tab)) continue;
      const wxString name = child->GetLabel().empty() ? ModeName() : child->GetLabel();
      if (wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(tab))) != name)
        gtk_label_set_text(GTK_LABEL(tab), name.utf8_str());
    }
  }
}

wxString CMainFrame::ModeName() const {
  // The Mode item that shows the view on display.
  int item = 0;
  switch (m_nViewMode) {
    case views::ViewMode::Trend: item = cmd::kShowTrend; break;
    case views::ViewMode::Table: item = cmd::kShowTable; break;
    case views::ViewMode::Report: item = cmd::kShowAnalysis; break;
    case views::ViewMode::None: break;
  }
  const wxMenuBar* menus = GetMenuBar();
  if (!menus || item == 0) return wxString();
  return wxMenuItem::GetLabelText(menus->GetLabel(cmd::WinId(item)));
}

void CMainFrame::LayoutBackground() {
  // The frame fills its client area by itself only while it has one child
  // window; beside the background, the toolkit's own client window (the
  // notebook of the views) is sized here too, or it stays at no size at all.
  const wxRect client(wxPoint(0, 0), GetClientSize());
  // Both windows get the same rectangle; UpdateBackground decides which one is seen.
  if (wxWindow* views = GetClientWindow()) views->SetSize(client);
  if (m_wndMdiClient) m_wndMdiClient->SetSize(client);
}
