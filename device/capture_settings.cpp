/*
 * Passes the capture's two port names to the settings store: kDefaultCom for the port the search
 * uses, kPort for the manual choice.
 */
#include "device/capture_settings.h"

#include "recordings/settings.h"

namespace device {

std::string ReadDefaultCom() {
  return recordings::settings::Read(recordings::settings::kDefaultCom);
}

void WriteDefaultCom(const std::string& portName) {
  recordings::settings::Write(recordings::settings::kDefaultCom, portName);
}

void WritePortChoice(const std::string& portName) {
  recordings::settings::Write(recordings::settings::kPort, portName);
}

}  // namespace device
