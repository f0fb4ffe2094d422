/*
 * Pins down how AutorunInf finds a value and decodes its text. The table feeds whole files as
 * strings to the constructor and asks for one key, covering line ends, blanks, letter case,
 * repeated keys and the choice between UTF-8 and Windows-1252. A separate test goes through Load
 * with real paths.
 */
#include "autorun/core/inf_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

struct ValueCase {
  const char* name;
  // Holds the raw bytes of a whole file; being a C string, it cannot carry a zero byte.
  const char* text;
  const char* key;
  // Always UTF-8, whatever the encoding of the text.
  const char* expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class InfValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(InfValueTest, FindsTheFirstMatchingLine) {
  const autorun::AutorunInf inf(GetParam().text);
  // A missing key and an empty value both read as an empty string, so a caller cannot tell them
  // apart by the value.
  EXPECT_EQ(inf.Value(GetParam().key), GetParam().expected);
}

// The name is what stands before the first equals sign, compared without regard to case but with
// its blanks: "title =Spaced" has the name "title " and is passed over, and "[title=x]" has the
// name "[title". In OneCp1252ByteDecidesTheFile, C3 BC alone would be a valid UTF-8 character, but
// the E9 on the next line is not valid there, so the file is read as Windows-1252 and the two
// bytes become two characters of two bytes each.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfValueTest,
    ::testing::Values(
        ValueCase{"SectionLineIsJustALine", "[menu]\r\ntitle=Disc\r\n", "title", "Disc"},
        ValueCase{"KeyInAnySection", "[autorun]\r\nopen=x\r\n[other]\r\ntitle=Later\r\n", "title",
                  "Later"},
        ValueCase{"UpperOfTwoTitles", "title=Upper\r\n[menu]\r\ntitle=Lower\r\n", "title", "Upper"},
        ValueCase{"NameInCapitals", "TITLE=Caps\r\n", "title", "Caps"},
        ValueCase{"BlankBeforeEqualsIsAnotherName", "title =Spaced\r\n", "title", ""},
        ValueCase{"BlankBeforeEqualsSkippedForALaterLine", "title =Spaced\r\ntitle=Plain\r\n",
                  "title", "Plain"},
        ValueCase{"BlankBeforeNameIsAnotherName", " title=x\r\n", "title", ""},
        ValueCase{"ValueKeepsItsBlanks", "title=  Two blanks  \r\n", "title", "  Two blanks  "},
        ValueCase{"SecondEqualsBelongsToTheValue", "html=a=b\r\n", "html", "a=b"},
        ValueCase{"EmptyValue", "title=\r\n", "title", ""},
        ValueCase{"MissingKey", "width=100\r\n", "title", ""},
        ValueCase{"LineWithoutEquals", "title\r\n", "title", ""},
        ValueCase{"HeaderHoldingEquals", "[title=x]\r\ntitle=y\r\n", "title", "y"},
        ValueCase{"CrLineEnds", "a=1\rtitle=Cr\rb=2", "title", "Cr"},
        ValueCase{"LfLineEnds", "a=1\ntitle=Lf\n", "title", "Lf"},
        ValueCase{"LastLineWithoutEnd", "a=1\r\ntitle=End", "title", "End"},
        ValueCase{"EmptyLinesBetween", "\r\n\r\n\n\rtitle=Gap\r\n", "title", "Gap"},
        ValueCase{"EmptyFile", "", "title", ""},
        // Windows-1252 text, as the old discs write it, becomes UTF-8 ...
        ValueCase{"Cp1252Title", "title=Men\xFC \x80 \x93x\x94\r\n", "title",
                  "Men\xC3\xBC \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        ValueCase{"Cp1252Path", "html=x\\menu\\Men\xFC.htm\r\n", "html",
                  "x\\menu\\Men\xC3\xBC.htm"},
        // ... one byte that is no UTF-8 makes the whole file Windows-1252 ...
        ValueCase{"OneCp1252ByteDecidesTheFile", "title=\xC3\xBC\r\nicon=\xE9\r\n", "title",
                  "\xC3\x83\xC2\xBC"},
        // ... and a file in UTF-8 stays as it is.
        ValueCase{"Utf8StaysUtf8", "title=Men\xC3\xBC \xE2\x82\xAC\r\n", "title",
                  "Men\xC3\xBC \xE2\x82\xAC"},
        ValueCase{"ByteOrderMarkBeforeTheFirstKey", "\xEF\xBB\xBFtitle=Marked\r\n", "title",
                  "Marked"},
        ValueCase{"ByteOrderMarkWithCp1252Text", "\xEF\xBB\xBFtitle=Men\xFC\r\n", "title",
                  "Men\xC3\xBC"},
        ValueCase{"ByteOrderMarkOnlyAtTheStart", "a=1\r\n\xEF\xBB\xBFtitle=x\r\n", "title", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfLoad, ReadsAFileAndRefusesWhatIsNoFile) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir.File("autorun.inf"), "[menu]\r\ntitle=From file\r\n");
  const auto inf = autorun::AutorunInf::Load(dir.File("autorun.inf"));
  // Stops the test here on a failure, since the next line dereferences the optional.
  ASSERT_TRUE(inf.has_value());
  EXPECT_EQ(inf->Value("title"), "From file");

  EXPECT_FALSE(autorun::AutorunInf::Load(dir.File("missing.inf")).has_value());
  // A folder exists and can even be opened read-only on Linux, yet it must give no value, just
  // like the missing file.
  EXPECT_FALSE(autorun::AutorunInf::Load(dir.path().string()).has_value());
}

}  // namespace
