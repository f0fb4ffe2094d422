/*
 * Runs the save, open and event report commands on real files in a temporary directory, with the
 * file dialog's answer passed in as an optional path and the spreadsheet writer as a callback. The
 * fixture puts a two-sample recording of ID 5 into the global model, and the tests judge by the
 * files, the globals and the messages collected. Saving has a fixed order: first the writer, then
 * the patient record, then its infoSaved flag, and a writer that fails ends the command before the
 * store.
 */
#include "shell/file_commands.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recordings/file_io.h"
#include "recordings/saved_file.h"
#include "recordings/settings.h"
#include "tests/recordings/recording_env.h"
#include "tests/shell/fake_frame.h"

namespace {

using namespace app;
using namespace recordings;
using testsupport::MaySample;
using testsupport::ReadFile;
using testsupport::WriteFile;
using views::ViewMode;

// The whole record is replaced first, so that no field of the previous patient is left to upset
// the byte comparisons with PatientBytes.
void SetPatient(int id, const char* name) {
  g_patient = PatientRecord{};
  g_patient.id = id;
  std::strcpy(g_patient.name, name);
}

// The patient file's record of `id` as stored, or "" when it holds none.
std::string StoredRecord(const std::string& patientFile, int id) {
  const std::string file = ReadFile(patientFile);
  // Records are 288 bytes each and ID 1 comes first, so ID 5 takes bytes 1152 to 1439. An ID of 0
  // would have no slot.
  const std::size_t offset = static_cast<std::size_t>(id - 1) * 288;
  return file.size() < offset + 288 ? std::string() : file.substr(offset, 288);
}

// Compares equal to StoredRecord only while the file holds the record exactly as it lies in
// memory, at 288 bytes; a change to PatientRecord's layout shows up here.
std::string PatientBytes() {
  return std::string(reinterpret_cast<const char*>(&g_patient), sizeof g_patient);
}

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The samples and the patient share ID 5, so a test of which of the two decides must change
    // one of them.
    testsupport::SetRecording({MaySample(5, 1, 97, 72), MaySample(5, 2, 96, 71)});
    SetPatient(5, "Ann");
  }
  testsupport::RecordingEnv env_;
  std::string patientFile_ = env_.dir().File("pationtrec.dat");
};

struct SaveCase {
  std::string name;
  std::optional<std::string> fileName;  // nullopt: the dialog was cancelled
  // What the spreadsheet callback returns; false ends the command before the patient is stored.
  bool spreadsheetGoesOn;
  std::string expectedFileStart;  // "" when no file is written
  bool spreadsheetCalled;
  bool stored;
};

class SaveCommand : public FileCommandsTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCommand, PicksTheWriterByTheExactExtensionAndStoresThePatient) {
  const SaveCase& c = GetParam();
  std::optional<std::string> path;
  if (c.fileName) path = env_.dir().File(*c.fileName);
  std::vector<std::string> exported;
  SaveData(
      path,
      [&](const std::string& p) {
        // The callback notes its path and writes nothing, which is why the spreadsheet cases
        // expect no file although it was called.
        exported.push_back(p);
        return c.spreadsheetGoesOn;
      },
      patientFile_);

  if (c.expectedFileStart.empty()) {
    EXPECT_TRUE(!path || !std::filesystem::exists(*path));
  } else {
    EXPECT_EQ(ReadFile(*path).substr(0, c.expectedFileStart.size()), c.expectedFileStart);
  }
  EXPECT_EQ(exported,
            c.spreadsheetCalled ? std::vector<std::string>{*path} : std::vector<std::string>{});
  EXPECT_EQ(StoredRecord(patientFile_, 5), c.stored ? PatientBytes() : std::string());
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, c.stored ? 1 : 0);
  EXPECT_TRUE(env_.shown().empty());
}

// The length is needed because the text holds NUL bytes: without it the string would end after the
// first two.
const std::string kSavedStart = std::string("\x05\x02\0\0\0", 5);
const std::string kTextStart = "PatId\tName\r\n5\tAnn\r\n";

// The extension is matched with its case and from the last dot, so "a.TXT" and "a.txt.bak" write
// no file. The patient is stored all the same, even after a cancel; of these cases only the
// spreadsheet callback that returns false prevents it.
INSTANTIATE_TEST_SUITE_P(
    Extensions, SaveCommand,
    ::testing::Values(SaveCase{"SavedRecording", "a.dat", true, kSavedStart, false, true},
                      SaveCase{"TextExport", "a.txt", true, kTextStart, false, true},
                      SaveCase{"Spreadsheet", "a.xls", true, "", true, true},
                      SaveCase{"SpreadsheetThatEndsTheCommand", "a.xls", false, "", true, false},
                      SaveCase{"CapitalsWriteNothing", "a.TXT", true, "", false, true},
                      SaveCase{"MixedCaseWritesNothing", "a.Dat", true, "", false, true},
                      SaveCase{"NoExtensionWritesNothing", "a", true, "", false, true},
                      SaveCase{"OnlyTheLastDotCounts", "a.txt.bak", true, "", false, true},
                      SaveCase{"CancelledStillStores", std::nullopt, true, "", false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(FileCommandsTest, TheStoreUsesTheFirstSamplesId) {
  // A first sample with ID 0 has no slot to go to, so the export is written but no patient file
  // appears.
  g_samples[0].id = 0;
  SaveData(env_.dir().File("a.txt"), {}, patientFile_);
  EXPECT_TRUE(std::filesystem::exists(env_.dir().File("a.txt")));
  EXPECT_FALSE(std::filesystem::exists(patientFile_));

  g_samples[0].id = 9;  // the patient record goes to the first sample's ID
  SaveData(std::nullopt, {}, patientFile_);
  EXPECT_EQ(StoredRecord(patientFile_, 9), PatientBytes());
  EXPECT_EQ(g_idInfoEntry[8].infoSaved, 1);
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, 0);
}

TEST_F(FileCommandsTest, AnEmptyRecordingStoresUnderTheCurrentPatientOnly) {
  testsupport::SetRecording({MaySample(9, 1, 97, 72)});
  SetPatient(9, "Bob");  // another patient's record, already in the file
  SaveData(std::nullopt, {}, patientFile_);
  const std::string bob = StoredRecord(patientFile_, 9);
  ASSERT_FALSE(bob.empty());

  // g_samples[0] still holds ID 9 from the recording shown before.
  g_sampleCount = 0;
  SetPatient(7, "Cy");
  // With no samples the current patient's ID counts, both as the first byte of the saved file and
  // as the slot. Going by the leftover sample would put Cy's record over Bob's.
  SaveData(env_.dir().File("empty.dat"), {}, patientFile_);
  EXPECT_EQ(ReadFile(env_.dir().File("empty.dat"))[0], '\x07');
  EXPECT_EQ(StoredRecord(patientFile_, 7), PatientBytes());
  EXPECT_EQ(StoredRecord(patientFile_, 9), bob);
}

TEST_F(FileCommandsTest, AWriterThatFailsEndsTheCommandBeforeTheStore) {
  // The directory "no" does not exist, so neither writer can create its file. Both must give
  // message 170 and leave the patient file uncreated.
  for (const char* name : {"no/a.dat", "no/a.txt"}) {
    env_.shown().clear();
    SaveData(env_.dir().File(name), {}, patientFile_);
    ASSERT_EQ(env_.shown().size(), 1u);
    EXPECT_EQ(env_.shown()[0].stringId, 170);
    EXPECT_FALSE(std::filesystem::exists(patientFile_));
  }
  g_samples[0].id = 200;  // written, then refused with 169
  env_.shown().clear();
  SaveData(env_.dir().File("a.dat"), {}, patientFile_);
  ASSERT_EQ(env_.shown().size(), 1u);
  EXPECT_EQ(env_.shown()[0].stringId, 169);
  // Unlike the loop above, the recording is on disk here: the ID is refused at the store, after
  // the writer has finished.
  EXPECT_TRUE(std::filesystem::exists(env_.dir().File("a.dat")));
  EXPECT_FALSE(std::filesystem::exists(patientFile_));
}

TEST_F(FileCommandsTest, APatientFileThatCannotBeWrittenLeavesTheFlag) {
  // The directory "bldb" is not there, so the store fails with one message. The flag must stay 0,
  // since OpenOtherId goes by it to load a record from the file.
  SaveData(std::nullopt, {}, env_.dir().File("bldb/pationtrec.dat"));
  EXPECT_EQ(env_.shown().size(), 1u);
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, 0);
}

TEST_F(FileCommandsTest, ProposedNames) {
  EXPECT_EQ(SaveProposedName(), "ID 5  Name Ann");
  SetPatient(12, "");
  EXPECT_EQ(SaveProposedName(), "ID 12  Name ");
  // The record holds the name in a one-byte encoding and the proposal is UTF-8, so the byte E9
  // becomes C3 A9.
  SetPatient(3, "Jos\xe9");
  EXPECT_EQ(SaveProposedName(), "ID 3  Name Jos\xc3\xa9");
  AnalysisResults results;
  EXPECT_EQ(PrepareEventReport(results), "ID 3  Name Event Jos\xc3\xa9");
}

struct OpenCase {
  std::string name;
  views::ViewMode viewModeBefore;
  bool table;  // the view opened again is the table
  views::ViewMode viewModeAfter;
};

class OpenCommand : public FileCommandsTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCommand, OpensTheTableOnlyWhenTheTableIsShown) {
  const OpenCase& c = GetParam();
  const std::string path = env_.dir().File("saved.dat");
  WriteFile(path, EncodeSavedRecording(7, {}, "T"));
  testsupport::FakeFrame frame;
  frame.m_nViewMode = c.viewModeBefore;
  g_curPage = 3;
  EXPECT_TRUE(OpenSavedData(path, frame, patientFile_));
  EXPECT_EQ(frame.open, std::vector<bool>{c.table});
  EXPECT_EQ(frame.m_nViewMode, c.viewModeAfter);
  EXPECT_EQ(frame.m_bNoData, 0);
  EXPECT_EQ(g_curPage, 0);
  EXPECT_EQ(g_sampleCount, 0);  // a file of no samples empties the recording
  EXPECT_EQ(g_patient.id, 7);
}

// Only the table is opened again as it was. The report and the empty frame both end in the trend.
INSTANTIATE_TEST_SUITE_P(
    Modes, OpenCommand,
    ::testing::Values(OpenCase{"NoView", ViewMode::None, false, ViewMode::Trend},
                      OpenCase{"Trend", ViewMode::Trend, false, ViewMode::Trend},
                      OpenCase{"Table", ViewMode::Table, true, ViewMode::Table},
                      OpenCase{"AnalysisReport", ViewMode::Report, false, ViewMode::Trend}),
    [](const auto& info) { return info.param.name; });

TEST_F(FileCommandsTest, OpenLoadsThePatientRecordOfTheFilesId) {
  SetPatient(8, "Eve");
  g_patient.age = 33;
  ASSERT_TRUE(StorePatientRecord(patientFile_, 8));
  const std::string eve = PatientBytes();
  const std::string path = env_.dir().File("saved.dat");
  WriteFile(path, EncodeSavedRecording(8, {}, "T"));

  SetPatient(2, "Bob");
  testsupport::FakeFrame frame;
  OpenSavedData(path, frame, patientFile_);
  EXPECT_EQ(PatientBytes(), eve);

  // Without a record for the ID nothing of the patient shown before stays
  // under it: not the name, the gender, the height or the weight.
  WriteFile(path, EncodeSavedRecording(128, {}, "T"));
  // The first pass has a patient file in which only ID 8 was stored, the second has none. The
  // patient is set again in each pass because the open before it has replaced him.
  for (const bool fileThere : {true, false}) {
    if (!fileThere) std::filesystem::remove(patientFile_);
    ASSERT_EQ(std::filesystem::exists(patientFile_), fileThere);
    SetPatient(2, "Bob");
    g_patient.gender = 1;
    g_patient.height = 999.0f;
    g_patient.weight = 999.0f;
    OpenSavedData(path, frame, patientFile_);
    PatientRecord idOnly{};
    idOnly.id = 128;
    EXPECT_EQ(PatientBytes(), std::string(reinterpret_cast<const char*>(&idOnly), sizeof idOnly))
        << (fileThere ? "slot never written" : "no patient file");
  }
}

TEST_F(FileCommandsTest, AnOpenThatFailsOrIsCancelledChangesNothing) {
  const std::string path = env_.dir().File("cut.dat");
  // Eight bytes keep the ID at the front but cut the file short. The patient staying at 5 shows
  // that nothing is taken over before the whole file has been read.
  WriteFile(path, EncodeSavedRecording(7, {}, "Title").substr(0, 8));
  for (const std::optional<std::string>& chosen :
       {std::optional<std::string>(path), std::optional<std::string>()}) {
    testsupport::FakeFrame frame;
    frame.m_nViewMode = views::ViewMode::Report;
    g_curPage = 2;
    EXPECT_FALSE(OpenSavedData(chosen, frame, patientFile_));
    EXPECT_TRUE(frame.log.empty());
    EXPECT_EQ(frame.m_nViewMode, views::ViewMode::Report);
    EXPECT_EQ(frame.m_bNoData, 1);
    EXPECT_EQ(g_curPage, 2);
    EXPECT_EQ(g_sampleCount, 2);
    EXPECT_EQ(g_patient.id, 5);
  }
}

TEST_F(FileCommandsTest, EventReportRerunsTheAnalysisAndNeedsTheExactExtension) {
  // A fall of 3 is an event only once the settings ask for 3.
  std::vector<SampleRecord> samples(11, MaySample(5, 1, 95, 70));
  // One sample at 98 followed by ten at 95 makes a fall of 3, below the default setting of 4.
  samples[0].spo2 = 98;
  testsupport::SetRecording(samples);
  AnalysisResults results;
  PrepareEventReport(results);
  EXPECT_EQ(results.spo2.count, 0);

  const std::string path = env_.dir().File("events.txt");
  ExportEventReport(env_.dir().File("events.TXT"), results);
  ExportEventReport(std::nullopt, results);
  // Checked before events.txt is written, as the two names would be the same file where case does
  // not count.
  EXPECT_FALSE(std::filesystem::exists(env_.dir().File("events.TXT")));
  ExportEventReport(path, results);
  const std::string first = ReadFile(path);
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 13);

  recordings::settings::Write(recordings::settings::kDesaturationsEvent, 3);
  // The export prints the results it is handed, so a new setting shows only after the analysis has
  // run again. The 14 lines are the 13 from before plus one event, which also shows that the file
  // is replaced and not appended to.
  PrepareEventReport(results);
  ExportEventReport(path, results);
  EXPECT_EQ(results.spo2.count, 1);
  const std::string second = ReadFile(path);
  EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 14);
  EXPECT_FALSE(std::filesystem::exists(patientFile_));
}

// Only a dot in the last part of the path counts, so the one in "/d.x" does not stop the
// extension. A dot at the very end does, and an extension already typed keeps its case.
TEST(FileDialogRules, DefaultExtensionOnlyWhenTheNameHasNoDot) {
  EXPECT_EQ(WithDefaultExtension("/d/night", "dat"), "/d/night.dat");
  EXPECT_EQ(WithDefaultExtension("/d.x/night", "dat"), "/d.x/night.dat");
  EXPECT_EQ(WithDefaultExtension("/d/night.TXT", "dat"), "/d/night.TXT");
  EXPECT_EQ(WithDefaultExtension("/d/night.", "dat"), "/d/night.");
}

}  // namespace
