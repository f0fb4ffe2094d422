// The real program, started as a child on a disc of its own.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "autorun/ui/single_instance.h"
#include "tests/autorun/ui/gui_support.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::ProgramRun;
using testsupport::PumpUntil;
using testsupport::TempDir;

// A disc whose page follows its own "macro:close" link once it has loaded.
void WriteClosingDisc(const TempDir& disc) {
  std::filesystem::create_directories(disc.path() / "pages");
  testsupport::WriteFile(disc.File("autorun.inf"),
                         "[menu]\r\ntitle=Closing disc\r\nhtml=.\\pages\\menu.html\r\n");
  testsupport::WriteFile(
      disc.File("pages/menu.html"),
      "<html><body onload=\"location.href='macro:close'\">Closing</body></html>\n");
}

TEST(Program, MacroCloseEndsTheProgram) {
  TempDir disc;
  TempDir runtime;
  WriteClosingDisc(disc);
  ProgramRun run(disc.path().string(), "autorun", runtime.path().string());
  EXPECT_EQ(run.WaitForExit(), 0);
}

TEST(Program, ABridgeEndsTheProgram) {
  TempDir disc;
  TempDir runtime;
  testsupport::WriteFile(disc.File("autorun.inf"),
                         "bridge=macro:cdrompath\r\nhtml=.\\pages\\menu.html\r\n");
  ProgramRun run(disc.path().string(), "autorun", runtime.path().string());
  EXPECT_EQ(run.WaitForExit(), 0);
}

TEST(Program, ASecondStartEndsAndAsksTheFirstToRaise) {
  TempDir disc;
  TempDir runtime;
  testsupport::CopySampleDisc(disc.path().string());
  autorun::SingleInstance first("velmora-menu", runtime.path().string());
  ASSERT_FALSE(first.IsAnotherRunning());
  int raises = 0;
  ASSERT_TRUE(first.ListenForRaise([&] { ++raises; }));

  ProgramRun second(disc.path().string(), "velmora-menu", runtime.path().string());
  EXPECT_EQ(second.WaitForExit(), 0);
  EXPECT_TRUE(PumpUntil([&] { return raises == 1; }));
}

TEST(Program, ASecondCopyEndsWhileTheFirstRuns) {
  TempDir disc;
  TempDir runtime;
  testsupport::CopySampleDisc(disc.path().string());
  ProgramRun first(disc.path().string(), "autorun", runtime.path().string());
  const auto socket = runtime.path() / "autorun.sock";
  ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(socket) || !first.Running(); }));
  ASSERT_TRUE(first.Running());

  ProgramRun second(disc.path().string(), "autorun", runtime.path().string());
  EXPECT_EQ(second.WaitForExit(), 0);
  EXPECT_TRUE(first.Running());
}

}  // namespace

namespace {

// An opener that notes its arguments and its descriptors, then lets the
// test know.
void WriteLoggingOpener(const std::string& path, const std::string& log) {
  testsupport::WriteFile(path,
                         "#!/bin/sh\n"
                         "{ echo \"$@\"; ls -l /proc/$$/fd; } > '" +
                             log +
                             ".tmp'\n"
                             "mv '" +
                             log + ".tmp' '" + log + "'\n");
  ::chmod(path.c_str(), 0755);
}

bool WaitForFile(const std::filesystem::path& path) {
  return PumpUntil([&] { return std::filesystem::exists(path); }, std::chrono::seconds(60));
}

// The descriptors of a process that are not close-on-exec, as "fd -> file".
std::vector<std::string> InheritableDescriptors(pid_t pid) {
  std::vector<std::string> found;
  const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string fd = entry.path().filename().string();
    const std::string info =
        testsupport::ReadFile("/proc/" + std::to_string(pid) + "/fdinfo/" + fd);
    const std::size_t flags = info.find("flags:");
    if (flags == std::string::npos || fd == "0" || fd == "1" || fd == "2") continue;
    const unsigned long value = std::stoul(info.substr(flags + 6), nullptr, 8);
    std::error_code linkError;
    if ((value & 02000000) == 0)
      found.push_back(fd + " -> " +
                      std::filesystem::read_symlink(entry.path(), linkError).string());
  }
  return found;
}

// Started from the disc's folder with an empty and a relative PATH entry
// before the system's opener; the disc brings an opener of its own, and the
// page opens a file by a path relative to the disc.
TEST(Program, OpensWithTheSystemsOpenerByItsFullPathAndHandsOverNoDescriptors) {
  TempDir disc;
  TempDir runtime;
  TempDir system;
  std::filesystem::create_directories(disc.path() / "pages");
  std::filesystem::create_directories(disc.path() / "docs");
  std::filesystem::create_directories(disc.path() / "bin");
  testsupport::WriteFile(disc.File("autorun.inf"),
                         "title=Opener disc\r\nhtml=.\\pages\\menu.html\r\n");
  testsupport::WriteFile(disc.File("docs/manual.txt"), "manual");
  testsupport::WriteFile(
      disc.File("pages/menu.html"),
      "<html><body onload=\"location.href='macro:docs/manual.txt'\">Menu</body></html>\n");
  const std::string log = system.File("log");
  WriteLoggingOpener(system.File("xdg-open"), log);
  WriteLoggingOpener(disc.File("xdg-open"), disc.File("disc-opener-ran"));
  WriteLoggingOpener(disc.File("bin/xdg-open"), disc.File("disc-opener-ran"));

  const std::string path = "PATH=:bin:" + system.path().string() + ":/usr/bin:/bin";
  ProgramRun run(disc.path().string(), "autorun", runtime.path().string(), {path},
                 disc.path().string());
  ASSERT_TRUE(WaitForFile(log));
  const std::string opened = testsupport::ReadFile(log);
  EXPECT_EQ(opened.substr(0, opened.find('\n')), disc.File("docs/manual.txt"));
  EXPECT_FALSE(std::filesystem::exists(disc.File("disc-opener-ran")));
  // Besides the standard three, only what the shell opened for itself.
  EXPECT_EQ(opened.find(runtime.path().string()), std::string::npos) << opened;
  EXPECT_EQ(opened.find("socket:"), std::string::npos) << opened;
  EXPECT_EQ(opened.find("autorun"), std::string::npos) << opened;

  // The lock, the socket and what the libraries opened are close-on-exec.
  ASSERT_TRUE(run.Running());
  EXPECT_EQ(InheritableDescriptors(run.pid()), std::vector<std::string>{});
}

}  // namespace
