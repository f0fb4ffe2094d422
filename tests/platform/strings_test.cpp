/*
 * Checks the table of numbered texts, the parser for files that replace them, and the message
 * boxes that show them, whose calls a recording sink catches so that no window opens.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include "platform/messages.h"

namespace {

TEST(StringTable, BundleTextsWinAndOwnTextsStayBehindThem) {
  platform::StringTable table;
  EXPECT_EQ(table.Get(167), "You have Run one");
  // The bundle covers 166 alone, so 167 still falls back to the built-in text; an id known to
  // neither gives an empty string.
  table.SetBundle({{166, "replaced"}});
  EXPECT_EQ(table.Get(166), "replaced");
  EXPECT_EQ(table.Get(167), "You have Run one");
  EXPECT_EQ(table.Get(1), "");
  table.ClearBundle();
  EXPECT_EQ(table.Get(166), "Can't open pationtrec.dat file");
}

TEST(StringTable, ParsesBundleFilesLeniently) {
  // Three of the six lines are dropped: one without a tab, one whose id is not all digits and one
  // without an id.
  const auto texts = platform::ParseStringFile(
      "57344\tOther name\r\nnot a line\n12x\tbad\n32776\tTrend\\nTrend tip\n\t5\n99\ta\\\\b\\tc\n");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts.at(57344), "Other name");
  EXPECT_EQ(texts.at(32776), "Trend\nTrend tip");
  EXPECT_EQ(texts.at(99), "a\\b\tc");
}

TEST(Messages, CarryTextCaptionAndIcon) {
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope(sink);
  // Set before the call, because this is what MessageBoxId returns.
  sink.answer = platform::IDCANCEL;
  EXPECT_EQ(
      platform::MessageBoxId(157, platform::MsgButtons::OkCancel, platform::MsgIcon::Question),
      platform::IDCANCEL);
  platform::MessageBoxText("Could not initialize COM dll");
  ASSERT_EQ(sink.shown.size(), 2u);
  EXPECT_EQ(sink.shown[0].stringId, 157);
  EXPECT_EQ(sink.shown[0].text, "Are you sure to delete the patient info?");
  EXPECT_EQ(sink.shown[0].caption, "Pulvane-KR-KRZ");
  EXPECT_EQ(sink.shown[0].icon, platform::MsgIcon::Question);
  // A text given directly has no id and is recorded under 0.
  EXPECT_EQ(sink.shown[1].stringId, 0);
  EXPECT_EQ(sink.shown[1].icon, platform::MsgIcon::Exclamation);
}

}  // namespace
