#include "ui/views/printout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/gtk/print.h>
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

namespace {

// A GtkPageSetup owned here.
struct PageSetupDeleter {
  void operator()(GtkPageSetup* setup) const { g_object_unref(setup); }
};
using PageSetupPtr = std::unique_ptr<GtkPageSetup, PageSetupDeleter>;

// The printer DC keeps its print data, and with it the toolkit's print
// context of the running job, to itself.
struct PrinterDcData : wxGtkPrinterDCImpl {
  static wxPrintData& Of(wxGtkPrinterDCImpl& dc) { return (dc.*(&PrinterDcData::GetPrintData))(); }
};

// The page set-up of the page being printed on `dc`, or null when `dc` is no
// printer DC of the toolkit. Owned by the toolkit.
GtkPageSetup* PrintingPageSetup(wxDC& dc) {
  auto* impl = dynamic_cast<wxGtkPrinterDCImpl*>(dc.GetImpl());
  if (!impl) return nullptr;
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(PrinterDcData::Of(*impl).GetNativeData());
  GtkPrintContext* context = native ? native->GetPrintContext() : nullptr;
  return context ? gtk_print_context_get_page_setup(context) : nullptr;
}

// The page set-up the toolkit prints `data` with: its paper and orientation
// with the paper's own margins, as the print dialog hands it to the job.
PageSetupPtr PageSetupFor(wxPrintData data) {
  data.ConvertToNative();
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
  if (!settings) return nullptr;
  PageSetupPtr setup(gtk_page_setup_new());
  gtk_page_setup_set_orientation(setup.get(), gtk_print_settings_get_orientation(settings));
  if (GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings)) {
    gtk_page_setup_set_paper_size_and_default_margins(setup.get(), paper);
    gtk_paper_size_free(paper);
  }
  return setup;
}

int ToUnits(double inches) { return static_cast<int>(std::lround(inches * kUnitsPerInch)); }

// The printable area of `setup` in 1/96 inch from the corner of the sheet
// as its picture is seen. The set-up keeps its margins as the paper has
// them upright; turned, another margin lies at the picture's left and top.
views::Rect PrintableAreaOf(GtkPageSetup* setup) {
  const auto margin = [setup](auto get) { return get(setup, GTK_UNIT_INCH); };
  double left = margin(gtk_page_setup_get_left_margin), top = margin(gtk_page_setup_get_top_margin);
  switch (gtk_page_setup_get_orientation(setup)) {
    case GTK_PAGE_ORIENTATION_PORTRAIT: break;
    case GTK_PAGE_ORIENTATION_LANDSCAPE:
      left = margin(gtk_page_setup_get_bottom_margin);
      top = margin(gtk_page_setup_get_left_margin);
      break;
    case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT:
      left = margin(gtk_page_setup_get_right_margin);
      top = margin(gtk_page_setup_get_bottom_margin);
      break;
    case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE:
      left = margin(gtk_page_setup_get_top_margin);
      top = margin(gtk_page_setup_get_right_margin);
      break;
  }
  const int x = ToUnits(left), y = ToUnits(top);
  return {x, y, x + ToUnits(gtk_page_setup_get_page_width(setup, GTK_UNIT_INCH)),
          y + ToUnits(gtk_page_setup_get_page_height(setup, GTK_UNIT_INCH))};
}

// The toolkit puts a printer DC's origin at the printable area's corner;
// the printer DC then moves it back by the set-up's left and top margins,
// taken as they are whatever the orientation. In printer dots, the shift
// that undoes that move.
wxPoint PrinterDcShift(GtkPageSetup* setup, int ppiX, int ppiY) {
  return {
      static_cast<int>(std::lround(gtk_page_setup_get_left_margin(setup, GTK_UNIT_INCH) * ppiX)),
      static_cast<int>(std::lround(gtk_page_setup_get_top_margin(setup, GTK_UNIT_INCH) * ppiY))};
}

}  // namespace

views::Rect CViewPrintout::PrintableArea() const {
  if (wxDC* dc = GetDC(); dc && !IsPreview()) {
    if (GtkPageSetup* setup = PrintingPageSetup(*dc)) return PrintableAreaOf(setup);
  }
  if (IsPreview()) {
    if (wxPrintPreviewBase* preview = GetPreview()) {
      if (PageSetupPtr setup = PageSetupFor(preview->GetPrintDialogData().GetPrintData()))
        return PrintableAreaOf(setup.get());
    }
  }
  return PrintRect();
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
  const views::Rect sheet = PrintRect();
  const views::Rect area = PrintableArea();
  if (sheet.Width() <= 0 || sheet.Height() <= 0 || area.Width() <= 0 || area.Height() <= 0)
    return false;
  if (IsPreview()) {
    // The preview draws the paper's sheet shrunk to its zoom, the picture
    // where the printer puts it.
    FitThisSizeToPage(wxSize(sheet.Width(), sheet.Height()));
    double scaleX = 1, scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    dc->SetDeviceOrigin(static_cast<int>(std::lround(area.left * scaleX)),
                        static_cast<int>(std::lround(area.top * scaleY)));
  } else {
    // One unit is 1/96 inch on paper, counted from the printable area's
    // corner.
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    dc->SetUserScale(double(ppiX) / kUnitsPerInch, double(ppiY) / kUnitsPerInch);
    GtkPageSetup* printing = PrintingPageSetup(*dc);
    const wxPoint shift = printing ? PrinterDcShift(printing, ppiX, ppiY) : wxPoint(0, 0);
    dc->SetDeviceOrigin(shift.x, shift.y);
  }
  drawPage_(*dc, views::Rect{0, 0, area.Width(), area.Height()});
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
