// oxisim: a recording pulse oximeter on a pseudo-terminal or a TCP port, for
// tests, benchmarks and the demo. See --help.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/oxisim/device.h"
#include "tools/oxisim/endpoints.h"
#include "tools/oxisim/options.h"
#include "tools/oxisim/simulator.h"

namespace {

// Termination signals arrive on a descriptor, so the main thread can wait for
// them beside a listening socket and the simulator threads never see them.
platform::UniqueFd BlockTerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  return platform::UniqueFd(signalfd(-1, &set, SFD_CLOEXEC));
}

void WaitForSignal(int fd) {
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, -1) < 0) {
  }
}

int ServeTcp(const std::shared_ptr<oxisim::Device>& device, std::uint16_t port, int signalFd) {
  oxisim::TcpListener listener(port);
  std::cout << listener.port() << std::endl;
  for (;;) {
    platform::UniqueFd peer = listener.Accept(std::chrono::milliseconds(-1), signalFd);
    if (!peer) return 0;  // a signal
    oxisim::Simulator sim(device, std::move(peer));
    pollfd p{signalFd, POLLIN, 0};
    while (!sim.LinkClosed())
      if (poll(&p, 1, 100) > 0) return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  oxisim::Options options;
  std::string error;
  if (!oxisim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "oxisim: " << error << "\n\n" << oxisim::UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << oxisim::UsageText();
    return 0;
  }
  oxisim::Config config;
  if (!oxisim::BuildConfig(options, config, error)) {
    std::cerr << "oxisim: " << error << "\n";
    return 1;
  }
  platform::UniqueFd signals = BlockTerminationSignals();
  auto device = std::make_shared<oxisim::Device>(std::move(config));
  try {
    if (options.tcp) return ServeTcp(device, *options.tcp, signals.get());
    oxisim::Pty pty = oxisim::Pty::Open();
    const std::string name = pty.name();
    oxisim::Simulator sim(device, std::move(pty));
    std::cout << name << std::endl;
    WaitForSignal(signals.get());
  } catch (const std::exception& e) {
    std::cerr << "oxisim: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
