// A settings file of an old disc: Windows-1252 text for names the disc's
// file system writes in UTF-8.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/autorun/ui/form_fixture.h"

namespace {

TEST(SettingsText, FindsThePageAndTheIconNamedInWindows1252) {
  testsupport::FormFixture fixture;
  const std::filesystem::path root = fixture.Root();
  std::filesystem::create_directories(root / "menu");
  // The disc's names are UTF-8, where é is C3 A9 and ü is C3 BC; the settings below hold the
  // single bytes E9 and FC for the same letters, so neither path matches unless the text is
  // converted.
  std::filesystem::create_directories(root / "Symbol\xC3\xA9");
  std::filesystem::copy_file(std::filesystem::path(AUTORUN_SAMPLE_DISC) / "autorun.ico",
                             root / "Symbol\xC3\xA9" / "autorun.ico");
  testsupport::WriteFile((root / "menu" / "Men\xC3\xBC.htm").string(),
                         "<html><body>Umlaut page</body></html>");
  // Even behind a UTF-8 byte order mark the bytes must be read as Windows-1252. The page is
  // expected in menu, so the leading "x" must not count as a folder.
  fixture.WriteInf(
      "\xEF\xBB\xBFtitle=Men\xFC\r\nicon=Symbol\xE9\\autorun.ico\r\nhtml=x\\menu\\Men\xFC.htm\r\n");

  autorun::TFormAutorun& form = fixture.Open();
  ASSERT_TRUE(fixture.WaitForText("Umlaut page"));
  EXPECT_EQ(form.GetTitle(), wxString::FromUTF8("Men\xC3\xBC"));
  EXPECT_EQ(form.GetIcon().GetWidth(), 32);
  EXPECT_TRUE(fixture.messages.empty());
}

}  // namespace
