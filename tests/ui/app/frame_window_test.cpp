// The main frame's own drawing: the background tiles and the bitmaps'
// transparent colour.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "res/ids.h"
#include "tests/support/wx_test_main.h"
#include "ui/app/mdi_client.h"
#include "ui/controls/resources.h"

namespace {

// Each call paints into a bitmap of its own, so nothing is carried over from one paint to the
// next.
wxImage Painted(CMdiClient& client, const wxSize& size) {
  wxBitmap target(size);
  {
    // The inner block ends the DC's life first: a bitmap must be released by its memory DC before
    // its pixels are read.
    wxMemoryDC dc(target);
    client.OnEraseBkgnd(dc, size);
  }
  return target.ConvertToImage();
}

// The size test comes first and short-circuits, so the scan of three bytes per pixel never runs
// past the end of `b`. Alpha is not compared.
bool SamePixels(const wxImage& a, const wxImage& b) {
  return a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::Resources::Get().LoadOwn();
    frame = new wxFrame(nullptr, wxID_ANY, "background");
    client = new CMdiClient;
    ASSERT_TRUE(client->Create(frame));
    ASSERT_TRUE(client->SetBitmap(res::bmp::kBackground));
  }
  // Destroy() rather than delete, since the toolkit may still hold pending events for a top-level
  // window.
  void TearDown() override { frame->Destroy(); }
  wxFrame* frame = nullptr;
  CMdiClient* client = nullptr;
};

TEST_F(BackgroundTest, EveryRepaintDrawsTheSamePixels) {
  const wxImage bitmapBefore = client->m_pBitmap->ConvertToImage();
  // Two bitmaps wide plus 7 pixels: a 100-pixel bitmap gives 207, so the right edge cuts through a
  // tile.
  const wxSize size(client->m_pBitmap->GetWidth() * 2 + 7, client->m_pBitmap->GetHeight() * 2);
  const wxImage first = Painted(*client, size);
  for (int again = 0; again < 3; ++again) EXPECT_TRUE(SamePixels(Painted(*client, size), first));
  // Painting must leave the client's stored bitmap as it was; a name drawn into it would show
  // here.
  EXPECT_TRUE(SamePixels(client->m_pBitmap->ConvertToImage(), bitmapBefore));
  // Without this, a handler that only tiled the plain bitmap would pass the checks above.
  EXPECT_FALSE(
      SamePixels(first.GetSubImage(wxRect(wxPoint(), bitmapBefore.GetSize())), bitmapBefore))
      << "the name is drawn into the tiles";
}

// Fonts from the usual size to one that a large display scale gives.
class NameFont : public ::testing::TestWithParam<int> {};

TEST_P(NameFont, FitsTheTile) {
  app::Resources::Get().LoadOwn();
  const wxBitmap tile = app::Resources::Get().Bitmap(res::bmp::kBackground);
  ASSERT_TRUE(tile.IsOk());
  const wxSize box(tile.GetWidth() - 4, tile.GetHeight());
  wxFont font = *wxNORMAL_FONT;
  font.SetPointSize(GetParam());
  const wxFont fitted = CMdiClient::FontFitting(font, "Pulvane-KR", box);
  // Measuring text needs a DC with a valid bitmap selected; nothing is drawn, so one pixel is
  // enough.
  wxBitmap scratch(1, 1);
  wxMemoryDC measure(scratch);
  measure.SetFont(fitted);
  const wxSize extent = measure.GetTextExtent("Pulvane-KR");
  EXPECT_LE(extent.x, box.x);
  EXPECT_LE(extent.y, box.y);
  // Fitting may shrink a font but not enlarge it. Fractional sizes also catch a growth from 6 to
  // 6.4.
  EXPECT_LE(fitted.GetFractionalPointSize(), font.GetFractionalPointSize());
}

INSTANTIATE_TEST_SUITE_P(Points, NameFont, ::testing::Values(6, 9, 15, 24, 40),
                         [](const auto& info) { return std::to_string(info.param) + "pt"; });

// The bitmaps drawn on the transparent colour: it shows nowhere, every
// other colour stays.
class TransparentColour : public ::testing::TestWithParam<int> {};

TEST_P(TransparentColour, IsSeeThroughAndNothingElseIs) {
  app::Resources::Get().LoadOwn();
  const wxImage drawn = app::Resources::Get().Bitmap(GetParam()).ConvertToImage();
  const wxImage shown = app::Resources::Get().TransparentBitmap(GetParam()).ConvertToImage();
  ASSERT_TRUE(shown.HasAlpha());
  int grey = 0;
  for (int y = 0; y < drawn.GetHeight(); ++y) {
    for (int x = 0; x < drawn.GetWidth(); ++x) {
      // All three channels must match: 192,192,191 counts as an ordinary colour and must stay at
      // alpha 255.
      const bool isGrey =
          drawn.GetRed(x, y) == 192 && drawn.GetGreen(x, y) == 192 && drawn.GetBlue(x, y) == 192;
      grey += isGrey;
      ASSERT_EQ(shown.GetAlpha(x, y), isGrey ? 0 : 255) << x << "," << y;
    }
  }
  // A bitmap without a grey pixel would pass the loop without testing transparency.
  EXPECT_GT(grey, 0);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, TransparentColour,
                         ::testing::Values(res::bmp::kToolBar, res::bmp::kAboutPicture),
                         [](const auto& info) { return "Bitmap" + std::to_string(info.param); });

TEST(NameFontSize, AFontThatFitsIsKept) {
  const wxFont font = *wxSMALL_FONT;
  EXPECT_EQ(CMdiClient::FontFitting(font, "Pulvane-KR", wxSize(1000, 1000)), font);
}

}  // namespace
