#include "ui/device/deleting_data.h"

#include <wx/dialog.h>

#include "res/ids.h"
#include "ui/controls/paint_now.h"
#include "ui/controls/resources.h"

void CDeletingData::Show() {
  Close();
  auto* box = new wxDialog;
  if (!app::Resources::Get().LoadDialog(box, parent_, res::dlg::kDeletingData)) {
    delete box;
    return;
  }
  m_pDeletingBox = box;
  box->CentreOnScreen();
  box->Show();
  box->Raise();
  // Painted before the wait begins; nothing else of the program runs meanwhile.
  app::PaintNow(*box);
}

void CDeletingData::Close() {
  if (!m_pDeletingBox) return;
  m_pDeletingBox->Destroy();
  m_pDeletingBox = nullptr;
}
