// The patient record's texts: UTF-8 outside, the patient file's
// Windows-1252 bytes inside.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recordings/model.h"

namespace {

using recordings::PatientRecord;

std::string Bytes(const char* field, std::size_t width) { return std::string(field, width); }

// A record whose every byte is 0x5A, so a setter that leaves a byte of its
// field or touches a neighbour shows.
PatientRecord Filled() {
  PatientRecord r;
  std::memset(&r, 0x5A, sizeof r);
  return r;
}

TEST(PatientRecordName, StoresWindows1252AndGivesUtf8) {
  PatientRecord r = Filled();
  r.SetName("Zo\xC3\xAB Lind");
  EXPECT_EQ(Bytes(r.name, sizeof r.name), std::string("Zo\xEB Lind") + std::string(22, '\0'));
  EXPECT_EQ(r.Name(), "Zo\xC3\xAB Lind");
  EXPECT_EQ(Bytes(r.pad1, sizeof r.pad1), "ZZ");
  EXPECT_EQ(r.id, 0x5A5A5A5A);
}

TEST(PatientRecordName, ReadsUpToTheZeroOrTheWholeField) {
  PatientRecord r = Filled();
  std::memcpy(r.name, "M\xFCller\0junk", 11);
  EXPECT_EQ(r.Name(), "M\xC3\xBCller");
  std::memset(r.name, '\xE9', sizeof r.name);  // no terminator: the padding after it is not read
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "\xC3\xA9";
  EXPECT_EQ(r.Name(), thirty);
}

TEST(PatientRecordName, EveryByteSurvivesTheWayOutAndBack) {
  // 0x81 has no character in 1252: it must still come back as the same byte.
  for (const std::string bytes : {"\x81", "\x80\x8D\x9F\xFF", "a\x81z"}) {
    PatientRecord r{};
    std::memcpy(r.name, bytes.data(), bytes.size());
    PatientRecord again{};
    again.SetName(r.Name());
    EXPECT_EQ(Bytes(again.name, sizeof again.name), Bytes(r.name, sizeof r.name));
  }
  PatientRecord r{};
  std::memcpy(r.name, "\x81", 1);
  EXPECT_EQ(r.Name(), "\xC2\x81");
}

TEST(PatientRecordName, CharactersOutside1252BecomeOneQuestionMarkEach) {
  PatientRecord r{};
  r.SetName(
      "\xE4\xB8\xAD\xF0\x9F\x98\x80"
      "a");  // a CJK letter, an emoji, a
  EXPECT_EQ(Bytes(r.name, 4), std::string("??a\0", 4));
}

TEST(PatientRecordName, ShorterNameClearsWhatALongerOneLeft) {
  PatientRecord r{};
  r.SetName(std::string(30, 'x'));
  r.SetName("Ann");
  EXPECT_EQ(Bytes(r.name, sizeof r.name), std::string("Ann") + std::string(27, '\0'));
}

// Every text field, filled past its width with two-byte characters: the
// field takes as many whole characters as it has bytes, not as many bytes of
// UTF-8, and stops at its own end.
struct FieldCase {
  const char* name;
  std::size_t width;
  void (PatientRecord::*set)(std::string_view);
  std::string (PatientRecord::*get)() const;
  std::size_t offset;
};

TEST(PatientRecordTexts, EachFieldTakesWholeCharactersUpToItsWidth) {
  const std::vector<FieldCase> cases = {
      {"name", 30, &PatientRecord::SetName, &PatientRecord::Name, offsetof(PatientRecord, name)},
      {"text40", 40, &PatientRecord::SetText40, &PatientRecord::Text40,
       offsetof(PatientRecord, text40)},
      {"text50a", 50, &PatientRecord::SetText50a, &PatientRecord::Text50a,
       offsetof(PatientRecord, text50a)},
      {"text50b", 50, &PatientRecord::SetText50b, &PatientRecord::Text50b,
       offsetof(PatientRecord, text50b)},
      {"text90", 90, &PatientRecord::SetText90, &PatientRecord::Text90,
       offsetof(PatientRecord, text90)},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string full, more;
    for (std::size_t i = 0; i < c.width; ++i) full += "\xC3\xA9";
    more = full +
           "\xC3\xA9"
           "z";
    PatientRecord r = Filled();
    (r.*c.set)(more);
    const char* bytes = reinterpret_cast<const char*>(&r);
    EXPECT_EQ(std::string(bytes + c.offset, c.width), std::string(c.width, '\xE9'));
    EXPECT_EQ(bytes[c.offset - 1], 'Z');
    EXPECT_EQ(bytes[c.offset + c.width], 'Z');
    EXPECT_EQ((r.*c.get)(), full);
  }
}

TEST(PatientRecordName, FittingKeepsThirtyCharactersWhateverTheirBytes) {
  std::string accented;
  for (int i = 0; i < 30; ++i) accented += "\xC3\xBC";
  EXPECT_EQ(PatientRecord::NameFitting(accented), accented);  // 60 bytes, 30 characters
  EXPECT_EQ(PatientRecord::NameFitting(std::string(29, 'x') + "\xE2\x82\xAC"
                                                              "yz"),
            std::string(29, 'x') + "\xE2\x82\xAC");
  EXPECT_EQ(PatientRecord::NameFitting(""), "");
}

}  // namespace
