// The capture's keys in section "setup" of the settings file, each named once.
#pragma once

#include <cstddef>
#include <string>

namespace device {

inline constexpr const char* kDefaultComKey = "DefaultCOM";  // the port that answered last
inline constexpr std::size_t kDefaultComBufferSize = 10;      // at most 9 characters are read
inline constexpr const char* kPortKey = "port";               // written by the manual port choice

std::string ReadDefaultCom();
// The result is not examined by the searches: a settings file that cannot be
// written must not stop a download.
void WriteDefaultCom(const std::string& portName);
void WritePortChoice(const std::string& portName);

}  // namespace device
