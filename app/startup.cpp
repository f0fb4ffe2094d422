/*
 * Prepares what the program needs on disk: an empty patient file where none can be opened, and the
 * choice of a folder for the instance lock.
 */
#include "app/startup.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/messages.h"

namespace app {

std::string PatientFilePathIn(const std::string& programDir) {
  return programDir + "/bldb/pationtrec.dat";
}

void EnsurePatientFile(const std::string& programDir) {
  const std::string path = PatientFilePathIn(programDir);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  platform::MessageBoxId(166, platform::MsgButtons::Ok, platform::MsgIcon::Information);
  ::mkdir((programDir + "/bldb").c_str(), 0777);
  // Without O_TRUNC, a file that exists but could not be opened above keeps its contents.
  const int created = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  if (created >= 0) ::close(created);
}

std::string InstanceLockFolder() {
  // A variable set to an empty string counts as unset.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  return "/tmp";
}

}  // namespace app
