// The canvas on a wxDC: what it paints is what the drawing interface
// promises, pixel for pixel where the views' geometry depends on it.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "ui/views/wx_canvas.h"

namespace views {
namespace {

constexpr Rgb kRed{255, 0, 0};

class WxCanvasTest : public ::testing::Test {
 protected:
  WxCanvasTest() : bitmap_(200, 120, 24), dc_(bitmap_) { Clear(); }
  void Clear() {
    dc_.SetBackground(*wxWHITE_BRUSH);
    dc_.Clear();
  }
  wxImage Image() {
    dc_.SelectObject(wxNullBitmap);
    wxImage image = bitmap_.ConvertToImage();
    dc_.SelectObject(bitmap_);
    return image;
  }
  static bool Inked(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 128 || image.GetGreen(x, y) < 128 || image.GetBlue(x, y) < 128;
  }

  wxBitmap bitmap_;
  wxMemoryDC dc_;
  FontCache fonts_;
};

TEST_F(WxCanvasTest, LinesLeaveOutTheirEndPoint) {
  struct Case {
    Point from, to, lastDrawn;
  };
  const Case cases[] = {
      {{10, 10}, {50, 10}, {49, 10}},    // right
      {{50, 20}, {10, 20}, {11, 20}},    // left
      {{60, 10}, {60, 50}, {60, 49}},    // down
      {{70, 50}, {70, 10}, {70, 11}},    // up
      {{80, 10}, {120, 50}, {119, 49}},  // diagonal
  };
  for (const Case& c : cases) {
    Clear();
    {
      WxCanvas canvas(dc_, fonts_);
      canvas.SetPen({kBlack, 1, PenStyle::Solid});
      canvas.Line(c.from, c.to);
    }
    EXPECT_EQ(LastDrawnPoint(c.from, c.to), c.lastDrawn);
    const wxImage image = Image();
    EXPECT_TRUE(Inked(image, c.from.x, c.from.y)) << c.from.x << "," << c.from.y;
    EXPECT_TRUE(Inked(image, c.lastDrawn.x, c.lastDrawn.y)) << c.to.x << "," << c.to.y;
    EXPECT_FALSE(Inked(image, c.to.x, c.to.y)) << c.to.x << "," << c.to.y;
  }
}

// A curve of many samples per column, as the report's summary draws one,
// paints the pixels of the same pen through every one of its points.
TEST_F(WxCanvasTest, PolylineWithManyPointsPerColumnPaintsEverySegmentsPixels) {
  std::mt19937 random(7);
  std::vector<Point> points;
  for (int i = 0; i < 3000; ++i)
    points.push_back({10 + i / 17, 10 + static_cast<int>(random() % 100)});
  {
    WxCanvas canvas(dc_, fonts_);
    canvas.SetPen({kRed, 1, PenStyle::Solid});
    canvas.Polyline(points);
  }
  const wxImage collapsed = Image();
  Clear();
  {
    WxCanvas canvas(dc_, fonts_);
    canvas.SetPen({kRed, 1, PenStyle::Solid});
  }
  std::vector<wxPoint> all;
  for (const Point& p : points) all.emplace_back(p.x, p.y);
  const Point last = LastDrawnPoint(points[points.size() - 2], points.back());
  all.back() = wxPoint(last.x, last.y);
  dc_.DrawLines(static_cast<int>(all.size()), all.data());
  const wxImage segments = Image();
  int differing = 0, inked = 0;
  for (int y = 0; y < collapsed.GetHeight(); ++y)
    for (int x = 0; x < collapsed.GetWidth(); ++x) {
      differing += Inked(collapsed, x, y) != Inked(segments, x, y);
      inked += Inked(segments, x, y);
    }
  EXPECT_GT(inked, 1000);
  // The joins of a sharp turn may round a single pixel differently.
  EXPECT_LE(differing, inked / 500);
}

TEST_F(WxCanvasTest, FontsTakeTheirCellHeightAndArialResolves) {
  WxCanvas canvas(dc_, fonts_);
  for (int height : {13, 14, 16, 18, 19, 25}) {
    for (FontWeight weight : {FontWeight::Normal, FontWeight::Bold}) {
      canvas.SetFont({"Arial", height, weight, weight == FontWeight::Bold});
      const TextMetrics m = canvas.GetTextMetrics();
      EXPECT_LE(m.height, height) << height;
      EXPECT_GE(m.height, height - 2) << height;
      EXPECT_GT(m.averageCharWidth, 0);
      EXPECT_EQ(canvas.GetTextExtent("SpO2").height, m.height);
    }
  }
  // A face that no system has still gives a font of the asked height.
  canvas.SetFont({"No Such Face 9", 18, FontWeight::Normal, false});
  EXPECT_LE(canvas.GetTextMetrics().height, 18);
  EXPECT_GE(canvas.GetTextMetrics().height, 16);
}

TEST_F(WxCanvasTest, DrawTextPlacesByItsFlagsAndClipsToTheBox) {
  struct Case {
    unsigned flags;
    bool centredX, centredY;
  };
  const Rect box{20, 20, 180, 100};
  const Case cases[] = {
      {text::kCenter | text::kVCenter | text::kSingleLine, true, true},
      {text::kVCenter | text::kSingleLine, false, true},
      {0, false, false},
  };
  for (const Case& c : cases) {
    Clear();
    {
      WxCanvas canvas(dc_, fonts_);
      canvas.SetFont({"Arial", 18, FontWeight::Normal, false});
      canvas.SetBackgroundMode(BackgroundMode::Transparent);
      canvas.DrawText("HHHH", box, c.flags);
    }
    const wxImage image = Image();
    int left = 999, right = -1, top = 999, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (Inked(image, x, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, left) << c.flags;
    if (c.centredX)
      EXPECT_NEAR((left + right) / 2.0, (box.left + box.right) / 2.0, 2.0) << c.flags;
    else
      EXPECT_LE(left, box.left + 3) << c.flags;
    if (c.centredY)
      EXPECT_NEAR((top + bottom) / 2.0, (box.top + box.bottom) / 2.0, 4.0) << c.flags;
    else
      EXPECT_LE(top, box.top + 6) << c.flags;
  }
  // A text longer than its box stops at the box's edge.
  Clear();
  {
    WxCanvas canvas(dc_, fonts_);
    canvas.SetFont({"Arial", 18, FontWeight::Normal, false});
    canvas.DrawText("a text much too long for its box", {10, 10, 60, 40}, 0);
  }
  const wxImage image = Image();
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 60; x < image.GetWidth(); ++x) ASSERT_FALSE(Inked(image, x, y)) << x << "," << y;
}

TEST_F(WxCanvasTest, FillsFramesAndRaisedEdgesStayInsideTheirRectangle) {
  {
    WxCanvas canvas(dc_, fonts_);
    canvas.FillRect({10, 10, 30, 25}, kRed);
    canvas.SetPen({kBlack, 1, PenStyle::Solid});
    canvas.FrameRect({40, 10, 60, 25});
    canvas.DrawRaisedEdge({70, 10, 90, 25});
  }
  const wxImage image = Image();
  EXPECT_EQ(image.GetRed(10, 10), 255);
  EXPECT_EQ(image.GetGreen(29, 24), 0);    // last column and row filled
  EXPECT_EQ(image.GetGreen(30, 24), 255);  // one past: untouched
  EXPECT_EQ(image.GetGreen(29, 25), 255);
  EXPECT_TRUE(Inked(image, 59, 24));
  EXPECT_FALSE(Inked(image, 60, 24));
  EXPECT_FALSE(Inked(image, 50, 17));  // a frame is not filled
  EXPECT_TRUE(Inked(image, 89, 24));   // the dark edge, bottom right
  EXPECT_FALSE(Inked(image, 90, 24));
}

// Texts of the printable ASCII characters are painted from each font's glyph
// cache; these compare them with the DC's own text drawing of the same font.
class WxCanvasTextTest : public WxCanvasTest {
 protected:
  static constexpr Font kFonts[] = {
      {"Arial", 13, FontWeight::Normal, false},
      {"Arial", 18, FontWeight::Bold, false},
      {"Arial", 25, FontWeight::Normal, true},
  };
  // The picture of `paint` on a white bitmap the size of the fixture's.
  wxImage Painted(const std::function<void()>& paint) {
    Clear();
    paint();
    return Image();
  }
  // The DC's own drawing of `s` at `at` in the cached font `font`.
  wxImage ByDc(const Font& font, const std::string& s, Point at, Rgb colour) {
    return Painted([&] {
      WxCanvas canvas(dc_, fonts_);
      canvas.SetFont(font);
      dc_.SetTextForeground(ToWx(colour));
      dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
      dc_.DrawText(wxString::FromUTF8(s), at.x, at.y);
    });
  }
  wxImage ByCanvas(const Font& font, const std::string& s, Point at, Rgb colour) {
    return Painted([&] {
      WxCanvas canvas(dc_, fonts_);
      canvas.SetFont(font);
      canvas.SetTextColour(colour);
      canvas.SetBackgroundMode(BackgroundMode::Transparent);
      canvas.TextOut(at, s);
    });
  }
  wxSize DcExtent(const Font& font, const std::string& s) {
    WxCanvas canvas(dc_, fonts_);
    canvas.SetFont(font);
    return dc_.GetTextExtent(wxString::FromUTF8(s));
  }
  // How much of `colour` a picture on white holds: the coverage of each
  // pixel from the channel that differs most from white, in all, per row,
  // the pixels fully and partly covered and the inked box.
  struct Ink {
    double total = 0;
    std::vector<double> rows;
    int full = 0, partial = 0;
    int left = 999, right = -1, top = 999, bottom = -1;
  };
  static Ink InkOf(const wxImage& image, Rgb colour) {
    Ink ink;
    ink.rows.assign(image.GetHeight(), 0);
    const int reach = 255 - std::min({colour.r, colour.g, colour.b});
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) {
        const int level =
            255 - std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
        if (level == 0) continue;
        const double cover = static_cast<double>(level) / reach;
        ink.total += cover;
        ink.rows[y] += level;
        if (level >= reach)
          ++ink.full;
        else
          ++ink.partial;
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y + 1);
      }
    return ink;
  }
  // The mean and largest difference of any channel over the two pictures.
  static std::pair<double, int> Difference(const wxImage& a, const wxImage& b) {
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    const size_t n = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    double sum = 0;
    int most = 0;
    for (size_t i = 0; i < n; ++i) {
      const int d = std::abs(p[i] - q[i]);
      sum += d;
      most = std::max(most, d);
    }
    return {sum / static_cast<double>(n), most};
  }
};

TEST_F(WxCanvasTextTest, CachedGlyphsPaintWhatTheFontsOwnDrawingPaints) {
  const std::string texts[] = {"SpO2 97% 72 bpm", "22:00:00 2012/05/03", "Wy{|}~ fj!"};
  const Rgb colours[] = {kBlack, {0, 0, 200}, kRed};
  for (const Font& font : kFonts)
    for (size_t i = 0; i < std::size(texts); ++i) {
      const std::string& s = texts[i];
      const Rgb colour = colours[i];
      const Ink dc = InkOf(ByDc(font, s, {6, 30}, colour), colour);
      const Ink cached = InkOf(ByCanvas(font, s, {6, 30}, colour), colour);
      const std::string what = s + " at " + std::to_string(font.height);
      // The same glyphs, edged as the font's own drawing edges them (the
      // canvas turns anti-aliasing off), in the same rows; along the line a
      // glyph may sit a pixel off where the layout kerns a pair.
      EXPECT_NEAR(cached.total, dc.total, dc.total * 0.03) << what;
      EXPECT_NEAR(cached.partial, dc.partial, dc.partial * 0.15 + 2) << what;
      EXPECT_EQ(cached.top, dc.top) << what;
      EXPECT_EQ(cached.bottom, dc.bottom) << what;
      EXPECT_NEAR(cached.left, dc.left, 1) << what;
      EXPECT_NEAR(cached.right, dc.right, 2) << what;
      for (size_t y = 0; y < dc.rows.size(); ++y)
        EXPECT_NEAR(cached.rows[y], dc.rows[y], dc.rows[y] * 0.1 + 30) << what << " row " << y;
      EXPECT_GT(cached.full, 0) << what;  // the core of a stroke is the text's colour itself
    }
}

TEST_F(WxCanvasTextTest, ExtentsAreWhatIsDrawnAndCloseToTheFontsOwn) {
  for (const Font& font : kFonts)
    for (const std::string s : {"8", "100%", "SpO2 88-99", "  ", ""}) {
      const wxSize own = DcExtent(font, s);
      Size extent;
      // An opaque background fills exactly the text's extent.
      const wxImage image = Painted([&] {
        WxCanvas canvas(dc_, fonts_);
        canvas.SetFont(font);
        extent = canvas.GetTextExtent(s);
        canvas.SetBackgroundColour(kRed);
        canvas.SetBackgroundMode(BackgroundMode::Opaque);
        canvas.TextOut({7, 9}, s);
      });
      EXPECT_EQ(extent.height, own.y) << s;
      EXPECT_NEAR(extent.width, own.x, 1 + static_cast<int>(s.size()) / 10) << s;
      int left = 999, right = -1, top = 999, bottom = -1;
      for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
          if (image.GetRed(x, y) > 128 && image.GetGreen(x, y) < 128) {
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
          }
      if (extent.width == 0) {
        EXPECT_EQ(right, -1) << s;
        continue;
      }
      EXPECT_EQ(left, 7) << s;
      EXPECT_EQ(top, 9) << s;
      EXPECT_EQ(right, 7 + extent.width) << s;
      EXPECT_EQ(bottom, 9 + extent.height) << s;
    }
}

TEST_F(WxCanvasTextTest, TextsOutsideTheGlyphsAreLeftToTheFontsOwnDrawing) {
  const Font& font = kFonts[1];
  for (const std::string s : {"37.5\xC2\xB0"
                              "C",
                              "M\xC3\xBCller", "\xE6\x97\xA5\xE4\xBB\x98"}) {
    WxCanvas canvas(dc_, fonts_);
    canvas.SetFont(font);
    const Size extent = canvas.GetTextExtent(s);
    const wxSize own = DcExtent(font, s);
    EXPECT_EQ(extent, (Size{own.x, own.y})) << s;
    const auto [mean, most] =
        Difference(ByDc(font, s, {5, 20}, kBlack), ByCanvas(font, s, {5, 20}, kBlack));
    EXPECT_EQ(most, 0) << s << " " << mean;
  }
}

}  // namespace
}  // namespace views
