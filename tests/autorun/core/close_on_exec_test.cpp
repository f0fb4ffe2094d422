/*
 * Checks on real descriptors that the marking functions set FD_CLOEXEC where they should and leave
 * the flag clear elsewhere.
 */
#include "autorun/core/close_on_exec.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

// Needs an open descriptor: on failure fcntl returns -1, which has the flag's bit set and would
// read as marked.
bool CloseOnExec(int fd) { return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

// Opens without O_CLOEXEC so that the flag starts clear. Copying is deleted because two owners
// would close the same descriptor.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : fd_(::open(path.c_str(), O_WRONLY | O_CREAT, 0600)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

TEST(MarkCloseOnExec, MarksTheDescriptorsOfOneFile) {
  testsupport::TempDir dir;
  const OpenFile lock(dir.File("menu.lock"));
  const OpenFile other(dir.File("other"));
  // Shows that a flag found set later comes from the call under test.
  ASSERT_FALSE(CloseOnExec(lock.fd()));
  autorun::MarkCloseOnExec(dir.File("menu.lock"));
  EXPECT_TRUE(CloseOnExec(lock.fd()));
  EXPECT_FALSE(CloseOnExec(other.fd()));
}

TEST(MarkCloseOnExec, MarksEveryDescriptorButTheStandardThree) {
  testsupport::TempDir dir;
  const OpenFile first(dir.File("first"));
  const OpenFile second(dir.File("second"));
  autorun::MarkAllCloseOnExec();
  EXPECT_TRUE(CloseOnExec(first.fd()));
  EXPECT_TRUE(CloseOnExec(second.fd()));
  EXPECT_FALSE(CloseOnExec(STDERR_FILENO));
}

}  // namespace
