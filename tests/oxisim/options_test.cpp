/*
 * Checks the way from the command line to a device's Config. ParseOptions puts the faults straight
 * into the Config inside Options and keeps the IDs and the start time beside it; BuildConfig then
 * makes the samples and fills in the finished Config. LoadSavedRecording is also tested by itself,
 * on a good file and on broken ones. Whatever is refused has to leave a message in the error
 * string.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"
#include "tools/oxisim/options.h"
#include "tools/oxisim/saved_file.h"
#include "tools/oxisim/wire.h"

namespace {

using oxisim::Options;

bool Parse(std::vector<std::string> args, Options& o, std::string& error) {
  return oxisim::ParseOptions(args, o, error);
}

TEST(OptionsTest, ReadsTheDeviceAndItsFaults) {
  Options o;
  std::string error;
  ASSERT_TRUE(Parse({"--pty",
                     "--model",
                     "3",
                     "--baud",
                     "256000",
                     "--ids",
                     "1:8h,2:6h,3:30m",
                     "--seed",
                     "5",
                     "--start",
                     "2026-12-20T22:30:00",
                     "--pace",
                     "--counts",
                     "auto,4,9",
                     "--silent",
                     "info:1",
                     "--status",
                     "time1:0x1234",
                     "--split",
                     "delete:3:200",
                     "--delay",
                     "F8:9000",
                     "--stray",
                     "counts:00FF",
                     "--bad-trailer",
                     "frame",
                     "--frame-status",
                     "2:0xFFFE",
                     "--drop-frame",
                     "4:2",
                     "--drop-frame",
                     "5",
                     "--close-after",
                     "7",
                     "--flags",
                     "info:1",
                     "--length",
                     "info:29",
                     "--frame-stray",
                     "4:0055",
                     "--gap-stray",
                     "3:AA",
                     "--frame-length",
                     "5:5000",
                     "--announce",
                     "counts:31",
                     "--sync",
                     "frame:AA55"},
                    o, error))
      << error;
  const oxisim::Config& c = o.config;
  EXPECT_TRUE(o.pty);
  EXPECT_EQ(c.model, 3);
  EXPECT_EQ(c.baud, 256000u);  // a rate outside the termios table
  EXPECT_TRUE(c.pace);
  // Hours and minutes become seconds, one sample each: 8h is 28,800, 6h is 21,600 and 30m is
  // 1,800.
  EXPECT_EQ(o.ids,
            (std::vector<std::pair<std::uint8_t, std::size_t>>{{1, 28800}, {2, 21600}, {3, 1800}}));
  EXPECT_EQ(o.start.day, 20);
  EXPECT_FALSE(c.frameCount);
  EXPECT_EQ(c.thirdCount, 9u);
  // Flags that name the same command add to one entry: --silent, --flags and --length for info all
  // meet here. at() throws if the entry was never made.
  EXPECT_EQ(c.replies.at(oxisim::kCmdDeviceInfo).silentTimes, 1);
  EXPECT_EQ(c.replies.at(oxisim::kCmdDeviceInfo).flags, 1);
  EXPECT_EQ(c.replies.at(oxisim::kCmdDeviceInfo).length, 29);
  EXPECT_EQ(c.replies.at(oxisim::kCmdRecordCounts).announced, 31);
  EXPECT_EQ(c.replies.at(oxisim::kCmdReadFrame).sync, (std::array<std::uint8_t, 2>{0xAA, 0x55}));
  EXPECT_EQ(c.replies.at(oxisim::kCmdSetTime1).status, 0x1234);
  EXPECT_EQ(c.replies.at(oxisim::kCmdDeleteData).pieces, 3);
  EXPECT_EQ(c.replies.at(oxisim::kCmdDeleteData).pieceGap.count(), 200);
  // A command may be given by its code in hex as well as by name: F8 is the second half of the
  // clock.
  EXPECT_EQ(c.replies.at(oxisim::kCmdSetTime2).delay.count(), 9000);
  EXPECT_EQ(c.replies.at(oxisim::kCmdRecordCounts).stray, (std::vector<std::uint8_t>{0x00, 0xFF}));
  EXPECT_TRUE(c.replies.at(oxisim::kCmdReadFrame).badTrailer);
  EXPECT_EQ(c.frames.statusAt.at(2), 0xFFFE);
  EXPECT_EQ(c.frames.drop.at(4), 2);
  // Without a count, as in --drop-frame 5, the frame is dropped for good; 4:2 drops it twice. The
  // flag may be repeated, one frame each time.
  EXPECT_EQ(c.frames.drop.at(5), oxisim::kAlways);
  EXPECT_EQ(c.frames.closeAfter, 7u);
  EXPECT_EQ(c.frames.strayBefore.at(4), (std::vector<std::uint8_t>{0x00, 0x55}));
  EXPECT_EQ(c.frames.strayAfter.at(3), std::vector<std::uint8_t>{0xAA});
  EXPECT_EQ(c.frames.lengthAt.at(5), 5000);
}

TEST(OptionsTest, RefusesWhatItCannotServe) {
  // Past the first two, each list picks a single link and then breaks one rule. 200h would be
  // 720,000 samples, frame:0 is half a byte, and 70000 is above 65,535.
  const std::vector<std::vector<std::string>> bad = {
      {},                            // neither link
      {"--pty", "--tcp", "0"},       // both
      {"--pty", "--ids", "0:1h"},    // ID 0 marks an empty group
      {"--pty", "--ids", "128:1h"},  // seven bits
      {"--pty", "--ids", "1:200h"},  // more than the host can hold
      {"--pty", "--start", "2026-13-01T00:00:00"},
      {"--pty", "--groups", "525"},  // past the host's frame buffer
      {"--pty", "--silent", "nosuch"},
      {"--pty", "--stray", "frame:0"},
      {"--pty", "--frame-stray", "4:"},  // nothing to send
      {"--pty", "--gap-stray", "3"},
      {"--pty", "--frame-length", "5:70000"},  // sixteen bits
      {"--pty", "--sync", "frame:55"},         // two bytes or none
      {"--pty", "--model"},
      {"--pty", "--bogus"},
  };
  for (const auto& args : bad) {
    Options o;
    std::string error;
    // back() on an empty vector is undefined, hence the check for the list with no arguments.
    EXPECT_FALSE(Parse(args, o, error)) << (args.empty() ? "" : args.back());
    EXPECT_FALSE(error.empty());
  }
}

TEST(OptionsTest, ServesASavedRecordingUnderItsIdOrAnother) {
  testsupport::TempDir dir;
  const std::string path = dir.File("night.dat");
  {
    // ID 4, two samples, title "T".
    const std::vector<std::uint8_t> bytes = {4, 2,  0, 0,  0,                               //
                                             4, 15, 6, 20, 13, 45, 30, 97, 72, 0x2C, 0x01,  //
                                             4, 15, 6, 20, 13, 45, 31, 96, 73, 0,    0,     //
                                             1, 'T'};
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // file is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  auto rec = oxisim::LoadSavedRecording(path);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->id, 4);
  ASSERT_EQ(rec->samples.size(), 2u);
  // Read from 11 bytes: ID, year less 2000, month, day, hour, minute, second, two readings and a
  // 16-bit value, low byte first, where 0x2C 0x01 is 300. Before the samples stand the file's ID
  // and a four-byte count.
  EXPECT_EQ(rec->samples[0], (oxisim::Sample{4, 2015, 6, 20, 13, 45, 30, 97, 72, 300}));

  Options o;
  std::string error;
  ASSERT_TRUE(Parse({"--pty", "--ids", "1:10s", "--file", path, "--file-id", "9"}, o, error))
      << error;
  oxisim::Config c;
  ASSERT_TRUE(oxisim::BuildConfig(o, c, error)) << error;
  ASSERT_EQ(c.ids.size(), 2u);
  EXPECT_EQ(c.ids[0].size(), 10u);
  // Generated IDs come first and the file follows them. --file-id puts 9 in place of the stored 4;
  // the time stays as recorded.
  EXPECT_EQ(c.ids[1][1].id, 9);
  EXPECT_EQ(c.ids[1][1].second, 31);
}

TEST(OptionsTest, RefusesBrokenSavedFiles) {
  testsupport::TempDir dir;
  auto write = [&](const std::string& name, std::vector<std::uint8_t> bytes) {
    std::ofstream(dir.File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return dir.File(name);
  };
  // short.dat stops inside the four-byte count, negative.dat has a count of -1 when read as
  // signed, huge.dat asks for one second more than 144 hours, cut.dat promises one sample and
  // holds 3 of its 11 bytes, and missing.dat is never written.
  const std::string cases[] = {
      write("short.dat", {1, 2, 0}),
      write("negative.dat", {1, 0xFF, 0xFF, 0xFF, 0xFF}),
      write("huge.dat", {1, 0x01, 0xE9, 0x07, 0x00}),  // 518,401
      write("cut.dat", {1, 1, 0, 0, 0, 1, 2, 3}),
      dir.File("missing.dat"),
  };
  for (const std::string& path : cases) {
    std::string error;
    EXPECT_FALSE(oxisim::LoadSavedRecording(path, &error)) << path;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
