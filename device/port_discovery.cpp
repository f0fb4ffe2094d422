#include "device/port_discovery.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "device/port_names.h"
#include "device/udev_handles.h"

namespace device {
namespace {

bool Contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Names the enumerator below gives: serial ttys under /dev and rfcomm ports.
// A name of that form is a serial port without holding "COM".
bool IsLinuxSerialPort(const std::string& friendlyName) {
  const std::string port = ExtractPortName(friendlyName);
  return StartsWith(port, "tty") || StartsWith(port, "rfcomm");
}

std::string Attr(udev_device* device, const char* name) {
  const char* value = device ? udev_device_get_sysattr_value(device, name) : nullptr;
  return value ? value : "";
}

std::string Property(udev_device* device, const char* name) {
  const char* value = device ? udev_device_get_property_value(device, name) : nullptr;
  return value ? value : "";
}

// What a driver is called when the hardware names nothing better.
std::string DriverDescription(std::string_view driver) {
  struct Known {
    std::string_view driver;
    const char* description;
  };
  static constexpr Known kKnown[] = {
      {"cp210x", "CP210x USB to UART Bridge"},   {"ftdi_sio", "FTDI USB Serial Port"},
      {"pl2303", "Prolific USB-to-Serial Port"}, {"ch341", "CH340 USB Serial Port"},
      {"cdc_acm", "USB Serial Device"},          {"port", "Communications Port"},
      {"serial8250", "Communications Port"},     {"serial", "Communications Port"},
  };
  for (const Known& k : kKnown)
    if (k.driver == driver) return k.description;
  return std::string(driver) + " Serial Port";
}

// The port name is found between the first "(" and ")" of a friendly name,
// so the description itself must hold neither.
std::string WithoutParentheses(std::string text) {
  for (char& c : text) {
    if (c == '(') c = '[';
    if (c == ')') c = ']';
  }
  return text;
}

// A present serial port: a tty whose parent device has a driver (virtual
// consoles, pseudo-terminals and ptmx have none), or an rfcomm port. An
// 8250 line without a UART behind it reports type 0 and is left out.
bool IsSerialPort(udev_device* tty, udev_device* parent, std::string_view sysname) {
  if (StartsWith(sysname, "rfcomm")) return true;
  if (!parent || !udev_device_get_driver(parent)) return false;
  const std::string type = Attr(tty, "type");
  return type != "0";
}

}  // namespace

std::vector<std::string> UdevPortEnumerator::FriendlyNames() const {
  std::vector<std::string> names;
  const UdevPtr udev(udev_new());
  if (!udev) return names;
  const UdevEnumeratePtr enumerate(udev_enumerate_new(udev.get()));
  if (!enumerate || udev_enumerate_add_match_subsystem(enumerate.get(), "tty") < 0 ||
      udev_enumerate_scan_devices(enumerate.get()) < 0)
    return names;
  udev_list_entry* entry = nullptr;
  udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get())) {
    const UdevDevicePtr tty(
        udev_device_new_from_syspath(udev.get(), udev_list_entry_get_name(entry)));
    if (!tty) continue;
    const char* sysname = udev_device_get_sysname(tty.get());
    const char* devnode = udev_device_get_devnode(tty.get());
    if (!sysname || !devnode || !StartsWith(devnode, "/dev/")) continue;
    // The parent belongs to the child's reference; it needs no unref.
    udev_device* parent = udev_device_get_parent(tty.get());
    if (!IsSerialPort(tty.get(), parent, sysname)) continue;
    const char* driver = parent ? udev_device_get_driver(parent) : nullptr;
    udev_device* usb =
        udev_device_get_parent_with_subsystem_devtype(tty.get(), "usb", "usb_device");
    names.push_back(
        FriendlyName({devnode + std::strlen("/dev/"), driver ? driver : "", Attr(usb, "product"),
                      Property(tty.get(), "ID_MODEL_FROM_DATABASE")}));
  }
  return names;
}

std::string FriendlyName(const TtyFacts& tty) {
  std::string text;
  if (StartsWith(tty.portName, "rfcomm")) {
    text = "Standard Serial over Bluetooth link";
  } else {
    text = tty.usbProduct;
    if (text.empty()) text = tty.modelFromDatabase;
    if (text.empty()) text = DriverDescription(tty.driver);
    // The device search tells a CP210x bridge by "CP210" in its name; a
    // vendor's own product string must not hide it.
    if (tty.driver == "cp210x" && !Contains(text, "CP210")) text = "CP210x " + text;
  }
  return WithoutParentheses(text) + " (" + tty.portName + ")";
}

void SortPorts(const std::vector<std::string>& friendlyNames, PortLists& lists) {
  for (const std::string& name : friendlyNames) {
    if (!Contains(name, "COM") && !IsLinuxSerialPort(name)) continue;
    if (Contains(name, "CP210"))
      lists.cp210.push_back(name);
    else if (Contains(name, "Bluetooth"))
      lists.bt.push_back(name);
    else
      lists.other.push_back(name);
  }
}

std::string ExtractPortName(const std::string& friendlyName) {
  const auto find = [&](char c) {
    const std::size_t at = friendlyName.find(c);
    return at == std::string::npos ? -1L : static_cast<long>(at);
  };
  const long open = find('(');
  const long close = find(')');
  const long start = open + 1 < 0 ? 0 : open + 1;
  const long length = close - open - 1;
  const long size = static_cast<long>(friendlyName.size());
  if (length <= 0 || start >= size) return "";
  return friendlyName.substr(static_cast<std::size_t>(start),
                             static_cast<std::size_t>(std::min(length, size - start)));
}

}  // namespace device
