// The one printed page of a view, on paper and in the print preview.
#pragma once

#include <functional>

#include <wx/print.h>
#include <wx/weakref.h>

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
  // 96 per inch.
  views::Rect PrintRect() const;

  // Where the printer can print on that page, in 1/96 inch from the sheet's
  // corner: the page less the toolkit's margins of the paper. The whole page
  // when the DC is no printer of the toolkit and no preview.
  views::Rect PrintableArea() const;

 private:
  DrawPage drawPage_;
};

// Copies a view's composed picture onto a paper or preview DC at (0, 0) in
// the DC's logical units. A preview shrinks the page to its zoom: the picture
// is scaled down smoothly there, so thin grid lines and small labels stay.
void DrawPagePicture(wxDC& dc, const wxBitmap& picture);

// The print preview of a view: opened at a size and zoom that show the whole
// page, and giving the keys back to the view's window when it closes.
class CViewPreviewFrame : public wxPreviewFrame {
 public:
  CViewPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                    wxWindow* viewWindow);
  void Initialize() override;

  // The largest of the zoom list's steps at which a page of `page` pixels
  // (at 100 %) fits a canvas of `canvas` pixels.
  static int FitZoom(const wxSize& page, const wxSize& canvas);

 private:
  wxWeakRef<wxWindow> viewWindow_;
};
