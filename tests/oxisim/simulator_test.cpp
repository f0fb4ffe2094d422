// The simulator's own conduct: what it logs, how it survives the host
// reopening the port, and that it stops promptly whatever it is doing.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <future>

#include "tests/oxisim/rig.h"

// Stays outside the unnamed namespace: declared in there it would name another variable, not the C
// library's.
extern char** environ;

namespace {

using namespace oxisim_test;
using oxisim::Link;

TEST(SimulatorTest, LogsEveryPacketTheHostSent) {
  Rig rig(SmallDevice(), Link::kSerial);
  // Junk, a packet with a bad checksum, then the stop command twice.
  ASSERT_TRUE(rig.host.Send({0x13, 0x55, 0xAA, 0xFD, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(rig.host.Send(Cmd(0xF3)));
  std::this_thread::sleep_for(milliseconds(100));
  ASSERT_TRUE(rig.host.Send(Cmd(0xF3)));
  ASSERT_TRUE(rig.log().WaitFor(0xF3, 2, milliseconds(2000)));
  EXPECT_TRUE(rig.host.Drain(milliseconds(200)).empty()) << "a bad checksum gets no reply";

  const auto packets = rig.log().Packets();
  ASSERT_EQ(packets.size(), 3u);
  EXPECT_FALSE(packets[0].checksumOk);
  for (int i : {1, 2}) {
    EXPECT_TRUE(packets[static_cast<std::size_t>(i)].checksumOk);
    EXPECT_EQ(packets[static_cast<std::size_t>(i)].bytes,
              (oxisim::Packet{0x55, 0xAA, 0xF3, 0x00, 0x00, 0xF3}));
  }
  // Stamped when each was complete: the pause between the two shows.
  EXPECT_GE(packets[2].at - packets[1].at, milliseconds(50));
  EXPECT_EQ(rig.log().Count(0xF3), 2u);
  // One junk byte and three packets of six make 19. The raw log keeps the 0x13, which belongs to
  // none of the three packets.
  EXPECT_EQ(rig.log().RawBytes().size(), 19u);
}

TEST(SimulatorTest, LogsPacketsOnArrivalWhileAReplyIsLate) {
  oxisim::Config config = SmallDevice();
  // The reply is due after 1,500 ms, yet the stop must be logged within 1,000: possible only if
  // input is read while a reply waits.
  config.replies[0xF4].delay = milliseconds(1500);
  Rig rig(config, Link::kSerial);
  ASSERT_TRUE(rig.host.Send(Cmd(0xF4)));
  ASSERT_TRUE(rig.host.Send(Cmd(0xF3)));
  EXPECT_TRUE(rig.log().WaitFor(0xF3, 1, milliseconds(1000)));
  EXPECT_TRUE(rig.host.Drain(milliseconds(200)).empty()) << "the acknowledgement is still due";
  EXPECT_EQ(Status(rig.host.ReadFrame(milliseconds(3000))), 0xFFFA);
}

TEST(SimulatorTest, PortServesAcrossTheHostClosingAndReopeningIt) {
  Rig rig(SmallDevice(), Link::kSerial);
  // On Linux, reading a pseudo-terminal's master end fails while nobody holds the other end open.
  // The simulator has to take that as a pause and not as the end of the link.
  for (speed_t speed : {B4800, B115200, B4800, B38400}) {
    rig.host.Close();
    rig.host = TestHost::Serial(rig.port, speed);
    ASSERT_TRUE(rig.host.ok());
    ASSERT_TRUE(rig.host.Send(Cmd(0xFD)));
    EXPECT_EQ(rig.host.Read(38).size(), 38u);
  }
  EXPECT_FALSE(rig.sim->LinkClosed());
}

TEST(SimulatorTest, StopsPromptlyWithAHostAttached) {
  for (Link link : {Link::kSerial, Link::kBluetooth}) {
    oxisim::Config config = SmallDevice();
    config.replies[0xF4].delay = milliseconds(10000);  // in the middle of a late acknowledgement
    config.replies[0xFD].pieces = 2;
    config.replies[0xFD].pieceGap = milliseconds(10000);  // and of a split reply
    Rig rig(config, link);
    ASSERT_TRUE(rig.host.Send(Cmd(link == Link::kSerial ? 0xF4 : 0xFD)));
    // Stopping starts only once the request is in the log; otherwise it might catch an idle
    // device.
    ASSERT_TRUE(rig.log().WaitFor(0, 1, milliseconds(2000)));
    // The stop runs on another thread so that the test can time it. Both waits set above are 10 s,
    // so ending within 3 shows that they are cut short.
    auto stopped = std::async(std::launch::async, [&] { rig.sim.reset(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(3)), std::future_status::ready);
    stopped.get();
  }
}

TEST(SimulatorTest, PacingDelaysRepliesByTheirTransferTime) {
  // 600 samples are enough to fill frame 0 with its 512 groups. At 115,200 baud the same frame
  // would take about 0.36 s, so the 1 s bound tells the rates apart.
  oxisim::Config config = SmallDevice(2, 600, 512);
  config.pace = true;
  Rig rig(config, Link::kSerial);
  rig.host.SetSpeed(B38400);
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_TRUE(rig.host.Send(Cmd(0xFA, 0, 0)));
  const Bytes f = rig.host.Read(512 * 8 + 8, milliseconds(5000));
  ASSERT_EQ(f.size(), 512u * 8 + 8);
  // 4,104 bytes at ten bits each and 38,400 baud take about 1.07 s.
  EXPECT_GE(std::chrono::steady_clock::now() - sent, milliseconds(1000));
}

// Finds oxisim beside the running test binary, whatever the working directory, so both have to be
// built into one directory.
std::filesystem::path ToolPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "oxisim";
}

// The program, run with its output on a pipe; ended with SIGTERM, and killed
// if it does not go within five seconds.
class Tool {
 public:
  explicit Tool(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string tool = ToolPath().string();
    args.insert(args.begin(), tool);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn; the
    // null pointer ends the list.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The write end is closed on this side by now, so a program that exits without a word gives
    // end of file and not a five-second wait. Reading a byte at a time stops right at the newline;
    // the pipe is then closed, and the program can print no more to it.
    pollfd p{out[0], POLLIN, 0};
    char c = 0;
    while (pid_ && ::poll(&p, 1, 5000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n')
      firstLine_ += c;
    ::close(out[0]);
  }
  // pid_ is 0 once the program is reaped or if it never started. The check matters: kill with 0
  // would signal the whole process group, this test included.
  ~Tool() {
    if (pid_) Stop();
  }
  const std::string& FirstLine() const { return firstLine_; }

  // The exit status, or -1 when it had to be killed.
  int Stop() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50; ++i) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        // A program that dies of the signal also gives -1, so 0 means that it handled SIGTERM and
        // exited by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return -1;
  }

 private:
  pid_t pid_ = 0;
  std::string firstLine_;
};

TEST(SimulatorTest, ProgramServesAPortUntilKilled) {
  for (bool pty : {true, false}) {
    SCOPED_TRACE(pty ? "pty" : "tcp");
    std::vector<std::string> args =
        pty ? std::vector<std::string>{"--pty"} : std::vector<std::string>{"--tcp", "0"};
    for (const char* a : {"--model", "3", "--ids", "1:10m,2:30s", "--baud", "57600"})
      args.push_back(a);
    Tool tool(args);
    const std::string port = tool.FirstLine();
    if (pty)
      ASSERT_EQ(port.rfind("pts/", 0), 0u) << port;
    else
      ASSERT_FALSE(port.empty());

    for (int open = 0; open < 2; ++open) {  // the host closes the port and comes back
      TestHost host =
          pty ? TestHost::Serial(port) : TestHost::Tcp(static_cast<std::uint16_t>(std::stoi(port)));
      ASSERT_TRUE(host.ok());
      ASSERT_TRUE(host.Send(Cmd(0xFD)));
      const Bytes info = host.Read(38, milliseconds(3000));
      ASSERT_EQ(info.size(), 38u);
      EXPECT_EQ(Big(info, 7, 2), 3u);
      EXPECT_EQ(Big(info, 9, 4), 57600u);
      ASSERT_TRUE(host.Send(Cmd(0xFE)));
      // Frames run on across IDs: 600 and 30 samples counted apart would need 3 + 1 = 4.
      EXPECT_EQ(Big(host.ReadFrame(), 9, 2), 3u);  // 630 samples at 256 a frame
    }
    EXPECT_EQ(tool.Stop(), 0) << "oxisim did not end cleanly on SIGTERM";
  }
}

TEST(SimulatorTest, ProgramRefusesBadFlags) {
  Tool tool({"--pty", "--model", "x"});
  EXPECT_EQ(tool.FirstLine(), "");
  // The program has already exited, so SIGTERM changes nothing and Stop just collects its status.
  EXPECT_EQ(tool.Stop(), 2);
}

}  // namespace
