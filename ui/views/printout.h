// The one printed page of a view, on paper and in the print preview.
#pragma once

#include <functional>

#include <wx/print.h>

#include "views/canvas.h"

class CViewPrintout : public wxPrintout {
 public:
  // Draws the view's picture on a paper or preview DC into the page's
  // rectangle in 1/96 inch.
  using DrawPage = std::function<void(wxDC& dc, const views::Rect& rcPrint)>;

  explicit CViewPrintout(DrawPage drawPage);

  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
  bool OnPrintPage(int page) override;

  // The page in 1/96 inch: the printer's page size in its pixels, turned to
  // 96 per inch. Used as the drawing rectangle of the printed picture.
  views::Rect PrintRect() const;

 private:
  DrawPage drawPage_;
};
