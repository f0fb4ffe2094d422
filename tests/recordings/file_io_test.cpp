#include "recordings/file_io.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/messages.h"
#include "platform/replace_file.h"
#include "recordings/xls/compound_file.h"
#include "recordings/xls/spreadsheet_workbook.h"
#include "recordings/xls/xls_writer.h"
#include "tests/support/temp_dir.h"

namespace {

// A file size limit makes every write past it fail, as a full disc does.
class FullDisc {
 public:
  explicit FullDisc(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Must come before the limit is lowered: the default action of SIGXFSZ ends the process, while
    // an ignored signal lets the write fail with an error.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft one
    // again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisc() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

// Counts whatever the folder holds, so a temporary file left behind makes the result 2 instead of
// 1.
std::size_t FilesIn(const std::filesystem::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  testsupport::TempDir dir;
  const std::string path = dir.File("night.txt");
  testsupport::WriteFile(path, "the old report");
  platform::RecordingMessageSink sink;
  platform::ScopedMessageSink scope(sink);
  {
    FullDisc full(1000);
    EXPECT_FALSE(recordings::WriteNewFile(path, std::string(5000, 'x')));
  }
  EXPECT_EQ(testsupport::ReadFile(path), "the old report");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_NE(sink.shown[0].text.find("night.txt"), std::string::npos);

  EXPECT_TRUE(recordings::WriteNewFile(path, "new"));
  EXPECT_EQ(testsupport::ReadFile(path), "new");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(ReplaceFile, AWorkbookThatCannotBeWrittenWholeLeavesTheOldOne) {
  testsupport::TempDir dir;
  const std::string path = dir.File("night.xls");
  testsupport::WriteFile(path, "the old workbook");
  const std::vector<std::uint8_t> stream(20000, 7);
  {
    FullDisc full(4096);
    EXPECT_FALSE(compound_file::WriteSingleStreamFile(path, "Workbook", stream));
  }
  EXPECT_EQ(testsupport::ReadFile(path), "the old workbook");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  EXPECT_TRUE(compound_file::WriteSingleStreamFile(path, "Workbook", stream));
  EXPECT_GT(std::filesystem::file_size(path), stream.size());
}

// A workbook's stream goes to the file a buffer at a time, its index and
// globals filled in behind: a disc that fills up after the first buffer has
// gone still leaves the old file alone.
TEST(ReplaceFile, AWorkbookStreamedThroughItsBufferThatCannotBeWrittenWholeLeavesTheOldOne) {
  testsupport::TempDir dir;
  const std::string path = dir.File("night.xls");
  testsupport::WriteFile(path, "the old workbook");
  spreadsheet::WorkbookData book(1);
  for (int row = 0; row < 60000; ++row) {
    for (int column = 0; column < 4; ++column) {
      book.EnterText(book.Sheets()[0], row, column, column == 3 ? "12:00:00" : "97");
    }
  }
  {
    FullDisc full(std::size_t{1} << 21);  // past the first buffer, short of the stream
    EXPECT_FALSE(xls::SaveWorkbook(book, path));
  }
  EXPECT_EQ(testsupport::ReadFile(path), "the old workbook");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  EXPECT_TRUE(xls::SaveWorkbook(book, path));
  // The whole file is over 3 MiB, well past the 2 MiB limit above, so the first save had to run
  // into it.
  EXPECT_GT(std::filesystem::file_size(path), std::size_t{3} << 20);
}

TEST(ReplaceFile, AFolderThatCannotBeWrittenIsCannotCreate) {
  testsupport::TempDir dir;
  // The callback reports success, so the result can come only from the missing folder.
  EXPECT_EQ(platform::ReplaceFile(dir.File("no/such/folder/x.dat"), [](int) { return true; }),
            platform::ReplaceResult::CannotCreate);
}

// One byte past the longest name a folder holds: the file can never be
// created, so nothing is written and the answer is the same as for a
// missing folder.
TEST(ReplaceFile, ANameTooLongForTheFolderIsCannotCreateBeforeAnyWrite) {
  testsupport::TempDir dir;
  bool wrote = false;
  EXPECT_EQ(platform::ReplaceFile(dir.File(std::string(252, 'n') + ".dat"),
                                  [&wrote](int) { return wrote = true; }),
            platform::ReplaceResult::CannotCreate);
  EXPECT_EQ(errno, ENAMETOOLONG);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(FilesIn(dir.path()), 0u);
}

}  // namespace
