#include "ui/app/dialogs.h"

#include "ui/controls/resources.h"

bool CSplashDlg::Create() { return app::Resources::Get().LoadDialog(this, nullptr, 141); }

bool CAboutDlg::Create(wxWindow* parent) {
  return app::Resources::Get().LoadDialog(this, parent, 100);
}
