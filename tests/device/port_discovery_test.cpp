/*
 * Checks the steps that turn a Linux tty into a port the device search can open: a friendly name
 * is built from the tty's facts, sorted into one of three lists by its wording, and cut back to
 * the port name in parentheses. The first tests run on fixed tables of strings. The last one runs
 * the real enumeration and checks its result against /dev and sysfs, so what it covers depends on
 * the machine.
 */
#include "device/port_discovery.h"

#include <sys/stat.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "device/port_names.h"

namespace device {
namespace {

using Names = std::vector<std::string>;

TEST(ExtractPortName, TakesTheTextBetweenTheFirstParentheses) {
  struct Case {
    const char* friendlyName;
    const char* port;
  };
  // The first "(" and the first ")" count, wherever they stand. In "x)y(COM3)" the first ")" comes
  // before the first "(", so the result is empty although a well-formed pair follows. A missing
  // ")" also gives an empty result, while a missing "(" takes the text from the start, as in
  // "COM4)".
  const Case cases[] = {
      {"USB Serial Port (COM5)", "COM5"},
      {"Communications Port (COM1)", "COM1"},
      {"Adapter (Port A) (COM5)", "Port A"},
      {"Port (COM4", ""},
      {"COM4)", "COM4"},
      {"", ""},
      {"no parentheses", ""},
      {"wrong ) order (COM3", ""},
      {"x)y(COM3)", ""},
      {"empty ()", ""},
      {"CP2102 USB to UART Bridge Controller (ttyUSB0)", "ttyUSB0"},
      {"Simulator (pts/3)", "pts/3"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractPortName(c.friendlyName), c.port) << c.friendlyName;
}

TEST(SortPorts, SortsIntoCp210ThenBluetoothThenOtherAndSkipsNonPorts) {
  struct Case {
    const char* friendlyName;
    const char* list;  // "cp210", "bt", "other" or "" for none
  };
  const Case cases[] = {
      {"Standard Serial over Bluetooth link (COM7)", "bt"},
      {"CP210 USB to UART Bridge (COM3)", "cp210"},
      {"Communications Port (COM1)", "other"},
      {"ECP Printer Port (LPT1)", ""},
      {"CP210x Bluetooth bridge (COM9)", "cp210"},  // both words: the CP210 test comes first
      {"Communications port (com2)", ""},           // the test is case-sensitive
      {"CP2102 USB to UART Bridge Controller (ttyUSB0)", "cp210"},
      {"Standard Serial over Bluetooth link (rfcomm0)", "bt"},
      {"Communications Port (ttyS0)", "other"},
      {"USB Serial Device (ttyACM0)", "other"},
      {"Parallel port (lp0)", ""},
  };
  for (const Case& c : cases) {
    // Fresh lists for each name, because SortPorts appends.
    PortLists lists;
    SortPorts({c.friendlyName}, lists);
    const std::string list = c.list;
    // Checking all three lists shows that a name lands in one list at most: the "CP210x Bluetooth
    // bridge" must also leave bt empty.
    EXPECT_EQ(lists.cp210, list == "cp210" ? Names{c.friendlyName} : Names{}) << c.friendlyName;
    EXPECT_EQ(lists.bt, list == "bt" ? Names{c.friendlyName} : Names{}) << c.friendlyName;
    EXPECT_EQ(lists.other, list == "other" ? Names{c.friendlyName} : Names{}) << c.friendlyName;
  }
}

TEST(SortPorts, KeepsEnumerationOrderAndAppendsToWhatTheListsHold) {
  PortLists lists;
  lists.other = {"Communications Port (COM1)"};
  // B comes before A here, so a sort by name would fail the check below.
  SortPorts({"B CP210 (ttyUSB1)", "USB Serial Device (ttyACM0)", "A CP210 (ttyUSB0)",
             "Communications Port (ttyS0)"},
            lists);
  EXPECT_EQ(lists.cp210, (Names{"B CP210 (ttyUSB1)", "A CP210 (ttyUSB0)"}));
  EXPECT_EQ(lists.other, (Names{"Communications Port (COM1)", "USB Serial Device (ttyACM0)",
                                "Communications Port (ttyS0)"}));
  EXPECT_TRUE(lists.bt.empty());
}

// The names the system's facts make, and where the device search then finds them.
TEST(FriendlyName, NamesEachKindOfPortSoTheSearchSortsIt) {
  struct Case {
    TtyFacts tty;
    const char* name;
    const char* list;
  };
  // The third fact supplies the description, the fourth stands in when it is empty, and after that
  // the wording follows from the driver or the port name.
  const Case cases[] = {
      {{"ttyUSB0", "cp210x", "CP2102 USB to UART Bridge Controller", ""},
       "CP2102 USB to UART Bridge Controller (ttyUSB0)",
       "cp210"},
      // A vendor's product string that hides the bridge still reads CP210.
      {{"ttyUSB1", "cp210x", "Oximeter Cable", ""}, "CP210x Oximeter Cable (ttyUSB1)", "cp210"},
      {{"ttyUSB2", "cp210x", "", ""}, "CP210x USB to UART Bridge (ttyUSB2)", "cp210"},
      {{"rfcomm0", "", "", ""}, "Standard Serial over Bluetooth link (rfcomm0)", "bt"},
      {{"ttyS0", "port", "", ""}, "Communications Port (ttyS0)", "other"},
      {{"ttyUSB3", "ftdi_sio", "", "FT232 Serial [UART] IC"},
       "FT232 Serial [UART] IC (ttyUSB3)",
       "other"},
      {{"ttyACM0", "cdc_acm", "", ""}, "USB Serial Device (ttyACM0)", "other"},
      // Parentheses in a product string would hide the port name.
      {{"ttyUSB4", "pl2303", "Cable (rev 2)", ""}, "Cable [rev 2] (ttyUSB4)", "other"},
      {{"ttyXR0", "xr_serial", "", ""}, "xr_serial Serial Port (ttyXR0)", "other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = FriendlyName(c.tty);
    EXPECT_EQ(name, c.name);
    // The name must lead back to its port. With its parentheses kept, "Cable (rev 2) (ttyUSB4)"
    // would give "rev 2".
    EXPECT_EQ(ExtractPortName(name), c.tty.portName);
    PortLists lists;
    SortPorts({name}, lists);
    const std::string list = c.list;
    EXPECT_EQ(lists.cp210.size(), list == "cp210" ? 1u : 0u);
    EXPECT_EQ(lists.bt.size(), list == "bt" ? 1u : 0u);
    EXPECT_EQ(lists.other.size(), list == "other" ? 1u : 0u);
  }
}

// This machine has one UART (ttyS0) and no udev daemon; the enumeration
// reads sysfs and must list serial ports only, each under its /dev name.
TEST(UdevPortEnumerator, ListsPresentSerialPortsOnlyEachAPortTheSearchKeeps) {
  const Names names = UdevPortEnumerator().FriendlyNames();
  PortLists lists;
  SortPorts(names, lists);
  // SortPorts drops names it does not recognise, so equal totals mean that none was dropped. No
  // ports at all also passes.
  EXPECT_EQ(lists.cp210.size() + lists.bt.size() + lists.other.size(), names.size());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string port = ExtractPortName(name);
    // Stops here on an empty port, since the path below would then be "/dev/" itself, which
    // exists.
    ASSERT_FALSE(port.empty());
    struct stat st {};
    EXPECT_EQ(::stat(("/dev/" + port).c_str(), &st), 0);
    // The closing parenthesis matters: "(tty" alone would also match "(ttyS0)".
    for (const char* virtualTty : {"(tty)", "(tty0)", "(tty1)", "(console)", "(ptmx)"})
      EXPECT_EQ(name.find(virtualTty), std::string::npos);
    EXPECT_EQ(port.rfind("pts/", 0), std::string::npos);
  }
  struct stat uart {};
  // ttyS0 is required only where sysfs shows a driver bound to it; elsewhere this check is
  // skipped.
  if (::stat("/sys/class/tty/ttyS0/device/driver", &uart) == 0) {
    EXPECT_NE(std::find(names.begin(), names.end(), "Communications Port (ttyS0)"), names.end());
  }
}

}  // namespace
}  // namespace device
