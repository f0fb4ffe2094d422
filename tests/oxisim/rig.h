// A simulated device on a pseudo-terminal or a TCP connection, with a test
// host attached to it.
#pragma once

#include <memory>

#include "tests/oxisim/test_host.h"
#include "tools/oxisim/device.h"
#include "tools/oxisim/night.h"
#include "tools/oxisim/simulator.h"

namespace oxisim_test {

struct Rig {
  std::shared_ptr<oxisim::Device> device;
  std::unique_ptr<oxisim::Simulator> sim;
  TestHost host;
  std::string port;  // "pts/N" on the serial link

  Rig(oxisim::Config config, oxisim::Link link)
      : device(std::make_shared<oxisim::Device>(std::move(config))) {
    if (link == oxisim::Link::kSerial) {
      oxisim::Pty pty = oxisim::Pty::Open();
      port = pty.name();
      sim = std::make_unique<oxisim::Simulator>(device, std::move(pty));
      host = TestHost::Serial(port);
    } else {
      oxisim::TcpListener listener;
      host = TestHost::Tcp(listener.port());
      sim = std::make_unique<oxisim::Simulator>(device, listener.Accept(milliseconds(2000)));
    }
  }
  const oxisim::HostLog& log() const { return device->log(); }
};

// A short night of one ID, one sample per frame unless told otherwise.
inline oxisim::Config SmallDevice(int model = 2, std::size_t seconds = 300,
                                  std::size_t groups = 1) {
  oxisim::Config c;
  c.model = model;
  c.groupsPerFrame = groups;
  c.ids.push_back(oxisim::GenerateNight(11, 1, {2026, 12, 20, 22, 30, 0}, seconds).samples);
  return c;
}

}  // namespace oxisim_test
