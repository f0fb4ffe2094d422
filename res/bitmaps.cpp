/*
 * Paints the program's pictures in code: each builder selects a fresh 24-bit bitmap into a memory
 * DC, draws on it and releases it before returning it. DrawOwnBitmap picks the builder by resource
 * number, and RegisterOwnResources stores the results as PNG entries in wxWidgets' memory file
 * system, beside the XRC data. PulseWave is the motif all four pictures share, scaled to each
 * one's size.
 */
#include "res/bitmaps.h"

#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>

extern const unsigned char res_pulvane_xrc[];
extern const std::size_t res_pulvane_xrc_size;

namespace res {
namespace {

// The 16-colour palette the tool bar images keep to.
const wxColour kInk(0, 0, 0), kNavy(0, 0, 128), kTeal(0, 128, 128), kRed(192, 0, 0),
    kGray(128, 128, 128), kSilver(192, 192, 192), kWhite(255, 255, 255), kYellow(255, 255, 0),
    kBlue(0, 0, 255), kGreen(0, 128, 0), kOlive(128, 128, 0);

// The shape sits on a grid 16 wide and 10 high with its baseline at 5. Multiplying before dividing
// keeps small boxes from collapsing in integer arithmetic: for the background tile (100 by 18 at
// 0, 62) the peak {7, 0} lands on (43, 62) and the dip {8, 10} on (50, 80). The caller's pen sets
// colour and thickness.
void PulseWave(wxDC& dc, int x0, int y0, int width, int height) {
  const wxPoint wave[] = {{0, 5},  {3, 5}, {4, 3},  {5, 5},  {6, 5},  {7, 0},
                          {8, 10}, {9, 5}, {11, 5}, {12, 4}, {13, 5}, {16, 5}};
  wxPoint points[std::size(wave)];
  for (std::size_t i = 0; i < std::size(wave); ++i)
    points[i] = wxPoint(x0 + wave[i].x * width / 16, y0 + wave[i].y * height / 10);
  dc.DrawLines(static_cast<int>(std::size(points)), points);
}

// Paints into the 17-pixel cell that starts at x, over whatever background the caller laid down.
// The pen is reset here because the previous image may have left a coloured one; the brush is not,
// so each case must set its own before filling.
void DrawToolImage(wxDC& dc, int index, int x) {
  dc.SetPen(wxPen(kInk));
  switch (index) {
    case 0:  // new data capture: the oximeter with a reading
      dc.SetBrush(wxBrush(kSilver));
      dc.DrawRoundedRectangle(x + 2, 1, 12, 15, 2);
      dc.SetBrush(wxBrush(kTeal));
      dc.DrawRectangle(x + 4, 3, 8, 6);
      dc.SetPen(wxPen(kYellow));
      PulseWave(dc, x + 4, 4, 8, 4);
      dc.SetPen(wxPen(kRed));
      dc.DrawLine(x + 6, 12, x + 11, 12);
      dc.DrawLine(x + 8, 10, x + 8, 15);
      break;
    case 1:  // open saved data: a folder
      dc.SetBrush(wxBrush(kOlive));
      dc.DrawRectangle(x + 1, 4, 6, 3);
      dc.SetBrush(wxBrush(kYellow));
      dc.DrawRectangle(x + 1, 6, 15, 9);
      break;
    case 2: {  // Bluetooth radio
      dc.SetBrush(wxBrush(kBlue));
      dc.DrawEllipse(x + 2, 1, 13, 15);
      dc.SetPen(wxPen(kWhite, 1));
      const wxPoint rune[] = {{5, 5}, {11, 11}, {8, 14}, {8, 3}, {11, 6}, {5, 12}};
      wxPoint pts[6];
      for (int i = 0; i < 6; ++i) pts[i] = wxPoint(x + rune[i].x, rune[i].y);
      dc.DrawLines(6, pts);
      break;
    }
    case 3:  // print
      dc.SetBrush(wxBrush(kWhite));
      dc.DrawRectangle(x + 4, 1, 9, 6);
      dc.SetBrush(wxBrush(kGray));
      dc.DrawRectangle(x + 1, 6, 15, 7);
      dc.SetBrush(wxBrush(kWhite));
      dc.DrawRectangle(x + 4, 11, 9, 5);
      dc.SetPen(wxPen(kGreen));
      dc.DrawPoint(x + 13, 8);
      break;
    case 4:    // page up
    case 5: {  // page down
      dc.SetBrush(wxBrush(kNavy));
      // The down arrow is the up arrow mirrored about y = 8: the tip goes from 2 to 14, the base
      // of the head from 9 to 7.
      const bool up = index == 4;
      const wxPoint arrow[] = {{8, up ? 2 : 14},  {14, up ? 9 : 7}, {11, up ? 9 : 7},
                               {11, up ? 14 : 2}, {5, up ? 14 : 2}, {5, up ? 9 : 7},
                               {2, up ? 9 : 7}};
      wxPoint pts[7];
      for (int i = 0; i < 7; ++i) pts[i] = wxPoint(x + arrow[i].x, arrow[i].y);
      dc.DrawPolygon(7, pts);
      break;
    }
    case 6:  // About
      dc.SetBrush(wxBrush(kYellow));
      dc.DrawEllipse(x + 1, 1, 15, 15);
      dc.SetTextForeground(kNavy);
      dc.SetFont(wxFontInfo(wxSize(0, 12)).Bold());
      dc.DrawLabel("?", wxRect(x + 1, 1, 15, 15), wxALIGN_CENTRE);
      break;
  }
}

wxBitmap ToolStrip() {
  wxBitmap bmp(7 * 17, 17, 24);
  wxMemoryDC dc(bmp);
  dc.SetBackground(wxBrush(kSilver));
  dc.Clear();
  for (int i = 0; i < 7; ++i) DrawToolImage(dc, i, i * 17);
  // Detaching the bitmap ends the drawing on it, so the caller can convert it or select it into
  // another DC.
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

wxBitmap BackgroundTile() {
  wxBitmap bmp(100, 100, 24);
  wxMemoryDC dc(bmp);
  dc.GradientFillLinear(wxRect(0, 0, 100, 100), wxColour(70, 96, 128), wxColour(52, 74, 104),
                        wxSOUTH);
  dc.SetPen(wxPen(wxColour(86, 114, 148)));
  PulseWave(dc, 0, 62, 100, 18);
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

wxBitmap Splash() {
  wxBitmap bmp(600, 315, 24);
  wxMemoryDC dc(bmp);
  dc.GradientFillLinear(wxRect(0, 0, 600, 315), wxColour(18, 54, 96), wxColour(40, 120, 170),
                        wxEAST);
  dc.SetPen(wxPen(wxColour(120, 220, 160), 3));
  PulseWave(dc, 40, 170, 520, 90);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(wxFontInfo(wxSize(0, 44)).Bold().FaceName("Sans"));
  dc.DrawLabel("Pulvane-KR-KRZ", wxRect(0, 40, 600, 60), wxALIGN_CENTRE);
  dc.SetFont(wxFontInfo(wxSize(0, 18)).FaceName("Sans"));
  dc.DrawLabel("Pulse Oximeter Data Manager", wxRect(0, 105, 600, 30), wxALIGN_CENTRE);
  dc.SetFont(wxFontInfo(wxSize(0, 13)).FaceName("Sans"));
  dc.DrawLabel("Ver 3.2.4", wxRect(0, 280, 590, 25), wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL);
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

wxBitmap HeartPicture(int w, int h) {
  wxBitmap bmp(w, h, 24);
  wxMemoryDC dc(bmp);
  dc.SetBackground(wxBrush(wxColour(192, 192, 192)));
  dc.Clear();
  dc.SetPen(wxPen(kRed));
  dc.SetBrush(wxBrush(kRed));
  const int r = w / 4;
  // At 52 by 50, r is 13: the circles centre on (14, 16) and (38, 16), and the triangle from (1,
  // 18) and (51, 18) down to (26, 44) closes the heart.
  dc.DrawCircle(w / 2 - r + 1, h / 3, r);
  dc.DrawCircle(w / 2 + r - 1, h / 3, r);
  const wxPoint tip[] = {
      {w / 2 - 2 * r + 1, h / 3 + 2}, {w / 2 + 2 * r - 1, h / 3 + 2}, {w / 2, h - h / 8}};
  dc.DrawPolygon(3, tip);
  dc.SetPen(wxPen(*wxWHITE, 2));
  PulseWave(dc, w / 8, h / 3 - h / 10, w * 3 / 4, h / 5);
  dc.SelectObject(wxNullBitmap);
  return bmp;
}

}  // namespace

wxBitmap DrawOwnBitmap(int id) {
  switch (id) {
    case 128: return ToolStrip();
    case 131: return BackgroundTile();
    case 142: return Splash();
    case 215: return HeartPicture(52, 50);
    default: return wxBitmap();
  }
}

wxBitmap DrawOwnIcon() { return HeartPicture(32, 32); }

void RegisterOwnResources() {
  // Runs once per process, since the memory file system refuses a second file under a name it
  // already holds.
  static bool done = false;
  if (done) return;
  done = true;
  if (!wxFileSystem::HasHandlerForPath("memory:x")) wxFileSystem::AddHandler(new wxMemoryFSHandler);
  // AddFile encodes the bitmaps below through this handler, so it must be present first.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryFSHandler::AddFile("pulvane.xrc", res_pulvane_xrc, res_pulvane_xrc_size);
  // Every number here needs a case in DrawOwnBitmap; any other yields an invalid bitmap, which
  // cannot be converted to an image.
  for (int id : {128, 131, 142, 215})
    wxMemoryFSHandler::AddFile(wxString::Format("bitmap%d.png", id),
                               DrawOwnBitmap(id).ConvertToImage(), wxBITMAP_TYPE_PNG);
}

}  // namespace res
