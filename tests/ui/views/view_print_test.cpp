// The printed page: the application's print settings, the page in the
// print preview's image and a page printed to a PDF file.
#include "tests/ui/views/preview_frame.h"
#include "tests/ui/views/print_dialog.h"
#include "tests/ui/views/view_fixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <cairo-pdf.h>
#include <gtk/gtk.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/utils.h>

#include "ui/views/printout.h"
#include "views/table_layout.h"
#include "views/trend_layout.h"

namespace viewwin {
namespace {

// A4 landscape.
constexpr double kPageWidthPt = 841.89, kPageHeightPt = 595.28;  // in points

// Runs the printout's one page on `dc` as the framework runs it on a printer
// of `dpi` dots per inch with a page of `w` by `h` dots.
bool PrintOnePage(wxPrintout& printout, wxDC& dc, int dpi, int w, int h) {
  printout.SetPPIScreen(96, 96);
  printout.SetPPIPrinter(dpi, dpi);
  printout.SetPageSizePixels(w, h);
  printout.SetPaperRectPixels(wxRect(0, 0, w, h));
  printout.SetDC(&dc);
  printout.OnPreparePrinting();
  printout.OnBeginPrinting();
  if (!printout.OnBeginDocument(1, 1)) return false;
  int minPage = 0, maxPage = 0, from = 0, to = 0;
  printout.GetPageInfo(&minPage, &maxPage, &from, &to);
  const bool printed =
      maxPage == 1 && printout.HasPage(1) && !printout.HasPage(2) && printout.OnPrintPage(1);
  printout.OnEndDocument();
  printout.OnEndPrinting();
  return printed;
}

class ViewPrintTest : public ViewWindowTest {
 protected:
  CQV410TrendView& ShowTrend() {
    MakeRecording(5000);
    Show(&app::FrameCommands::OnShowTrend);
    Render(Trend());
    return Trend();
  }
};

TEST_F(ViewPrintTest, PrintingKeepsA4LandscapeAndQuality600InTheApplicationsPrintData) {
  CQV410TrendView& view = ShowTrend();
  wxPrintData& data = wxDocManager::GetDocumentManager()->GetPageSetupDialogData().GetPrintData();
  data.SetOrientation(wxPORTRAIT);
  data.SetPaperId(wxPAPER_LETTER);
  std::unique_ptr<wxPrintout> printout(view.OnCreatePrintout());
  ASSERT_NE(printout, nullptr);
  EXPECT_EQ(data.GetPaperId(), wxPAPER_A4);
  EXPECT_EQ(data.GetOrientation(), wxLANDSCAPE);
  EXPECT_EQ(data.GetQuality(), 600);
}

// The framework's preview frame, opened by the menu command, paints the page
// at its zoom: the picture laid out on the paper's printable area.
TEST_F(ViewPrintTest, PreviewCommandShowsThePageLaidOutInNinetySixthsOfAnInch) {
  CQV410TrendView& view = ShowTrend();
  Command(app::cmd::kPrintPreview);
  wxPreviewFrame* frame = nullptr;
  testsupport::PumpUntil([&] { return (frame = ShownPreviewFrame()) != nullptr; });
  ASSERT_NE(frame, nullptr);
  wxPrintPreviewBase* preview = PreviewOf::Get(frame);
  ASSERT_NE(preview, nullptr);
  preview->SetZoom(40);  // the whole page inside the window
  ASSERT_TRUE(preview->RenderPage(1));
  const views::TrendLayout t = view.layout_;  // as the page was laid out
  wxPreviewCanvas* canvas = preview->GetCanvas();
  const wxSize size = canvas->GetClientSize();
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC dc(bitmap);
    ASSERT_TRUE(preview->PaintPage(canvas, dc));
  }
  const wxImage image = bitmap.ConvertToImage();
  frame->Close(true);
  testsupport::Pump();

  // The printable area of A4 landscape is 1045 by 746 units of 1/96 inch.
  EXPECT_NEAR(t.m_rcDraw.Width(), 1045, 1);
  EXPECT_NEAR(t.m_rcDraw.Height(), 746, 1);
  EXPECT_EQ(t.m_nSamplesPerScreen, 900);
  // The page is where the view's background colour is; probes scale with it.
  int left = size.x, top = size.y, right = -1;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if (PixelAt(image, x, y) == Colour{255, 182, 147}) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
      }
  ASSERT_GT(right - left, 200);
  const double scale = double(right - left + 1) / t.m_rcDraw.Width();
  const auto at = [&](int x, int y) {
    return PixelAt(image, left + int(x * scale + 0.5), top + int(y * scale + 0.5));
  };
  EXPECT_EQ(at(t.m_rcHeader.left + 8, t.m_rcHeader.bottom - 8), (Colour{184, 192, 169}));
  EXPECT_EQ(at(t.m_rcSpO2Panel.left + 8, t.m_rcSpO2Panel.top + 8), (Colour{250, 245, 171}));
  EXPECT_EQ(at(t.m_rcPulsePanel.left + 8, t.m_rcPulsePanel.bottom - 8), (Colour{193, 250, 253}));
  // The next screen paint lays the window out again.
  Render(view);
  EXPECT_NE(view.layout_.m_rcDraw, t.m_rcDraw);
}

// The preview frame the menu command opens, or null.
wxPreviewFrame* OpenPreview() {
  wxPreviewFrame* frame = nullptr;
  testsupport::PumpUntil([&] { return (frame = ShownPreviewFrame()) != nullptr; });
  return frame;
}

// The preview's canvas as painted at `zoom`, and where the paper lies on it:
// the picture drawn over the bitmap's black.
struct PreviewPicture {
  wxImage image;
  wxRect paper;
};
PreviewPicture PaintPreview(wxPrintPreviewBase& preview, int zoom) {
  preview.SetZoom(zoom);
  PreviewPicture p;
  if (!preview.RenderPage(1)) return p;
  wxPreviewCanvas* canvas = preview.GetCanvas();
  const wxSize size = canvas->GetVirtualSize();
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC dc(bitmap);
    if (!preview.PaintPage(canvas, dc)) return p;
  }
  p.image = bitmap.ConvertToImage();
  // PaintPage leaves the memory bitmap's black where it draws no page.
  int left = size.x, top = size.y, right = -1, bottom = -1;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if (PixelAt(p.image, x, y) != Colour{0, 0, 0}) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  if (right > left) p.paper = wxRect(wxPoint(left, top), wxPoint(right, bottom));
  return p;
}

// The lines across a rectangle of the page (in units of the page `width`
// wide): runs of rows darker on average than the rectangle's last row.
int LinesAcross(const PreviewPicture& p, const views::Rect& r, int width) {
  const double scale = double(p.paper.width) / width;
  const int left = p.paper.x + int(r.left * scale + 1),
            right = p.paper.x + int(r.right * scale - 1);
  const int top = p.paper.y + int(r.top * scale + 1),
            bottom = p.paper.y + int(r.bottom * scale - 1);
  const auto darkness = [&](int y) {
    long sum = 0;
    for (int x = left; x < right; ++x) {
      const Colour c = PixelAt(p.image, x, y);
      sum += 3 * 255 - c.r - c.g - c.b;
    }
    return sum / std::max(1, right - left);
  };
  const long plain = darkness(bottom - 1);
  int runs = 0;
  bool inRun = false;
  for (int y = top; y < bottom; ++y) {
    const bool dark = darkness(y) > plain + 24;
    runs += dark && !inRun;
    inRun = dark;
  }
  return runs;
}

TEST_F(ViewPrintTest, PreviewOpensShowingTheWholePageAndGivesTheKeysBackToTheView) {
  CQV410TrendView& view = ShowTrend();
  Command(app::cmd::kPrintPreview);
  wxPreviewFrame* frame = OpenPreview();
  ASSERT_NE(frame, nullptr);
  wxPrintPreviewBase* preview = PreviewOf::Get(frame);
  ASSERT_NE(preview, nullptr);
  testsupport::Pump();
  // The page and the room around it need no scrolling.
  wxPreviewCanvas* canvas = preview->GetCanvas();
  const wxSize virtualSize = canvas->GetVirtualSize(), client = canvas->GetClientSize();
  EXPECT_LE(virtualSize.x, client.x) << "zoom " << preview->GetZoom();
  EXPECT_LE(virtualSize.y, client.y) << "zoom " << preview->GetZoom();
  // Not a thumbnail either: at least half the size of the paper on screen.
  EXPECT_GE(preview->GetZoom(), 50);
  EXPECT_EQ(frame->GetControlBar()->GetZoomControl(), preview->GetZoom());

  frame->Close(true);
  testsupport::PumpUntil([] { return ShownPreviewFrame() == nullptr; });
  // The view's window is the frame's focus, whichever window of the display
  // is active.
  GtkWidget* canvasWidget = view.canvas_->m_wxwindow;
  testsupport::PumpUntil([&] { return gtk_widget_is_focus(canvasWidget); });
  EXPECT_TRUE(gtk_widget_is_focus(canvasWidget));
}

TEST(PreviewZoom, IsTheLargestStepAtWhichThePageFits) {
  struct Case {
    wxSize page, canvas;
    int zoom;
  };
  const Case cases[] = {
      {{1122, 793}, {1420, 820}, 85},  // 100 % leaves no room for the margin
      {{1122, 793}, {1200, 900}, 100},
      {{1122, 793}, {560, 700}, 45},  // the width decides
      {{1122, 793}, {3000, 3000}, 200},
      {{1122, 793}, {60, 60}, 10},  // never below the list's smallest
  };
  for (const Case& c : cases)
    EXPECT_EQ(CViewPreviewFrame::FitZoom(c.page, c.canvas), c.zoom)
        << c.canvas.x << "x" << c.canvas.y;
}

// Shrunk to the zoom, the trend keeps every line of its grid it has at 100 %.
TEST_F(ViewPrintTest, PreviewBelowFullSizeKeepsEveryGridLine) {
  ShowTrend();
  MakeRecording(0);  // the grid alone, no curve across it
  Command(app::cmd::kPrintPreview);
  wxPreviewFrame* frame = OpenPreview();
  ASSERT_NE(frame, nullptr);
  wxPrintPreviewBase* preview = PreviewOf::Get(frame);
  ASSERT_NE(preview, nullptr);
  const PreviewPicture full = PaintPreview(*preview, 100);
  ASSERT_TRUE(full.image.IsOk());
  const views::TrendLayout t = Trend().layout_;
  const int lines = LinesAcross(full, t.m_rcSpO2Plot, t.m_rcDraw.Width());
  EXPECT_GE(lines, 4);
  for (int zoom : {85, 70, 55}) {
    const PreviewPicture shrunk = PaintPreview(*preview, zoom);
    ASSERT_TRUE(shrunk.image.IsOk());
    EXPECT_EQ(LinesAcross(shrunk, t.m_rcSpO2Plot, t.m_rcDraw.Width()), lines) << zoom << " %";
  }
  frame->Close(true);
  testsupport::PumpUntil([] { return ShownPreviewFrame() == nullptr; });
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ViewPrintTest, TableAndReportPrintToAnA4LandscapePdfPage) {
  MakeRecording(5000);
  for (const auto& show : {&app::FrameCommands::OnShowTable, &app::FrameCommands::OnShowAnalysis}) {
    Show(show);
    const std::string path = (workDir.path() / "page.pdf").string();
    std::unique_ptr<wxPrintout> printout(Table().OnCreatePrintout());
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPageWidthPt, kPageHeightPt);
    // Without object streams the page objects stay readable as text.
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
    cairo_t* cr = cairo_create(surface);
    {
      wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
      // A PDF page counts in points, 72 to the inch.
      EXPECT_TRUE(PrintOnePage(*printout, dc, 72, 842, 595));
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    // 842 by 595 points are 1122 by 793 units of 1/96 inch.
    EXPECT_EQ(Table().layout_.m_rcDraw, (views::Rect{0, 0, 1122, 793}));

    const std::string pdf = ReadAll(path);
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    double x0 = -1, y0 = -1, w = 0, h = 0;
    const size_t box = pdf.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    ASSERT_EQ(std::sscanf(pdf.c_str() + box, "/MediaBox [ %lf %lf %lf %lf", &x0, &y0, &w, &h), 4);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_NEAR(w, kPageWidthPt, 0.5);
    EXPECT_NEAR(h, kPageHeightPt, 0.5);
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);  // the composed picture
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
      pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 1);
  }
}

// The sheet of a PDF file read back at 96 dots per inch, one pixel a unit
// of the views' page.
wxImage ReadBackPage(const std::string& pdf) {
  const std::string prefix = pdf.substr(0, pdf.size() - 4);
  const char* const argv[] = {"pdftoppm",    "-png",      "-r",           "96",
                              "-singlefile", pdf.c_str(), prefix.c_str(), nullptr};
  if (wxExecute(argv, wxEXEC_BLOCK) != 0) return {};
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  return wxImage(prefix + ".png", wxBITMAP_TYPE_PNG);
}

// The box of the pixels of `area` that are not the paper's white: where the
// picture lies.
wxRect PictureIn(const wxImage& image, const wxRect& area) {
  int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = area.x - 1,
      bottom = area.y - 1;
  for (int y = area.y; y <= area.GetBottom(); ++y)
    for (int x = area.x; x <= area.GetRight(); ++x) {
      const Colour c = PixelAt(image, x, y);
      if (c.r < 245 || c.g < 245 || c.b < 245) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
  return right < left ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// The report leaves its page's edges white: its picture lies inside.
void ExpectInside(const wxRect& got, const views::Rect& want) {
  EXPECT_GE(got.x, want.left);
  EXPECT_GE(got.y, want.top);
  EXPECT_LE(got.GetRight() + 1, want.right);
  EXPECT_LE(got.GetBottom() + 1, want.bottom);
}

void ExpectNearRect(const wxRect& got, const views::Rect& want, int slack) {
  EXPECT_NEAR(got.x, want.left, slack);
  EXPECT_NEAR(got.y, want.top, slack);
  EXPECT_NEAR(got.GetRight() + 1, want.right, slack);
  EXPECT_NEAR(got.GetBottom() + 1, want.bottom, slack);
}

// The toolkit's A4 leaves a quarter inch at three edges of the upright sheet
// and 0.56 inch at its foot, which lies at the left of a landscape sheet. In
// 1/96 inch from the sheet's corner:
constexpr views::Rect kLandscapePrintable{54, 24, 54 + 1045, 24 + 746};
constexpr views::Rect kPortraitPrintable{24, 24, 24 + 746, 24 + 1045};

class ViewPaperTest : public ViewPrintTest {
 protected:
  // The application's print data set for the file printer and a new PDF
  // file, which the print dialog then opens on; the file's path.
  std::string ChoosePdf(const std::string& name) {
    wxPrintData& data = wxDocManager::GetDocumentManager()->GetPageSetupDialogData().GetPrintData();
    data.SetPrinterName("Print to File");
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    const std::string path = (workDir.path() / name).string();
    if (native) ChooseFilePrinter(native->GetPrintConfig(), "file://" + path);
    AnswerPrintDialog();
    return path;
  }
  // The sheet once the file is written whole.
  static wxImage PrintedSheet(const std::string& path) {
    testsupport::PumpUntil([&] { return ReadAll(path).find("%%EOF") != std::string::npos; });
    return ReadBackPage(path);
  }
};

// What the print command sends to paper is the view's whole picture, laid
// out on the printable area and placed on it: no part falls off the sheet.
TEST_F(ViewPaperTest, PrintCommandPutsTheWholePictureOnThePrintableArea) {
  MakeRecording(5000);
  const struct {
    void (app::FrameCommands::*show)();
    const char* name;
    bool coloursItsEdges;  // else white at the page's edges
  } views[] = {{&app::FrameCommands::OnShowTrend, "trend", true},
               {&app::FrameCommands::OnShowTable, "table", true},
               {&app::FrameCommands::OnShowAnalysis, "report", false}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    Show(v.show);
    const std::string path = ChoosePdf(std::string(v.name) + ".pdf");
    Command(app::cmd::kPrint);
    const wxImage sheet = PrintedSheet(path);
    ASSERT_TRUE(sheet.IsOk());
    EXPECT_NEAR(sheet.GetWidth(), 1122, 1);
    EXPECT_NEAR(sheet.GetHeight(), 793, 1);
    EXPECT_EQ(dynamic_cast<CQV410ViewBase&>(*CurrentView()).m_rcPrint,
              (views::Rect{0, 0, kLandscapePrintable.Width(), kLandscapePrintable.Height()}));
    const wxRect picture = PictureIn(sheet, wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight()));
    if (v.coloursItsEdges) {
      ExpectNearRect(picture, kLandscapePrintable, 2);
    } else {
      ExpectInside(picture, kLandscapePrintable);
      // Its grids and time axis reach within an inch of the area's right.
      EXPECT_GT(picture.GetRight() + 1, kLandscapePrintable.right - 96);
    }
  }
}

// A portrait sheet gets its own printable area, the picture laid out on it.
TEST_F(ViewPaperTest, PortraitPaperGetsThePictureOnItsPrintableArea) {
  MakeRecording(5000);
  Show(&app::FrameCommands::OnShowTable);
  std::unique_ptr<wxPrintout> printout(Table().OnCreatePrintout());
  const std::string path = ChoosePdf("portrait.pdf");
  wxPrintDialogData dialogData(
      wxDocManager::GetDocumentManager()->GetPageSetupDialogData().GetPrintData());
  dialogData.GetPrintData().SetOrientation(wxPORTRAIT);
  wxPrinter printer(&dialogData);
  ASSERT_TRUE(printer.Print(&Frame(), printout.get(), true));
  const wxImage sheet = PrintedSheet(path);
  ASSERT_TRUE(sheet.IsOk());
  EXPECT_NEAR(sheet.GetWidth(), 793, 1);
  EXPECT_NEAR(sheet.GetHeight(), 1122, 1);
  EXPECT_EQ(Table().m_rcPrint,
            (views::Rect{0, 0, kPortraitPrintable.Width(), kPortraitPrintable.Height()}));
  ExpectNearRect(PictureIn(sheet, wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight())),
                 kPortraitPrintable, 2);
}

// The preview shows the sheet as the paper gets it: the picture on the
// printable area, the margins blank.
TEST_F(ViewPaperTest, PreviewPlacesThePictureWhereThePaperHasIt) {
  MakeRecording(5000);
  for (const auto& show : {&app::FrameCommands::OnShowTrend, &app::FrameCommands::OnShowTable}) {
    Show(show);
    Command(app::cmd::kPrintPreview);
    wxPreviewFrame* frame = OpenPreview();
    ASSERT_NE(frame, nullptr);
    wxPrintPreviewBase* preview = PreviewOf::Get(frame);
    ASSERT_NE(preview, nullptr);
    const PreviewPicture p = PaintPreview(*preview, 100);
    frame->Close(true);
    testsupport::PumpUntil([] { return ShownPreviewFrame() == nullptr; });
    ASSERT_TRUE(p.image.IsOk());
    ASSERT_GT(p.paper.width, 800);
    // The preview's sheet in the paper's units, inside the sheet's outline.
    const wxRect picture = PictureIn(p.image, wxRect(p.paper).Deflate(2));
    const double scale = 1122.0 / p.paper.width;
    const wxRect inUnits(wxPoint(int((picture.x - p.paper.x) * scale + 0.5),
                                 int((picture.y - p.paper.y) * scale + 0.5)),
                         wxPoint(int((picture.GetRight() + 1 - p.paper.x) * scale + 0.5) - 1,
                                 int((picture.GetBottom() + 1 - p.paper.y) * scale + 0.5) - 1));
    ExpectNearRect(inUnits, kLandscapePrintable, 3);
  }
}

}  // namespace
}  // namespace viewwin
