// The rules that decide what the clock and delete commands put on the wire
// before any port is opened: the clock word, the time fields, the delete
// parameters and which device models may delete one ID.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "device/device_commands.h"
#include "device/device_commands_fields.h"
#include "device/protocol.h"
#include "recordings/model.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Wire(const device::Packet& p) { return Bytes(p.begin(), p.end()); }

TEST(PackedDateTime, PacksTheClockWordLittleEndian) {
  struct Case {
    device::DateTimeFields when;
    device::PackedBytes bytes;
  };
  // Bits 0-5 hold the year from 2000, 6-9 the month, 10-14 the day, 15-19 the hour, 20-25 the
  // minute and 26-31 the second. 2024-12-19 13:45:30 gives 0x7AD6CF18, low byte first 18 CF D6 7A.
  // The last row is the latest moment that fits.
  const Case cases[] = {
      {{2024, 12, 19, 13, 45, 30}, {0x18, 0xCF, 0xD6, 0x7A}},
      {{2000, 1, 1, 0, 0, 0}, {0x40, 0x04, 0x00, 0x00}},
      {{2063, 12, 31, 23, 59, 59}, {0x3F, 0xFF, 0xBB, 0xEF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when.year);
    const auto packed = device::PackedDateTime(c.when);
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(device::PackedDateTimeBytes(*packed), c.bytes);
  }
  // The two halves as they go out.
  const auto bytes =
      device::PackedDateTimeBytes(*device::PackedDateTime({2024, 12, 19, 13, 45, 30}));
  // Each command carries two of the four bytes. The packet's last byte is the low byte of the sum
  // of the three before it: F7 + 18 + CF = 1DE, so DE.
  EXPECT_EQ(Wire(device::MakePacket(device::CMD_SET_TIME_1, bytes[0], bytes[1])),
            (Bytes{0x55, 0xAA, 0xF7, 0x18, 0xCF, 0xDE}));
  EXPECT_EQ(Wire(device::MakePacket(device::CMD_SET_TIME_2, bytes[2], bytes[3])),
            (Bytes{0x55, 0xAA, 0xF8, 0xD6, 0x7A, 0x48}));
}

TEST(PackedDateTime, RefusesWhatTheWordWouldWrapRound) {
  // Packed by masking, these would set the device to another date or time.
  const device::DateTimeFields refused[] = {
      {2064, 1, 1, 0, 0, 0},    // would read 2000
      {1999, 12, 31, 0, 0, 0},  // would read 2015
      {2025, 2, 29, 12, 0, 0},  // no such day
      {2024, 13, 1, 0, 0, 0},  {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0},  {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
      {2024, 1, 1, -1, 0, 0},
  };
  for (const auto& when : refused) {
    SCOPED_TRACE(testing::Message() << when.year << "-" << when.month << "-" << when.day << " "
                                    << when.hour << ":" << when.minute << ":" << when.second);
    EXPECT_FALSE(device::PackedDateTime(when).has_value());
  }
  // The leap day of a leap year passes, so 2025-02-29 above is refused by the calendar and not by
  // a fixed limit of 28 days.
  EXPECT_TRUE(device::PackedDateTime({2024, 2, 29, 0, 0, 0}).has_value());
}

// A field is checked on each change, for digits only and for its limit (23 for hours, 59 for the
// others), and again when it is left, for being empty. Text refused by the first check still
// passes the second, as "24" does for the hour.
TEST(TimeFields, ChangeAndFocusChecks) {
  using device::TimeField;
  struct Case {
    const char* text;
    TimeField field;
    device::FieldCorrection change;
    device::FieldCorrection left;
    int value;  // on OK, for the texts the checks let through
  };
  // 214 answers text that is not all digits, "-1" included, and 117 a number beyond the limit. The
  // twenty nines must get 117, so an overflow in the conversion may not wrap into the valid range.
  const device::FieldCorrection ok{}, notANumber{214, true}, illegal{117, true};
  const Case cases[] = {
      {"07", TimeField::Hour, ok, ok, 7},
      {"23", TimeField::Hour, ok, ok, 23},
      {"24", TimeField::Hour, illegal, ok, -1},
      {"59", TimeField::Minute, ok, ok, 59},
      {"60", TimeField::Minute, illegal, ok, -1},
      {"60", TimeField::Second, illegal, ok, -1},
      {"0", TimeField::Second, ok, ok, 0},
      {"1a", TimeField::Hour, notANumber, ok, -1},
      {"-1", TimeField::Minute, notANumber, ok, -1},
      {" 5", TimeField::Second, notANumber, ok, -1},
      {"99999999999999999999", TimeField::Second, illegal, ok, -1},
      // Empty passes while typing, is refused when the field is left, and is 0 on OK.
      {"", TimeField::Hour, ok, notANumber, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(device::CheckTimeFieldChange(c.text, c.field), c.change);
    EXPECT_EQ(device::CheckTimeFieldLeft(c.text), c.left);
    // Rows with -1 hold text that the change check refuses, so no value is compared for them.
    if (c.value >= 0) {
      EXPECT_EQ(device::TimeFieldValue(c.text), c.value);
    }
  }
  // A text the checks refuse never packs into a clock word.
  EXPECT_FALSE(device::PackedDateTime({2024, 1, 1, device::TimeFieldValue("1a"), 0, 0}));
}

// IdItems depends on the global sample counts, so the model is reset before and after each test;
// otherwise counts set in one would list IDs in another.
class DeleteChoiceTest : public ::testing::Test {
 protected:
  DeleteChoiceTest() { recordings::ResetRecordingModel(); }
  ~DeleteChoiceTest() override { recordings::ResetRecordingModel(); }
};

// Each row replays its selections on a new DeleteChoice, then checks the type item shown and the
// packet. After F4 come the type, 0x10 for SpO2&Pr, and the ID, 0 for All: ID 3 gives F4 + 10 + 03
// = 107, so the sum byte is 07. A type picked while the ID is All has no effect.
TEST_F(DeleteChoiceTest, ChoicesGiveTheCommandsParameters) {
  struct Step {
    bool isId;
    std::string idText;
    int typeItem;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Bytes packet;
    int typeShown;
  };
  const auto id = [](std::string text) { return Step{true, std::move(text), 0}; };
  const auto type = [](int item) { return Step{false, "", item}; };
  const Case cases[] = {
      {"nothing chosen", {}, {0x55, 0xAA, 0xF4, 0x00, 0x00, 0xF4}, 0},
      {"ID 3, SpO2&Pr", {id("3"), type(1)}, {0x55, 0xAA, 0xF4, 0x10, 0x03, 0x07}, 1},
      {"ID 128, All", {id("128"), type(0)}, {0x55, 0xAA, 0xF4, 0x00, 0x80, 0x74}, 0},
      {"ID 5, SpO2&Pr, then ID All",
       {id("5"), type(1), id("All")},
       {0x55, 0xAA, 0xF4, 0x00, 0x00, 0xF4},
       0},
      {"SpO2&Pr while the ID is All snaps back",
       {type(1)},
       {0x55, 0xAA, 0xF4, 0x00, 0x00, 0xF4},
       0},
      {"type first, then an ID", {type(1), id("7")}, {0x55, 0xAA, 0xF4, 0x00, 0x07, 0xFB}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device::DeleteChoice choice;
    for (const Step& s : c.steps) {
      if (s.isId) {
        choice.OnSelChangeId(s.idText);
      } else {
        choice.OnSelChangeType(s.typeItem);
      }
    }
    EXPECT_EQ(choice.TypeItem(), c.typeShown);
    EXPECT_EQ(Wire(device::MakeDeleteRequest(choice.UserId(), choice.DataType())), c.packet);
  }
}

TEST_F(DeleteChoiceTest, IdItemsAreTheIdsThatHoldSamples) {
  EXPECT_EQ(device::DeleteChoice::IdItems(), (std::vector<std::string>{"All"}));
  // The counts are indexed from 0 but the IDs are listed from 1, so index 2 appears as 3 and index
  // 127 as 128.
  recordings::g_idSampleCount[2] = 10;
  recordings::g_idSampleCount[127] = 1;
  EXPECT_EQ(device::DeleteChoice::IdItems(), (std::vector<std::string>{"All", "3", "128"}));
  EXPECT_EQ(device::DeleteChoice::TypeItems(), (std::vector<std::string>{"All", "SpO2&Pr"}));
}

TEST(DeleteIdChoice, OnlyModelsThatDeleteOneId) {
  for (int code : {0, 1, 2, 3, 4, 5, 11, 13, 14, 15, 255}) {
    SCOPED_TRACE(code);
    // Of the codes tried, 1, 2 and 14 offer the choice; their neighbours 0, 3, 13 and 15 catch a
    // test written as a range that is too wide.
    const bool single = code == 1 || code == 2 || code == 14;
    EXPECT_EQ(device::DeleteChoice::IdChoiceEnabled(code), single);
  }
}

}  // namespace
