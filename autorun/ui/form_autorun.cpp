/*
 * Builds the start menu's window from "autorun.inf" and handles its showing, hiding and raising.
 * The constructor runs the whole start: the settings are read, the native window is created with
 * the border they ask for, and the rest is applied to it, ending with the page or the error page.
 * A bridge file cuts this short after the window is created, and the application then destroys the
 * form unseen. Later calls come from the tray, its menu and a second copy of the program.
 */
#include "autorun/ui/form_autorun.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include "autorun/core/inf_file.h"
#include "autorun/core/paths.h"
#include "autorun/ui/browser_hooks.h"
#include "autorun/ui/tray_icon.h"
#include "autorun/ui/wx_text.h"

namespace autorun {

namespace {

// The window's size as laid out for the menu pages.
constexpr int kClientWidth = 355;
constexpr int kClientHeight = 376;

long FrameStyle(const WindowSetup& setup) {
  long style = wxDEFAULT_FRAME_STYLE;
  switch (setup.border) {
    case BorderKind::Single: style &= ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX); break;
    case BorderKind::None:
    // Replaces the default style as a whole, caption included; the full-screen size is set later
    // in ApplyWindowSetup.
    case BorderKind::FullScreen: style = wxBORDER_NONE | wxCLIP_CHILDREN; break;
    case BorderKind::Sizeable:
    case BorderKind::Unchanged: break;
  }
  // Added after the switch, so that it also holds for the borderless styles.
  if (setup.stayOnTop) style |= wxSTAY_ON_TOP;
  return style;
}

}  // namespace

// Destroy leaves the deletion to the event loop, so the tray icon may be dropped while one of its
// own events is still being handled.
void TFormAutorun::TrayDeleter::operator()(AutorunTrayIcon* tray) const {
  tray->RemoveIcon();
  tray->Destroy();
}

// links_ takes the member rootDir_, as the parameter has been moved from by then. Members are
// initialised in the order the class declares them, so rootDir_ has to stay declared before
// links_.
TFormAutorun::TFormAutorun(std::string rootDir, MacroLinks& macros, const DesktopOpener& desktop,
                           ShowMessageFn showMessage)
    : rootDir_(std::move(rootDir)),
      desktop_(desktop),
      links_(rootDir_, macros, desktop),
      showMessage_(std::move(showMessage)) {
  FormCreate();
}

TFormAutorun::~TFormAutorun() { Timer1.Stop(); }

void TFormAutorun::FormCreate() {
  bridgeLaunched_ = false;
  FHiddenStart = false;
  LoadSettings();
}

void TFormAutorun::LoadSettings() {
  const auto inf = AutorunInf::Load(rootDir_ + "/autorun.inf");
  if (!inf) {
    // The window is made with default settings first, so that the error page has a browser to
    // appear in.
    CreateWindow(WindowSetup{});
    showMessage_("Unable to load autorun.inf.", "Velmora");
    ShowErrorPageSoon();
    return;
  }
  const StartSettings settings = ReadStartSettings(*inf, rootDir_);
  // Needed for a bridge start too: the application makes Form1 a child of this window and later
  // destroys it through Destroy.
  CreateWindow(settings.window);
  if (settings.bridgeFile) {
    if (FileExists(*settings.bridgeFile)) desktop_.Open(*settings.bridgeFile);
    // Set even when the file does not exist, so the program ends either way.
    bridgeLaunched_ = true;
    return;
  }
  ApplyWindowSetup(settings.window);
}

// The border can only be chosen when the window is made, so the window is
// made once the settings are known.
void TFormAutorun::CreateWindow(const WindowSetup& setup) {
  Create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, FrameStyle(setup));
  SetClientSize(kClientWidth, kClientHeight);
  Panel1 = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
  // Makes DP, which the sizer below takes, with Panel1 already there.
  CreateBrowser();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(DP, 1, wxEXPAND);
  Panel1->SetSizer(sizer);
  Timer1.SetOwner(this);
  // SetOwner without an id gives the timer a new one, so the id can be asked for only after that
  // call.
  Bind(wxEVT_TIMER, &TFormAutorun::Timer1Timer, this, Timer1.GetId());
}

void TFormAutorun::ApplyWindowSetup(const WindowSetup& setup) {
  // Made before the caption is known and shown further down with the caption as its hint. FormShow
  // also goes by whether Tray is set.
  if (setup.trayIcon) Tray.reset(new AutorunTrayIcon(*this));
  FHiddenStart = setup.hiddenStart;

  const wxString caption = ToWx(setup.caption);
  SetTitle(caption);
  wxTheApp->SetAppDisplayName(caption);
  if (Tray) Tray->ShowWithHint(caption);

  if (!setup.iconFile.empty() && FileExists(setup.iconFile)) {
    wxLogNull quiet;  // a file that does not load leaves the icon as it is
    wxIcon icon;
    if (icon.LoadFile(ToWx(setup.iconFile), wxBITMAP_TYPE_ICO) && icon.IsOk()) SetIcon(icon);
  }

  // Each step keeps the other dimension as it is: "width" 500 alone changes 355 x 376 to 500 x
  // 376. Negative values become 0.
  if (setup.clientWidth) SetClientSize(std::max(0, *setup.clientWidth), GetClientSize().y);
  if (setup.clientHeight) SetClientSize(GetClientSize().x, std::max(0, *setup.clientHeight));

  // Added before the page is loaded below, so that the first page is already covered.
  if (!setup.scrollBars) {
    DP->AddUserScript("document.documentElement.style.overflow = 'hidden';",
                      wxWEBVIEW_INJECT_AT_DOCUMENT_END);
  }

  if (setup.maximised) Maximize();
  if (setup.border == BorderKind::FullScreen) {
    // GetFromWindow gives -1 when the window is on no display; the first display is used then.
    const int display = std::max(0, wxDisplay::GetFromWindow(this));
    const wxSize screen = wxDisplay(static_cast<unsigned>(display)).GetGeometry().GetSize();
    SetSize(0, 0, screen.x, screen.y);
    Raise();
  }

  // Comes after all sizing, so that centring works with the final size. In full screen neither
  // branch applies, as ReadStartSettings leaves both settings unset.
  if (setup.centred) {
    CentreOnScreen();
  } else if (setup.position) {
    Move(setup.position->left, setup.position->top);
  }

  if (FileExists(setup.pagePath)) {
    LoadPage(setup.pagePath);
  } else {
    ShowErrorPageSoon();
  }
}

// Hide() also ends up here, with show false, and so skips FormShow. The result is that of wxFrame:
// false when nothing changed.
bool TFormAutorun::Show(bool show) {
  const bool changed = wxFrame::Show(show);
  if (show) FormShow();
  return changed;
}

// A start in the tray or a hidden start leaves no button on the task bar.
void TFormAutorun::FormShow() {
  // Runs at every showing; setting the same flag again changes nothing.
  if (FHiddenStart || Tray) SetWindowStyleFlag(GetWindowStyleFlag() | wxFRAME_NO_TASKBAR);
}

// A window hidden through the tray stays hidden: raising it here would
// show it again.
void TFormAutorun::RestoreAndRaise() {
  if (!IsShown()) return;
  if (IsIconized()) Iconize(false);
  Raise();
}

void TFormAutorun::TrayClick() {
  if (IsShown()) {
    Hide();
  } else {
    Show();
  }
}

// Hides the window instead of iconizing it, so RestoreAndRaise leaves it alone until the tray
// shows it again.
void TFormAutorun::Minimize1Click() { Hide(); }

void TFormAutorun::Show1Click() { Show(); }

void TFormAutorun::Close1Click() { Close(); }

}  // namespace autorun
