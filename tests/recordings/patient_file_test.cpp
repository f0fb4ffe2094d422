/*
 * Tests how patient records are stored in and loaded from a file of 128 fixed records of 288
 * bytes, where ID n starts at (n - 1) * 288 and the full size is 36864. The tests pass data
 * through the global g_patient: storing writes it out, loading fills it. The expected bytes are
 * built by hand, so a change in the record's layout or byte order shows up even if storing and
 * loading still agree with each other.
 */
#include "recordings/patient_file.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Puts the low byte first whatever the host's byte order: 5 becomes 05 00 00 00.
std::string Le32(std::uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// Field text `text` zero-filled to `width` bytes.
std::string Field(const std::string& text, std::size_t width) {
  std::string out = text;
  out.resize(width, '\0');
  return out;
}

// Record of ID 5: "Ann", female, 40 years, 160 cm, 55 kg, entered metric,
// with a mark in the first and the last free text, laid out byte by byte.
std::string Id5RecordBytes() {
  // The parts add up to 288 bytes. The two-byte gaps after the name and the last text bring the
  // next number to a multiple of four, at offsets 36 and 284.
  std::string r;
  r += Le32(5);
  r += Field("Ann", 30);
  r += std::string(2, '\0');
  r += Le32(1);
  r += Le32(40);
  r += Le32(0x43200000);  // 160.0f
  r += Le32(0x425C0000);  // 55.0f
  r += Field("t40", 40);
  r += Field("", 50);
  r += Field("", 50);
  r += Field("t90", 90);
  r += std::string(2, '\0');
  r += Le32(1);
  return r;
}

void SetId5Patient() {
  testsupport::SetMetricPatient(5, "Ann");
  std::strcpy(g_patient.text40, "t40");
  std::strcpy(g_patient.text90, "t90");
}

// The record's raw memory, compared directly with file bytes, so the struct must have the file's
// exact layout.
std::string PatientBytes() { return std::string(reinterpret_cast<const char*>(&g_patient), sizeof g_patient); }

class PatientFileTest : public ::testing::Test {
 protected:
  // Must be declared before path_, whose initializer asks it for the folder.
  testsupport::RecordingEnv env_;
  std::string path_ = env_.dir().File("pationtrec.dat");
};

TEST_F(PatientFileTest, StoresId5At1152AndGrowsAnEmptyFile) {
  WriteFile(path_, "");
  SetId5Patient();
  ASSERT_TRUE(StorePatientRecord(path_, 5));
  // Four zero records fill the gap before ID 5, and the file ends right after it at 1440 bytes; it
  // does not grow to full size.
  const std::string expected = std::string(4 * 288, '\0') + Id5RecordBytes();
  EXPECT_EQ(ReadFile(path_), expected);
  EXPECT_TRUE(env_.shown().empty());
}

TEST_F(PatientFileTest, CreatesAMissingFileWithAllRecords) {
  SetId5Patient();
  ASSERT_TRUE(StorePatientRecord(path_, 5));
  // Unlike an empty file, a missing one is created at full size, 128 * 288 bytes.
  std::string expected(36864, '\0');
  expected.replace(1152, 288, Id5RecordBytes());
  EXPECT_EQ(ReadFile(path_), expected);
}

TEST_F(PatientFileTest, WritesOneRecordAndKeepsTheOthers) {
  std::string file(3 * 288, '\x11');
  WriteFile(path_, file);
  SetId5Patient();
  // The position comes from the argument, not from the record: g_patient holds ID 5, yet its bytes
  // go unchanged to bytes 288 to 575, the place of ID 2.
  ASSERT_TRUE(StorePatientRecord(path_, 2));
  file.replace(288, 288, Id5RecordBytes());
  EXPECT_EQ(ReadFile(path_), file);
}

TEST_F(PatientFileTest, StoreThenLoadGivesTheRecordBack) {
  SetId5Patient();
  // 128 is the last ID: its record starts at 36576 and ends exactly at the end of the file.
  ASSERT_TRUE(StorePatientRecord(path_, 128));
  const std::string stored = PatientBytes();
  g_patient = PatientRecord{};
  LoadPatientRecord(path_, 128);
  EXPECT_EQ(PatientBytes(), stored);
  EXPECT_EQ(std::filesystem::file_size(path_), 36864u);
}

TEST_F(PatientFileTest, ARecordNeverWrittenReadsAsZeroUnderTheAskedId) {
  WriteFile(path_, std::string(36864, '\0'));
  std::strcpy(g_patient.name, "Old");
  LoadPatientRecord(path_, 3);
  PatientRecord expected{};
  // The stored ID is 0, so the asked one takes its place, and the old name must be gone.
  expected.id = 3;
  EXPECT_EQ(std::memcmp(&g_patient, &expected, sizeof expected), 0);
}

TEST_F(PatientFileTest, NothingToReadLeavesThePatientAndSetsOnlyAMissingId) {
  WriteFile(path_, "");
  std::strcpy(g_patient.name, "Kept");
  LoadPatientRecord(path_, 3);
  EXPECT_EQ(g_patient.id, 3);
  EXPECT_STREQ(g_patient.name, "Kept");

  // An ID that is already set stays, even though 3 was asked for.
  g_patient.id = 7;
  LoadPatientRecord(env_.dir().File("missing.dat"), 3);
  EXPECT_EQ(g_patient.id, 7);
  EXPECT_STREQ(g_patient.name, "Kept");
}

TEST_F(PatientFileTest, ARecordCutShortFillsOnlyWhatTheFileHolds) {
  const std::string whole = std::string(4 * 288, '\0') + Id5RecordBytes();
  PatientRecord before{};
  // An ID other than 0, so that filling in a missing ID does not disturb the comparison when no
  // byte is read.
  before.id = 9;
  std::strcpy(before.name, "Before");
  before.age = 77;
  const std::string beforeBytes(reinterpret_cast<const char*>(&before), sizeof before);
  // Cuts the record at each length from 0 to 288 bytes. With 10 bytes read, for example, the ID
  // and the first six name bytes come from the file and the rest stays from before.
  for (std::size_t length = 4 * 288; length <= whole.size(); ++length) {
    WriteFile(path_, whole.substr(0, length));
    g_patient = before;
    LoadPatientRecord(path_, 5);
    const std::size_t read = length - 4 * 288;
    ASSERT_EQ(PatientBytes(), Id5RecordBytes().substr(0, read) + beforeBytes.substr(read))
        << "cut at " << length;
  }
}

TEST_F(PatientFileTest, IdsOutsideTheFileAreRefused) {
  SetId5Patient();
  const std::string before = PatientBytes();
  // Refused before the file is touched: no file appears, no message is shown and the patient stays
  // as it was.
  for (int id : {0, 129, -1}) {
    EXPECT_FALSE(StorePatientRecord(path_, id));
    LoadPatientRecord(path_, id);
  }
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ(PatientBytes(), before);
  EXPECT_TRUE(env_.shown().empty());
}

TEST_F(PatientFileTest, AFolderThatCannotBeWrittenGivesAFileErrorAndChangesNothing) {
  SetId5Patient();
  const std::string noFolder = env_.dir().File("bldb/pationtrec.dat");
  EXPECT_FALSE(StorePatientRecord(noFolder, 5));
  ASSERT_EQ(env_.shown().size(), 1u);
  EXPECT_NE(env_.shown()[0].text.find(noFolder), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(env_.dir().File("bldb")));

  // Something that is there but cannot be opened is reported, never replaced.
  std::filesystem::create_directory(path_);
  EXPECT_FALSE(StorePatientRecord(path_, 5));
  EXPECT_EQ(env_.shown().size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
}

}  // namespace
