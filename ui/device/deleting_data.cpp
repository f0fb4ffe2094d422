#include "ui/device/deleting_data.h"

#include <wx/dialog.h>

#include "res/ids.h"
#include "ui/controls/resources.h"

void CDeletingData::Show() {
  Close();
  auto* box = new wxDialog;
  if (!app::Resources::Get().LoadDialog(box, m_parent, res::dlg::kDeletingData)) {
    delete box;
    return;
  }
  m_pDeletingBox = box;
  box->CentreOnScreen();
  box->Show();
  // No event is handled until the wait is over: paint the box and its text now.
  box->Raise();
  box->Update();
  for (wxWindow* child : box->GetChildren()) child->Update();
}

void CDeletingData::Close() {
  if (!m_pDeletingBox) return;
  m_pDeletingBox->Destroy();
  m_pDeletingBox = nullptr;
}
