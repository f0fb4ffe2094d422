// The real program, started as a child on a disc of its own.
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
  testsupport::WriteFile(disc.File("autorun.inf"), "[menu]\r\ntitle=Closing disc\r\nhtml=.\\pages\\menu.html\r\n");
  testsupport::WriteFile(disc.File("pages/menu.html"),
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
  testsupport::WriteFile(disc.File("autorun.inf"), "bridge=macro:cdrompath\r\nhtml=.\\pages\\menu.html\r\n");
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
