/*
 * Fills both dialogs from resource templates; Create returns false when the template cannot be
 * loaded, and callers then skip showing the dialog.
 */
#include "ui/app/dialogs.h"

#include <wx/statbmp.h>

#include "res/ids.h"
#include "ui/controls/resources.h"

bool CSplashDlg::Create() {
  return app::Resources::Get().LoadDialog(this, nullptr, res::dlg::kSplash);
}

bool CAboutDlg::Create(wxWindow* parent) {
  if (!app::Resources::Get().LoadDialog(this, parent, res::dlg::kAbout)) return false;
  // The template's picture as it is drawn, on its transparent colour.
  if (auto* picture = dynamic_cast<wxStaticBitmap*>(FindWindow("picture215"))) {
    const wxBitmap bitmap = app::Resources::Get().TransparentBitmap(res::bmp::kAboutPicture);
    // If the bitmap is not usable, the control keeps what the template gave it.
    if (bitmap.IsOk()) picture->SetBitmap(bitmap);
  }
  return true;
}
