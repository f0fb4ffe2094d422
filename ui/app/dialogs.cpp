#include "ui/app/dialogs.h"

#include "ui/controls/resources.h"
#include "res/ids.h"

bool CSplashDlg::Create() { return app::Resources::Get().LoadDialog(this, nullptr, res::dlg::kSplash); }

bool CAboutDlg::Create(wxWindow* parent) {
  return app::Resources::Get().LoadDialog(this, parent, res::dlg::kAbout);
}
