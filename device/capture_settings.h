// The capture's keys in section "setup" of the settings file.
#pragma once

#include <string>

namespace device {

std::string ReadDefaultCom();
// The result is not examined by the searches: a settings file that cannot be
// written must not stop a download.
void WriteDefaultCom(const std::string& portName);
void WritePortChoice(const std::string& portName);

}  // namespace device
