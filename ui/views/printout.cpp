#include "ui/views/printout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>

namespace {
// Drawing units on paper: 96 to the inch, as on a common screen.
constexpr int kUnitsPerInch = 96;
// The zoom steps the preview's zoom list offers, largest first.
constexpr int kZoomSteps[] = {200, 150, 120, 100, 85, 75, 70, 65, 60, 55,
                              50,  45,  40,  35,  30, 25, 20, 15, 10};
// Room around the page on the preview's canvas: its margin and shadow.
constexpr int kCanvasSlack = 48;
// The part of the screen's work area the preview opens over.
constexpr double kScreenShare = 0.9;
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

void DrawPagePicture(wxDC& dc, const wxBitmap& picture) {
  double scaleX = 1, scaleY = 1;
  dc.GetUserScale(&scaleX, &scaleY);
  if (scaleX >= 1 && scaleY >= 1) {
    // Paper: the printer's own resolution takes the picture as it is.
    dc.DrawBitmap(picture, 0, 0);
    return;
  }
  // Shrunk by the DC, the picture would lose whole rows and columns of
  // pixels; shrunk here, each pixel of the page averages the ones it covers.
  const int w = std::max(1, static_cast<int>(std::lround(picture.GetWidth() * scaleX)));
  const int h = std::max(1, static_cast<int>(std::lround(picture.GetHeight() * scaleY)));
  const wxBitmap shrunk(picture.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_HIGH));
  const wxPoint at(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
  const wxPoint origin = dc.GetLogicalOrigin();
  const wxPoint deviceOrigin = dc.GetDeviceOrigin();
  dc.SetUserScale(1, 1);
  dc.SetLogicalOrigin(0, 0);
  dc.SetDeviceOrigin(0, 0);
  dc.DrawBitmap(shrunk, at.x, at.y);
  dc.SetDeviceOrigin(deviceOrigin.x, deviceOrigin.y);
  dc.SetLogicalOrigin(origin.x, origin.y);
  dc.SetUserScale(scaleX, scaleY);
}

namespace {
wxSize PreviewSize(wxWindow* parent) {
  const int display = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
  const wxRect area =
      wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  return {static_cast<int>(area.width * kScreenShare),
          static_cast<int>(area.height * kScreenShare)};
}
}  // namespace

CViewPreviewFrame::CViewPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent,
                                     const wxString& title, wxWindow* viewWindow)
    : wxPreviewFrame(preview, parent, title, wxDefaultPosition, PreviewSize(parent)),
      viewWindow_(viewWindow) {
  // Closing re-enables the windows the preview disabled; only then can the
  // view's window take the focus, which it lost while it was disabled.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    event.Skip();
    if (wxWindow* view = viewWindow_.get()) {
      view->CallAfter([view] { view->SetFocus(); });
    }
  });
}

int CViewPreviewFrame::FitZoom(const wxSize& page, const wxSize& canvas) {
  if (page.x <= 0 || page.y <= 0) return kZoomSteps[0];
  for (int zoom : kZoomSteps) {
    if (page.x * zoom / 100 + kCanvasSlack <= canvas.x &&
        page.y * zoom / 100 + kCanvasSlack <= canvas.y)
      return zoom;
  }
  return kZoomSteps[std::size(kZoomSteps) - 1];
}

void CViewPreviewFrame::Initialize() {
  wxPreviewFrame::Initialize();
  if (!m_printPreview || !m_previewCanvas) return;
  // The canvas takes the frame's size from the layout only when asked.
  Layout();
  // The paper at 100 %: its printer pixels at the screen's resolution.
  wxPrintout* printout = m_printPreview->GetPrintout();
  if (!printout) return;
  int w = 0, h = 0, screenX = 0, screenY = 0, printerX = 0, printerY = 0;
  printout->GetPageSizePixels(&w, &h);
  printout->GetPPIScreen(&screenX, &screenY);
  printout->GetPPIPrinter(&printerX, &printerY);
  if (printerX <= 0 || printerY <= 0) return;
  const wxSize page(static_cast<int>(static_cast<long long>(w) * screenX / printerX),
                    static_cast<int>(static_cast<long long>(h) * screenY / printerY));
  const int zoom = FitZoom(page, m_previewCanvas->GetClientSize());
  m_printPreview->SetZoom(zoom);
  if (m_controlBar) m_controlBar->SetZoomControl(zoom);
}
