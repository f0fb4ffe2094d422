// The one printed page of a view, on paper and in the print preview.
#pragma once

#include <wx/print.h>

#include "views/canvas.h"

class CQV410ViewBase;

class CViewPrintout : public wxPrintout {
 public:
  explicit CViewPrintout(CQV410ViewBase* view);

  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
  bool OnPrintPage(int page) override;

  // The page in 1/96 inch: the printer's page size in its pixels, turned to
  // 96 per inch. Used as the drawing rectangle of the printed picture.
  views::Rect PrintRect() const;

 private:
  CQV410ViewBase* view_;
};
