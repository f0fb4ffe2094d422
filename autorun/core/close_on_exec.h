// Descriptors that programs started by the menu must not inherit.
#pragma once

#include <string>

namespace autorun {

// Marks close-on-exec every descriptor of this process that is open on the
// file at path (a descriptor a library opened and keeps to itself).
void MarkCloseOnExec(const std::string& path);

// Marks one descriptor close-on-exec.
void MarkCloseOnExec(int fd);

// Marks every descriptor above the standard three close-on-exec, such as
// those the libraries opened while the program started.
void MarkAllCloseOnExec();

}  // namespace autorun
