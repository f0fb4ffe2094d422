// "Deleting Data ..." (dialog 218): a box without caption or reachable
// buttons, shown while the device acknowledges a deletion. The wait blocks
// the user-interface thread, so the box is painted once when shown and not
// again until it goes.
#pragma once

#include "device/device_commands.h"

class wxDialog;
class wxWindow;

class CDeletingData final : public device::DeletingBox {
 public:
  explicit CDeletingData(wxWindow* parent) : parent_(parent) {}
  ~CDeletingData() override { Close(); }
  CDeletingData(const CDeletingData&) = delete;
  CDeletingData& operator=(const CDeletingData&) = delete;

  // Creates the box modeless from template 218, centres it, shows it and
  // paints it at once.
  void Show() override;
  void Close() override;

  // The box while it is shown, null otherwise.
  wxDialog* Box() const { return m_pDeletingBox; }

 private:
  wxWindow* parent_;
  wxDialog* m_pDeletingBox = nullptr;
};
