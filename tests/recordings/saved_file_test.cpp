/*
 * Pins down the byte layout of a saved recording and what reading and writing one do to the global
 * recording model. Helpers build the expected files by hand, so the code under test is compared
 * with bytes it did not produce. Fixture tests set the globals, call the reader or writer, then
 * inspect the file, the model and the messages that env_ has recorded; the title tests call the
 * encoder and parser directly on strings. Where reading must fail, the model is first filled with
 * a different recording and compared with a snapshot afterwards.
 */
#include "recordings/saved_file.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings;
using testsupport::MaySample;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Low byte first, so 300 (0x012C) gives 2C 01. The braced list keeps zero bytes, which a C string
// would end at.
std::string Le16(std::uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// Low word first: 518401 (0x0007E901) gives 01 E9 07 00.
std::string Le32(std::uint32_t v) {
  return Le16(v & 0xFFFF) + Le16(static_cast<std::uint16_t>(v >> 16));
}

// Takes ints so that values above 127 can stand in a braced list without a narrowing error. Zero
// bytes are kept, because each value is appended on its own.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Two samples of ID 5 with device values 300 and 511 and a mark in the unused
// byte, which the file must not carry.
std::vector<SampleRecord> TwoSamples() {
  std::vector<SampleRecord> s = {MaySample(5, 9, 97, 72), MaySample(5, 10, 96, 180)};
  s[0].SetDeviceValue(300);
  s[1].SetDeviceValue(511);
  s[0].unused = s[1].unused = 0x5A;
  return s;
}

// The file of TwoSamples() under the title "Night", byte by byte.
std::string TwoSampleFile() {
  // A header of 5 bytes, two samples of 11 and a title of 1 + 5 make 33 bytes. Within a sample the
  // order is ID, year since 2000, month, day, hour, minute, second, SpO2, pulse and the device
  // value, low byte first.
  return Bytes({5}) + Le32(2) +                                  // ID, count
         Bytes({5, 9, 5, 14, 13, 5, 9, 97, 72, 0x2C, 0x01}) +    // 300 = 0x012C
         Bytes({5, 9, 5, 14, 13, 5, 10, 96, 180, 0xFF, 0x01}) +  // 511 = 0x01FF
         Bytes({5}) + "Night";
}

// The state of the model a failed open must leave alone.
struct ModelSnapshot {
  // Raw bytes of the first 64 records, so a change to the unused byte shows as well.
  std::string samples;
  std::int32_t count;
  std::string patient;
  std::string title;
  std::int32_t page;
  // Compares all the members, so one added here is checked without further code.
  bool operator==(const ModelSnapshot&) const = default;
};

ModelSnapshot Snapshot() {
  return {std::string(reinterpret_cast<const char*>(g_samples), 64 * sizeof(SampleRecord)),
          g_sampleCount, std::string(reinterpret_cast<const char*>(&g_patient), sizeof g_patient),
          g_reportTitle, g_curPage};
}

class SavedFileTest : public ::testing::Test {
 protected:
  // A model that differs from every file the tests read.
  void FillOtherRecording() {
    // With 600 records there are old ones left beyond the 2 or 500 samples that the tests read
    // over them.
    std::vector<SampleRecord> other(600, MaySample(9, 1, 90, 60));
    // A mark that differs from the 0x5A in TwoSamples(): after a read it tells whether the byte
    // came from the old record or from elsewhere.
    for (auto& s : other) s.unused = 0x77;
    testsupport::SetRecording(other);
    g_patient.id = 9;
    std::strcpy(g_patient.name, "Other");
    g_reportTitle = "Other title";
    g_curPage = 4;
  }

  testsupport::RecordingEnv env_;
  // Must stay below env_, whose folder it uses while the fixture is being constructed.
  std::string path_ = env_.dir().File("night.dat");
};

TEST_F(SavedFileTest, WritesTheRecordingByteForByte) {
  testsupport::SetRecording(TwoSamples());
  g_reportTitle = "Night";
  ASSERT_TRUE(WriteSavedRecording(path_));
  EXPECT_EQ(ReadFile(path_), TwoSampleFile());
  EXPECT_TRUE(env_.shown().empty());
}

TEST_F(SavedFileTest, ReadingRestoresEverythingButTheUnusedByte) {
  WriteFile(path_, TwoSampleFile());
  // Filled after the file is written, so whatever the file does not carry can be recognised by its
  // old value.
  FillOtherRecording();
  ASSERT_TRUE(ReadSavedRecording(path_));
  EXPECT_EQ(g_sampleCount, 2);
  EXPECT_EQ(g_patient.id, 5);
  EXPECT_STREQ(g_patient.name, "Other");  // the file holds only the ID
  EXPECT_EQ(g_reportTitle, "Night");
  for (int i = 0; i < 2; ++i) {
    SampleRecord expected = TwoSamples()[static_cast<std::size_t>(i)];
    // The file has no place for this byte, so the mark set by FillOtherRecording() must still be
    // there; memcmp covers it along with the rest of the record.
    expected.unused = 0x77;
    EXPECT_EQ(std::memcmp(&g_samples[i], &expected, sizeof expected), 0) << i;
  }
  EXPECT_EQ(g_samples[2].spo2, 90);  // beyond the count the old records stay
}

TEST_F(SavedFileTest, SaveAndReopenGiveTheSameRecording) {
  std::vector<SampleRecord> samples;
  for (int i = 0; i < 500; ++i) {
    // Pulse runs from 50 to 199 and the device value up to 499, so bytes above 127 and values that
    // need both bytes are covered.
    SampleRecord s = MaySample(12, i % 60, 80 + i % 20, 50 + i % 150);
    s.SetDeviceValue(static_cast<std::uint16_t>(i));
    samples.push_back(s);
  }
  testsupport::SetRecording(samples);
  g_reportTitle = "Caf\xc3\xa9 \xe2\x82\xac";  // characters beyond ASCII in 1252
  ASSERT_TRUE(WriteSavedRecording(path_));
  // Header, samples, length byte and title: 5 + 5500 + 1 + 6 = 5512. The title has 9 bytes in
  // UTF-8 but 6 characters, and takes one byte for each in the file.
  EXPECT_EQ(ReadFile(path_).size(), 5 + 11 * 500 + 1 + 6u);
  // Copied because FillOtherRecording() overwrites the global.
  const std::string title = g_reportTitle;
  FillOtherRecording();
  for (auto& s : samples) s.unused = 0x77;

  ASSERT_TRUE(ReadSavedRecording(path_));
  ASSERT_EQ(g_sampleCount, 500);
  EXPECT_EQ(std::memcmp(g_samples, samples.data(), 500 * sizeof(SampleRecord)), 0);
  EXPECT_EQ(g_patient.id, 12);
  EXPECT_EQ(g_reportTitle, title);
}

// The first sample has ID 0 and the patient ID 5, so the zero byte in the file shows which of the
// two was used. The call reports failure with message 169, yet the file has been written.
TEST_F(SavedFileTest, TheIdByteIsTheFirstSamplesAndAnInvalidOneStillWritesTheFile) {
  auto samples = TwoSamples();
  samples[0].id = 0;
  testsupport::SetRecording(samples);
  g_patient.id = 5;
  EXPECT_FALSE(WriteSavedRecording(path_));
  ASSERT_EQ(env_.shown().size(), 1u);
  EXPECT_EQ(env_.shown()[0].stringId, 169);
  EXPECT_EQ(ReadFile(path_)[0], '\0');
}

// A missing folder, and a name one byte longer than a folder holds.
TEST_F(SavedFileTest, APathThatCannotBeCreatedShows170) {
  testsupport::SetRecording(TwoSamples());
  // The long name has 252 + 4 = 256 bytes, against a usual limit of 255.
  for (const std::string& name :
       {std::string("no/such/folder.dat"), std::string(252, 'n') + ".dat"}) {
    SCOPED_TRACE(name);
    // Messages pile up in env_, so each round starts with an empty list to be able to expect
    // exactly one.
    env_.shown().clear();
    EXPECT_FALSE(WriteSavedRecording(env_.dir().File(name)));
    ASSERT_EQ(env_.shown().size(), 1u);
    EXPECT_EQ(env_.shown()[0].stringId, 170);
  }
}

// A title of `length` letters and the length prefix that the encoder must put before it.
struct TitleForm {
  std::string name;
  std::size_t length;
  std::string prefix;
};

class TitleLengthForms : public ::testing::TestWithParam<TitleForm> {};

TEST_P(TitleLengthForms, AreWrittenAndReadBack) {
  const TitleForm& f = GetParam();
  const std::string title(f.length, 't');
  // Without samples the title field starts right after the 5 header bytes.
  const std::string bytes = EncodeSavedRecording(3, {}, title);
  EXPECT_EQ(bytes, Bytes({3}) + Le32(0) + f.prefix + title);
  SavedRecording file;
  ASSERT_EQ(ParseSavedRecording(bytes, file), SavedFileStatus::Ok);
  EXPECT_EQ(file.title, title);
}

// Lengths on both sides of each change of form. One byte serves up to 254, since 0xFF announces a
// word. The word serves up to 65533, since 0xFFFE marks a wide title and 0xFFFF announces a 32-bit
// length; 65534 therefore already needs the long form.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TitleLengthForms,
    ::testing::Values(TitleForm{"Empty", 0, Bytes({0})},
                      TitleForm{"OneByte254", 254, Bytes({0xFE})},
                      TitleForm{"Word255", 255, Bytes({0xFF}) + Le16(255)},
                      TitleForm{"Word65533", 65533, Bytes({0xFF}) + Le16(65533)},
                      TitleForm{"Long65534", 65534, Bytes({0xFF}) + Le16(0xFFFF) + Le32(65534)},
                      TitleForm{"Long70000", 70000, Bytes({0xFF}) + Le16(0xFFFF) + Le32(70000)}),
    [](const auto& info) { return info.param.name; });

// `title` is compared only when `status` is Ok; refused cases leave it empty.
struct ReadTitleCase {
  std::string name;
  std::string titleField;  // prefix and text as they stand in the file
  SavedFileStatus status;
  std::string title;  // UTF-8 in the model
};

class TitleReading : public ::testing::TestWithParam<ReadTitleCase> {};

// The cases include prefixes that must be refused, and for those the status alone is checked.
TEST_P(TitleReading, AcceptsEveryPrefixForm) {
  const ReadTitleCase& c = GetParam();
  SavedRecording file;
  EXPECT_EQ(ParseSavedRecording(Bytes({1}) + Le32(0) + c.titleField, file), c.status);
  if (c.status == SavedFileStatus::Ok) {
    EXPECT_EQ(file.title, c.title);
  }
}

// UTF-16LE of "a", e acute, euro sign.
const std::string kWideText = Bytes({'a', 0, 0xE9, 0, 0xAC, 0x20});

// The reader must take a longer prefix than the title needs. A wide title has the marker 0xFFFE,
// then a second prefix in any of the three sizes that counts UTF-16 units: 3 units are 6 bytes. A
// second marker or a length of 0xFFFFFFFF is a bad title, while 0xFFFFFFFE is a valid length that
// the file is too short for.
INSTANTIATE_TEST_SUITE_P(
    Forms, TitleReading,
    ::testing::Values(
        ReadTitleCase{"WordPrefixForAShortTitle", Bytes({0xFF}) + Le16(3) + "abc",
                      SavedFileStatus::Ok, "abc"},
        ReadTitleCase{"LongPrefixForAShortTitle", Bytes({0xFF}) + Le16(0xFFFF) + Le32(3) + "abc",
                      SavedFileStatus::Ok, "abc"},
        ReadTitleCase{"AnsiIsWindows1252", Bytes({2, 0xE9, 0x80}), SavedFileStatus::Ok,
                      "\xc3\xa9\xe2\x82\xac"},
        ReadTitleCase{"WideWithByteCount", Bytes({0xFF}) + Le16(0xFFFE) + Bytes({3}) + kWideText,
                      SavedFileStatus::Ok, "a\xc3\xa9\xe2\x82\xac"},
        ReadTitleCase{"WideWithWordCount",
                      Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0xFF}) + Le16(3) + kWideText,
                      SavedFileStatus::Ok, "a\xc3\xa9\xe2\x82\xac"},
        ReadTitleCase{
            "WideWithLongCount",
            Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0xFF}) + Le16(0xFFFF) + Le32(3) + kWideText,
            SavedFileStatus::Ok, "a\xc3\xa9\xe2\x82\xac"},
        ReadTitleCase{"WideBeyond1252BecomesQuestionMarks",
                      Bytes({0xFF}) + Le16(0xFFFE) + Bytes({1, 0x2D, 0x4E}), SavedFileStatus::Ok,
                      "?"},
        ReadTitleCase{"WideMarkerTwiceIsRefused",
                      Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0}),
                      SavedFileStatus::BadTitle, ""},
        ReadTitleCase{"LengthAllOnesIsRefused", Bytes({0xFF}) + Le16(0xFFFF) + Le32(0xFFFFFFFF),
                      SavedFileStatus::BadTitle, ""},
        ReadTitleCase{"TitleLongerThanTheFile",
                      Bytes({0xFF}) + Le16(0xFFFF) + Le32(0xFFFFFFFE) + "ab",
                      SavedFileStatus::Incomplete, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SavedFileTest, AFileCutAtAnyLengthIsRefusedAndChangesNothing) {
  const std::string wideTitle =
      Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0xFF}) + Le16(0xFFFF) + Le32(3) + kWideText;
  // The first 27 bytes are the header and both samples (5 + 2 * 11). The wide title adds a 10-byte
  // prefix and 6 bytes of text, so the cuts also fall inside each part of the nested prefix.
  const std::string wideFile = TwoSampleFile().substr(0, 27) + wideTitle;
  for (const std::string& whole : {TwoSampleFile(), wideFile}) {
    // Starts with an empty file and ends one byte short of the whole.
    for (std::size_t length = 0; length < whole.size(); ++length) {
      WriteFile(path_, whole.substr(0, length));
      FillOtherRecording();
      env_.shown().clear();
      const ModelSnapshot before = Snapshot();
      ASSERT_FALSE(ReadSavedRecording(path_)) << "cut at " << length;
      ASSERT_TRUE(Snapshot() == before) << "cut at " << length;
      ASSERT_EQ(env_.shown().size(), 1u);
      EXPECT_NE(env_.shown()[0].text.find("incomplete"), std::string::npos);
      EXPECT_NE(env_.shown()[0].text.find(path_), std::string::npos);
    }
    // The uncut file must load, which shows that the cut caused the refusals.
    WriteFile(path_, whole);
    EXPECT_TRUE(ReadSavedRecording(path_));
  }
}

TEST_F(SavedFileTest, ImpossibleCountsAreRefusedWith156) {
  // The last two are negative as signed 32-bit numbers, so a comparison with the maximum alone
  // would let them pass if the count were read as signed.
  for (std::uint32_t count : {518401u, 0xFFFFFFFFu, 0x80000000u}) {
    WriteFile(path_, Bytes({5}) + Le32(count) + std::string(64, '\x01'));
    FillOtherRecording();
    env_.shown().clear();
    const ModelSnapshot before = Snapshot();
    EXPECT_FALSE(ReadSavedRecording(path_));
    EXPECT_TRUE(Snapshot() == before);
    ASSERT_EQ(env_.shown().size(), 1u);
    EXPECT_EQ(env_.shown()[0].stringId, 156);
  }
}

TEST_F(SavedFileTest, TheLargestRecordingIsAccepted) {
  std::string file = Bytes({5}) + Le32(kMaxSamples);
  // Each byte of each sample is 5, so the last record can be checked by its SpO2 without building
  // the samples.
  file.append(static_cast<std::size_t>(kMaxSamples) * 11, '\x05');
  file += Bytes({0});
  WriteFile(path_, file);
  ASSERT_TRUE(ReadSavedRecording(path_));
  EXPECT_EQ(g_sampleCount, kMaxSamples);
  EXPECT_EQ(g_samples[kMaxSamples - 1].spo2, 5);
  EXPECT_EQ(g_reportTitle, "");
}

// With no samples there is no first sample to take the ID from. The read sets the patient's ID to
// 5, and writing must use that and not the 9 left in g_samples[0].
TEST_F(SavedFileTest, AnEmptyRecordingIsSavedUnderTheCurrentPatientsId) {
  FillOtherRecording();  // g_samples[0] still holds ID 9 from the recording before
  WriteFile(path_, Bytes({5}) + Le32(0) + Bytes({0}));
  ASSERT_TRUE(ReadSavedRecording(path_));
  ASSERT_TRUE(WriteSavedRecording(path_));
  EXPECT_EQ(ReadFile(path_), Bytes({5}) + Le32(0) + Bytes({0}));
}

// Paths that name something other than a saved recording's file: none of
// them is read, and none may block or fill the memory.
struct NotAFileCase {
  const char* name;
  // Called inside the test, because the folder in which the path is made does not exist yet when
  // the cases are listed.
  std::function<std::string(const testsupport::TempDir&)> make;
};

// Adds the parameter to the existing fixture; deriving from TestWithParam as well would bring in a
// second Test base.
class NotASavedFile : public SavedFileTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotASavedFile, IsRefusedWith156AndChangesNothing) {
  const std::string path = GetParam().make(env_.dir());
  FillOtherRecording();
  const ModelSnapshot before = Snapshot();
  EXPECT_FALSE(ReadSavedRecording(path));
  EXPECT_TRUE(Snapshot() == before);
  ASSERT_EQ(env_.shown().size(), 1u);
  EXPECT_EQ(env_.shown()[0].stringId, 156);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NotASavedFile,
    ::testing::Values(
        NotAFileCase{"Missing", [](const auto& dir) { return dir.File("missing.dat"); }},
        NotAFileCase{"EndlessDevice", [](const auto&) { return std::string("/dev/zero"); }},
        NotAFileCase{"Fifo",
                     [](const auto& dir) {
                       // Opening a pipe for reading normally waits for a writer, and there is none
                       // here, so a reader that simply opened the path would hang.
                       const std::string path = dir.File("pipe.dat");
                       ::mkfifo(path.c_str(), 0600);
                       return path;
                     }},
        NotAFileCase{"Folder",
                     [](const auto& dir) {
                       std::filesystem::create_directory(dir.path() / "folder.dat");
                       return dir.File("folder.dat");
                     }},
        // Sparse, so that it takes no room on the disc.
        NotAFileCase{"LargerThanAnySavedRecording",
                     [](const auto& dir) {
                       const std::string path = dir.File("huge.dat");
                       // Begins as a valid empty recording, so its size is the one thing wrong
                       // with it.
                       WriteFile(path, Bytes({5}) + Le32(0) + Bytes({0}));
                       std::filesystem::resize_file(path, kLargestSavedFile + 1);
                       return path;
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedFileTest, AFileOfTheLargestSizeIsStillRead) {
  WriteFile(path_, Bytes({5}) + Le32(0) + Bytes({0}));
  // The size is written out, not taken from kLargestSavedFile. The recording itself is the first 6
  // bytes.
  std::filesystem::resize_file(path_, 64 * 1024 * 1024);  // zeros after the title are ignored
  FillOtherRecording();
  EXPECT_TRUE(ReadSavedRecording(path_));
  EXPECT_EQ(g_sampleCount, 0);
}

TEST_F(SavedFileTest, AFileThatCannotBeOpenedShows156) {
  FillOtherRecording();
  const ModelSnapshot before = Snapshot();
  EXPECT_FALSE(ReadSavedRecording(env_.dir().File("missing.dat")));
  EXPECT_TRUE(Snapshot() == before);
  ASSERT_EQ(env_.shown().size(), 1u);
  EXPECT_EQ(env_.shown()[0].stringId, 156);
}

}  // namespace
