#include "ui/views/printout.h"

#include <utility>

namespace {
// Drawing units on paper: 96 to the inch, as on a common screen.
constexpr int kUnitsPerInch = 96;
}  // namespace

CViewPrintout::CViewPrintout(DrawPage drawPage)
    : wxPrintout("Pulvane-KR-KRZ"), drawPage_(std::move(drawPage)) {}

void CViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
  *minPage = *maxPage = *selFrom = *selTo = 1;
}

views::Rect CViewPrintout::PrintRect() const {
  int w = 0, h = 0, ppiX = 0, ppiY = 0;
  GetPageSizePixels(&w, &h);
  GetPPIPrinter(&ppiX, &ppiY);
  if (ppiX <= 0 || ppiY <= 0) return {};
  return {0, 0, static_cast<int>(static_cast<long long>(w) * kUnitsPerInch / ppiX),
          static_cast<int>(static_cast<long long>(h) * kUnitsPerInch / ppiY)};
}

bool CViewPrintout::OnPrintPage(int page) {
  wxDC* dc = GetDC();
  if (!dc || !drawPage_ || page != 1) return false;
  const views::Rect rect = PrintRect();
  if (rect.Width() <= 0 || rect.Height() <= 0) return false;
  if (IsPreview()) {
    // The preview draws the paper's page shrunk to its zoom.
    FitThisSizeToPage(wxSize(rect.Width(), rect.Height()));
  } else {
    // One unit is 1/96 inch on paper.
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    dc->SetUserScale(double(ppiX) / kUnitsPerInch, double(ppiY) / kUnitsPerInch);
  }
  dc->SetDeviceOrigin(0, 0);
  drawPage_(*dc, rect);
  return true;
}
