/*
 * Checks how a patient record is stored in and loaded from a file of 288-byte slots, where ID n
 * starts at (n - 1) * 288 and 128 slots make 36864 bytes. StorePatientRecord writes g_patient into
 * the slot of the ID it is given; LoadPatientRecord fills g_patient from that slot, with zeros for
 * whatever the file does not hold. Expected bytes are built by hand, so a change to the struct's
 * layout fails here instead of silently changing the file format. RecordingEnv supplies the folder
 * and collects the messages shown.
 */
#include "recordings/patient_file.h"

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Low byte first, whatever the host's order: 288 is 0x120 and gives the bytes 20 01 00 00.
std::string Le32(std::uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// Field text `text` zero-filled to `width` bytes.
std::string Field(const std::string& text, std::size_t width) {
  std::string out = text;
  // The resize cuts as well as fills, so a text longer than the width would lose its end without
  // notice.
  out.resize(width, '\0');
  return out;
}

// Record of ID 5: "Ann", female, 40 years, 160 cm, 55 kg, entered metric,
// with a mark in the first and the last free text, laid out byte by byte.
std::string Id5RecordBytes() {
  std::string r;
  r += Le32(5);
  r += Field("Ann", 30);
  // Padding after the 30-byte name: 4 + 30 + 2 puts the next number at offset 36, a multiple of 4.
  r += std::string(2, '\0');
  r += Le32(1);
  r += Le32(40);
  r += Le32(0x43200000);  // 160.0f
  r += Le32(0x425C0000);  // 55.0f
  r += Field("t40", 40);
  r += Field("", 50);
  r += Field("", 50);
  r += Field("t90", 90);
  // The texts end at offset 282; two more bytes put the unit flag at 284 and the end of the record
  // at 288.
  r += std::string(2, '\0');
  r += Le32(1);
  return r;
}

// Must agree with Id5RecordBytes, which spells out the same patient as bytes; change the two
// together.
void SetId5Patient() {
  testsupport::SetMetricPatient(5, "Ann");
  std::strcpy(g_patient.text40, "t40");
  std::strcpy(g_patient.text90, "t90");
}

std::string PatientBytes() {
  return std::string(reinterpret_cast<const char*>(&g_patient), sizeof g_patient);
}

class PatientFileTest : public ::testing::Test {
 protected:
  // Declared before path_, whose initializer calls env_.dir(); members are initialized in the
  // order of declaration.
  testsupport::RecordingEnv env_;
  std::string path_ = env_.dir().File("pationtrec.dat");
};

TEST_F(PatientFileTest, StoresId5At1152AndGrowsAnEmptyFile) {
  WriteFile(path_, "");
  SetId5Patient();
  ASSERT_TRUE(StorePatientRecord(path_, 5));
  // A file that exists but is empty grows just far enough for the slot: four zero slots and the
  // record, 1440 bytes, not the full 36864.
  const std::string expected = std::string(4 * 288, '\0') + Id5RecordBytes();
  EXPECT_EQ(ReadFile(path_), expected);
  EXPECT_TRUE(env_.shown().empty());
}

TEST_F(PatientFileTest, CreatesAMissingFileWithAllRecords) {
  SetId5Patient();
  ASSERT_TRUE(StorePatientRecord(path_, 5));
  // Unlike an empty file, a missing one is created at its full size, with the other 127 slots
  // zero.
  std::string expected(36864, '\0');
  expected.replace(1152, 288, Id5RecordBytes());
  EXPECT_EQ(ReadFile(path_), expected);
}

TEST_F(PatientFileTest, WritesOneRecordAndKeepsTheOthers) {
  std::string file(3 * 288, '\x11');
  WriteFile(path_, file);
  SetId5Patient();
  ASSERT_TRUE(StorePatientRecord(path_, 2));
  // The argument picks the slot and the record goes in as it stands, so slot 2, at offset 288, now
  // holds a record that names ID 5.
  file.replace(288, 288, Id5RecordBytes());
  EXPECT_EQ(ReadFile(path_), file);
}

TEST_F(PatientFileTest, StoreThenLoadGivesTheRecordBack) {
  SetId5Patient();
  g_patient.id = 128;
  ASSERT_TRUE(StorePatientRecord(path_, 128));
  const std::string stored = PatientBytes();
  g_patient = PatientRecord{};
  LoadPatientRecord(path_, 128);
  EXPECT_EQ(PatientBytes(), stored);
  // ID 128 is the last slot, from 36576 to 36864, so storing it must not lengthen the file.
  EXPECT_EQ(std::filesystem::file_size(path_), 36864u);
}

TEST_F(PatientFileTest, ARecordNeverWrittenReadsAsZeroUnderTheAskedId) {
  WriteFile(path_, std::string(36864, '\0'));
  std::strcpy(g_patient.name, "Old");
  LoadPatientRecord(path_, 3);
  PatientRecord expected{};
  expected.id = 3;
  EXPECT_EQ(std::memcmp(&g_patient, &expected, sizeof expected), 0);
}

// The patient shown before a load, with every field set, so that any of
// its bytes left behind shows.
PatientRecord PreviousPatient() {
  PatientRecord before{};
  // A non-zero pattern in each byte, padding included, makes a field the load forgot differ from
  // the expected zeros.
  std::memset(&before, 0x5A, sizeof before);
  before.id = 9;
  return before;
}

// What the file holds of a slot, and of no slot.
struct EmptyLoadCase {
  const char* name;
  std::string file;  // "" with `missing`: no file at all
  bool missing;
  int id;
};

// GoogleTest picks this up for failure messages, which then give the case's name rather than a
// dump of its bytes.
void PrintTo(const EmptyLoadCase& c, std::ostream* os) { *os << c.name; }

class NoRecordTest : public PatientFileTest, public ::testing::WithParamInterface<EmptyLoadCase> {};

TEST_P(NoRecordTest, LeavesTheIdAloneOfThePatientShownBefore) {
  const EmptyLoadCase& c = GetParam();
  if (!c.missing) WriteFile(path_, c.file);
  g_patient = PreviousPatient();
  LoadPatientRecord(path_, c.id);
  PatientRecord expected{};
  expected.id = c.id;
  EXPECT_EQ(PatientBytes(), std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
  EXPECT_TRUE(env_.shown().empty());
  EXPECT_EQ(std::filesystem::exists(path_), !c.missing);  // a load never makes a file
}

// Slot 3 starts at 576, exactly where the two-slot file ends. The files for IDs 0 and 129 are full
// of 0x11, and the latter is 129 slots long, so a load that trusted the file size instead of the
// ID range would bring in those bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoRecordTest,
    ::testing::Values(EmptyLoadCase{"NoFile", "", true, 3},
                      EmptyLoadCase{"EmptyFile", "", false, 3},
                      EmptyLoadCase{"SlotBeyondTheEnd", std::string(2 * 288, '\x11'), false, 3},
                      EmptyLoadCase{"SlotNeverWritten", std::string(36864, '\0'), false, 128},
                      EmptyLoadCase{"IdZero", std::string(36864, '\x11'), false, 0},
                      EmptyLoadCase{"IdAbove128", std::string(129 * 288, '\x11'), false, 129}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientFileTest, TheSlotDecidesTheRecordsId) {
  std::string record = Id5RecordBytes();
  record.replace(0, 4, Le32(77));  // a record that names another ID
  WriteFile(path_, std::string(4 * 288, '\0') + record);
  g_patient = PreviousPatient();
  LoadPatientRecord(path_, 5);
  EXPECT_EQ(PatientBytes(), Id5RecordBytes());
}

TEST_F(PatientFileTest, ARecordCutShortFillsOnlyWhatTheFileHolds) {
  const std::string whole = std::string(4 * 288, '\0') + Id5RecordBytes();
  // Tries each length from an empty slot (1152) to a whole one (1440). At 1157 the slot holds the
  // ID and one byte of the name, so the name must load as "A" with zeros after it.
  for (std::size_t length = 4 * 288; length <= whole.size(); ++length) {
    WriteFile(path_, whole.substr(0, length));
    g_patient = PreviousPatient();
    LoadPatientRecord(path_, 5);
    std::string expected = Id5RecordBytes().substr(0, length - 4 * 288);
    expected.resize(288, '\0');
    // The asked ID is set even when the cut falls inside the record's own four ID bytes.
    expected.replace(0, 4, Le32(5));
    ASSERT_EQ(PatientBytes(), expected) << "cut at " << length;
  }
}

TEST_F(PatientFileTest, IdsOutsideTheFileAreNeverStored) {
  SetId5Patient();
  // A bad ID is refused before the file is touched and without a message; telling the user is left
  // to the caller.
  for (int id : {0, 129, -1}) EXPECT_FALSE(StorePatientRecord(path_, id));
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_TRUE(env_.shown().empty());
}

TEST_F(PatientFileTest, AFolderThatCannotBeWrittenGivesAFileErrorAndChangesNothing) {
  SetId5Patient();
  const std::string noFolder = env_.dir().File("bldb/pationtrec.dat");
  EXPECT_FALSE(StorePatientRecord(noFolder, 5));
  ASSERT_EQ(env_.shown().size(), 1u);
  EXPECT_NE(env_.shown()[0].text.find(noFolder), std::string::npos);
  // The missing folder is not created on the way to the failed store.
  EXPECT_FALSE(std::filesystem::exists(env_.dir().File("bldb")));

  // Something that is there but cannot be opened is reported, never replaced.
  std::filesystem::create_directory(path_);
  EXPECT_FALSE(StorePatientRecord(path_, 5));
  EXPECT_EQ(env_.shown().size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
}

}  // namespace
