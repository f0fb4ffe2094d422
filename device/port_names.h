// How a serial tty is named to the device search: "<description> (<port
// name>)", the description from what the system knows of the hardware.
#pragma once

#include <string>

namespace device {

// What the system tells of one tty; empty texts where it tells nothing.
struct TtyFacts {
  std::string portName;           // under /dev: "ttyUSB0", "rfcomm0"
  std::string driver;             // of the tty's parent device: "cp210x", "port"
  std::string usbProduct;         // the USB device's product string
  std::string modelFromDatabase;  // udev's hardware database name
};

std::string FriendlyName(const TtyFacts& tty);

}  // namespace device
