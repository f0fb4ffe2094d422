/*
 * Checks the patient form from end to end: FromRecord turns a record into display units and UTF-8,
 * CheckField corrects one field's text, FromTexts reads the fields together, and SavePatientInfo
 * and DeletePatientInfo write the result to g_patient and to the ID's slot in the file. The unit
 * setting is read at each of these steps that needs it, so a test calls SetUnits before the step
 * it concerns. The two kinds of failure differ: a file error leaves g_patient as it was, while a
 * refused ID leaves the new or cleared values in it.
 */
#include "recordings/patient_form.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recordings/patient_file.h"
#include "recordings/settings.h"
#include "tests/recordings/patient_field_cases.h"
#include "tests/recordings/recording_env.h"

namespace {

using namespace recordings;
using testsupport::ReadFile;
using testsupport::RecordBytes;
using testsupport::WriteFile;

class PatientFormTest : public ::testing::Test {
 protected:
  void SetUnits(int unitSetup) {
    // A failed ASSERT returns from this helper alone, so the calling test would still go on,
    // already marked as failed.
    ASSERT_TRUE(recordings::settings::Write(recordings::settings::kUnitSetup, unitSetup));
  }
  // Returned by reference, so that a loop can clear the list between rounds and count the messages
  // of one round.
  std::vector<platform::MessageRequest>& shown() { return env_.shown(); }
  PatientRecord StoredRecord(int id) const { return testsupport::StoredPatientRecord(path_, id); }

  testsupport::RecordingEnv env_;
  std::string path_ = env_.dir().File("pationtrec.dat");
};

TEST_F(PatientFormTest, StartsFromTheRecordInTheDisplayUnits) {
  SetUnits(1);
  testsupport::SetMetricPatient(5, "Ann");
  PatientForm form = PatientForm::FromRecord(g_patient);
  EXPECT_EQ(form.idText, "5");
  EXPECT_EQ(form.gender, 1);
  EXPECT_EQ(form.age, 40u);
  EXPECT_EQ(form.name, "Ann");
  EXPECT_EQ(form.height, 160);
  EXPECT_EQ(form.weight, 55);
  EXPECT_STREQ(CurrentUnitLabels().height, "cm");
  EXPECT_STREQ(CurrentUnitLabels().weight, "kg");

  SetUnits(0);  // 62.99 in and 121.1 lb, rounded
  form = PatientForm::FromRecord(g_patient);
  EXPECT_EQ(form.height, 63);
  EXPECT_EQ(form.weight, 121);
  EXPECT_STREQ(CurrentUnitLabels().height, "in");
  EXPECT_STREQ(CurrentUnitLabels().weight, "lb");
}

TEST_F(PatientFormTest, ShowsNoIdOrAgeItCannotName) {
  PatientRecord record{};
  for (int id : {0, 128, -3}) {
    record.id = id;
    EXPECT_EQ(PatientForm::FromRecord(record).idText, "") << id;
  }
  // 127 and, below, 200 are the highest ID and age the form shows. Outside the range the ID
  // becomes an empty text and the age becomes 0.
  record.id = 127;
  EXPECT_EQ(PatientForm::FromRecord(record).idText, "127");
  for (int age : {0, 201, -1}) {
    record.age = age;
    EXPECT_EQ(PatientForm::FromRecord(record).age, 0u) << age;
  }
  record.age = 200;
  EXPECT_EQ(PatientForm::FromRecord(record).age, 200u);
}

TEST_F(PatientFormTest, ShowsTheNameInUtf8AndAFullFieldWhole) {
  PatientRecord record{};
  // Three bytes are copied without a terminator; the zeroed record supplies it. The single byte EB
  // must come out as the two UTF-8 bytes C3 AB.
  std::memcpy(record.name, "Zo\xEB", 3);  // 1252 e with diaeresis
  EXPECT_EQ(PatientForm::FromRecord(record).name, "Zo\xC3\xAB");
  // The conversion has to stop at the field's 30 bytes by itself, or it would read on into what
  // follows the name in the record.
  std::memset(record.name, 'N', sizeof record.name);  // no terminator inside the field
  EXPECT_EQ(PatientForm::FromRecord(record).name, std::string(30, 'N'));
}

using CheckCase = testsupport::FieldCheckCase;

class FieldCheckTest : public PatientFormTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FieldCheckTest, RefusesAndCorrectsAsTheTableSays) {
  const CheckCase& c = GetParam();
  SetUnits(c.unitSetup);
  PatientForm form;
  // The members start at values no case asks for, so one left alone (9 or "before") can be told
  // from one set to 0 or to the cut name.
  form.age = 9;
  form.height = 9;
  form.weight = 9;
  form.name = "before";
  const FieldCorrection fix = form.CheckField(c.field, c.text);
  // No message does not mean no correction: an emptied age is replaced by "0" silently and keeps
  // no focus, while "201" is replaced with message 163 and takes the focus back.
  if (c.messageId) {
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].stringId, c.messageId);
    EXPECT_EQ(shown()[0].icon, platform::MsgIcon::Exclamation);
  } else {
    EXPECT_TRUE(shown().empty());
  }
  EXPECT_EQ(fix.replace, c.replace);
  // When nothing is replaced the text stays empty, so a caller has to look at replace before using
  // it.
  EXPECT_EQ(fix.text, c.replace ? c.newText : "");
  EXPECT_EQ(fix.refocus, c.refocus);
  // A corrected number field also sets its member to 0; a value in range
  // waits for Save Info.
  const int member = c.replace ? 0 : 9;
  switch (c.field) {
    case PatientField::Age: EXPECT_EQ(form.age, static_cast<unsigned>(member)); break;
    case PatientField::Height: EXPECT_EQ(form.height, member); break;
    case PatientField::Weight: EXPECT_EQ(form.weight, member); break;
    case PatientField::Name: EXPECT_EQ(form.name, c.replace ? c.newText : "before"); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldCheckTest, ::testing::ValuesIn(testsupport::FieldCheckCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientFormTest, TakesTheTextsOrStopsAtAFieldWithoutANumber) {
  PatientForm form;
  PatientFieldTexts texts{1, "5", "40", "160", "55", "Ann"};
  ASSERT_TRUE(form.FromTexts(texts));
  EXPECT_EQ(form.gender, 1);
  EXPECT_EQ(form.idText, "5");
  EXPECT_EQ(form.age, 40u);
  EXPECT_EQ(form.height, 160);
  EXPECT_EQ(form.weight, 55);
  EXPECT_EQ(form.name, "Ann");
  EXPECT_TRUE(shown().empty());

  // A pointer to member lets one loop spoil a different field each round while the others stay
  // valid.
  struct Bad {
    std::string PatientFieldTexts::*field;
    const char* message;
  };
  for (const Bad& bad : {Bad{&PatientFieldTexts::age, "Enter a positive integer."},
                         Bad{&PatientFieldTexts::height, "Enter an integer."},
                         Bad{&PatientFieldTexts::weight, "Enter an integer."}}) {
    PatientFieldTexts wrong = texts;
    // Starts with a digit on purpose: a parser that stops at the first letter would accept it as
    // 4.
    wrong.*bad.field = "4a";
    shown().clear();
    EXPECT_FALSE(form.FromTexts(wrong));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, bad.message);
  }
}

// Save Info for ID 5: Ann, female, 40, 160 cm, 55 kg under the metric display.
PatientForm Id5Form() {
  PatientForm form;
  form.idText = "5";
  form.gender = 1;
  form.age = 40;
  form.height = 160;
  form.weight = 55;
  form.name = "Ann";
  return form;
}

TEST_F(PatientFormTest, SaveInfoWritesTheRecordOfItsIdIntoAnEmptyFile) {
  SetUnits(1);
  WriteFile(path_, "");
  ASSERT_TRUE(SavePatientInfo(Id5Form(), path_));
  const std::string file = ReadFile(path_);
  // Five slots of 288 bytes: the empty file grows to the end of ID 5's record and no further.
  ASSERT_EQ(file.size(), 1440u);
  EXPECT_EQ(file.substr(0, 1152), std::string(1152, '\0'));  // records 1 to 4 zero

  PatientRecord expected{};
  expected.id = 5;
  std::memcpy(expected.name, "Ann", 3);
  expected.gender = 1;
  expected.age = 40;
  expected.height = 160.0f;
  expected.weight = 55.0f;
  expected.unitFlag = 1;
  EXPECT_EQ(file.substr(1152), RecordBytes(expected));
  // The record in memory and the one in the file must be the same bytes, padding included.
  EXPECT_EQ(RecordBytes(g_patient), RecordBytes(expected));
  // The entry of ID 5 is at index 4; its neighbour is checked to catch an index off by one.
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, 1);
  EXPECT_EQ(g_idInfoEntry[3].infoSaved, 0);
  EXPECT_TRUE(shown().empty());
}

TEST_F(PatientFormTest, SaveInfoKeepsTheUnitValueInForceAndCutsTheName) {
  SetUnits(2);  // any value but 0 is metric; the value itself is kept
  PatientForm form = Id5Form();
  // 33 bytes in UTF-8 but 32 characters. The cut counts characters: the 29 x and the accented
  // letter are kept, and "yz" is dropped.
  form.name = std::string(29, 'x') + "\xC3\xA9" + "yz";  // 32 characters
  ASSERT_TRUE(SavePatientInfo(form, path_));
  EXPECT_EQ(std::filesystem::file_size(path_), kPatientFileSize);  // created whole
  const PatientRecord stored = StoredRecord(5);
  EXPECT_EQ(stored.unitFlag, 2);
  // The accented letter takes one byte in the record, so the name fills its 30 bytes and leaves no
  // terminator; it has to be read by length. The padding after it must stay zero.
  EXPECT_EQ(std::string(stored.name, 30), std::string(29, 'x') + "\xE9");
  EXPECT_EQ(std::string(stored.pad1, 2), std::string(2, '\0'));
}

TEST_F(PatientFormTest, ReopenedUnderTheImperialDisplayStoresInchesAndPounds) {
  SetUnits(1);
  ASSERT_TRUE(SavePatientInfo(Id5Form(), path_));
  SetUnits(0);
  // g_patient still holds 160 cm and 55 kg from the first save, and the form shows them as 63 and
  // 121. The second save stores those rounded numbers, not 62.99 and 121.25.
  const PatientForm form = PatientForm::FromRecord(g_patient);
  ASSERT_TRUE(SavePatientInfo(form, path_));
  const PatientRecord stored = StoredRecord(5);
  EXPECT_EQ(stored.height, 63.0f);
  EXPECT_EQ(stored.weight, 121.0f);
  EXPECT_EQ(stored.unitFlag, 0);
}

TEST_F(PatientFormTest, TheFreeTextsOfALoadedRecordSurviveSaveInfo) {
  testsupport::SetMetricPatient(5, "Ann");
  std::memset(g_patient.text40, 'a', sizeof g_patient.text40);  // full, no terminator
  std::strcpy(g_patient.text50a, "b\xE9");
  std::strcpy(g_patient.text50b, "c");
  std::strcpy(g_patient.text90, "d");
  // The record goes through the file and back before the form sees it, so the texts are tested as
  // loaded, not as just set in memory.
  ASSERT_TRUE(StorePatientRecord(path_, 5));
  g_patient = PatientRecord{};
  LoadPatientRecord(path_, 5);
  SetUnits(1);
  const std::string before = RecordBytes(g_patient);
  // The byte E9 must survive the way to the form and back. Height and weight are whole numbers
  // already in the display units, so rounding changes nothing and the whole record can be
  // compared.
  ASSERT_TRUE(SavePatientInfo(PatientForm::FromRecord(g_patient), path_));
  EXPECT_EQ(RecordBytes(StoredRecord(5)), before);
}

TEST_F(PatientFormTest, SaveInfoRefusesAnIdOutside1To128) {
  // An empty text, both neighbours of the range and a negative number: each gives one message, and
  // no file is made.
  for (const char* id : {"", "0", "129", "-5"}) {
    shown().clear();
    PatientForm form = Id5Form();
    form.idText = id;
    EXPECT_FALSE(SavePatientInfo(form, path_)) << id;
    ASSERT_EQ(shown().size(), 1u) << id;
    EXPECT_EQ(shown()[0].stringId, 169);
    // g_patient keeps the values just set.
    EXPECT_STREQ(g_patient.name, "Ann");
    EXPECT_EQ(g_patient.age, 40);
  }
  EXPECT_FALSE(std::filesystem::exists(path_));
  for (const auto& entry : g_idInfoEntry) EXPECT_EQ(entry.infoSaved, 0);
}

TEST_F(PatientFormTest, AnUnwritableFolderGivesAFileErrorAndChangesNothing) {
  const std::string noFolder = env_.dir().File("bldb/pationtrec.dat");
  // A different patient is put in g_patient first, so that the values of the failed save would
  // show if they stayed there.
  testsupport::SetMetricPatient(5, "Old");
  const std::string before = RecordBytes(g_patient);

  EXPECT_FALSE(SavePatientInfo(Id5Form(), noFolder));
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_NE(shown()[0].text.find(noFolder), std::string::npos);
  EXPECT_EQ(RecordBytes(g_patient), before);
  EXPECT_EQ(g_idInfoEntry[4].infoSaved, 0);

  PatientForm form = Id5Form();
  EXPECT_FALSE(DeletePatientInfo(form, noFolder));
  EXPECT_EQ(shown().size(), 2u);
  EXPECT_EQ(RecordBytes(g_patient), before);
  // A delete that could not be written must leave the form filled in too, so that the user still
  // sees the data that is still stored.
  EXPECT_EQ(form.name, "Ann");
  EXPECT_EQ(form.age, 40u);
  EXPECT_FALSE(std::filesystem::exists(env_.dir().File("bldb")));
}

TEST_F(PatientFormTest, DeleteInfoAsksFirst) {
  for (int answer : {platform::IDOK, platform::IDCANCEL}) {
    shown().clear();
    // Sets the button the message box will report; anything but OK must count as a refusal.
    env_.answer() = answer;
    EXPECT_EQ(ConfirmDeletePatientInfo(), answer == platform::IDOK);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].stringId, 157);
    EXPECT_EQ(shown()[0].buttons, platform::MsgButtons::OkCancel);
  }
}

TEST_F(PatientFormTest, DeleteInfoStoresARecordHoldingOnlyItsId) {
  testsupport::SetMetricPatient(7, "Bob");
  ASSERT_TRUE(StorePatientRecord(path_, 7));
  PatientForm form = PatientForm::FromRecord(g_patient);
  // Set on the form alone, not in the record, so the check below shows that the form's own texts
  // are cleared.
  form.text90 = "kept until now";
  ASSERT_TRUE(DeletePatientInfo(form, path_));

  PatientRecord expected{};
  expected.id = 7;
  // The slot is not removed: it is overwritten with a record that is zero except for its ID, and
  // the other slots keep their places.
  EXPECT_EQ(RecordBytes(StoredRecord(7)), RecordBytes(expected));
  EXPECT_EQ(RecordBytes(g_patient), RecordBytes(expected));
  EXPECT_EQ(form.idText, "7");
  EXPECT_EQ(form.gender, 1);  // the selection stays
  EXPECT_EQ(form.age, 0u);
  EXPECT_EQ(form.height, 0);
  EXPECT_EQ(form.weight, 0);
  EXPECT_EQ(form.name, "");
  EXPECT_EQ(form.text90, "");
  EXPECT_EQ(g_idInfoEntry[6].infoSaved, 0);  // not changed by a delete
  EXPECT_TRUE(shown().empty());
}

TEST_F(PatientFormTest, DeleteInfoRefusesAnIdOutside1To128) {
  testsupport::SetMetricPatient(0, "Nobody");
  // ID 0 becomes an empty ID text, which the delete then refuses.
  PatientForm form = PatientForm::FromRecord(g_patient);
  EXPECT_FALSE(DeletePatientInfo(form, path_));
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].stringId, 158);
  EXPECT_EQ(RecordBytes(g_patient), RecordBytes(PatientRecord{}));  // cleared, with that ID
  // The form is cleared only by a delete that succeeds, so its name stays here although g_patient
  // has already been emptied.
  EXPECT_EQ(form.name, "Nobody");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
