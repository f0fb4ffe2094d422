/*
 * Prepares the patient file at start-up and picks the folder of the instance lock; neither
 * function reports a failure to its caller.
 */
#include "shell/startup.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/messages.h"
#include "recordings/patient_file.h"
#include "res/ids.h"

namespace app {

void EnsurePatientFile() {
  const std::string path = recordings::PatientFilePath();
  // Opening is the test, so a file that exists but cannot be read gets the message too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  platform::MessageBoxId(res::str::kCannotOpenPatientFile, platform::MsgButtons::Ok,
                         platform::MsgIcon::Information);
  ::mkdir(path.substr(0, path.rfind('/')).c_str(), 0777);
  // Without O_TRUNC, a file that already exists keeps its contents.
  const int created = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  if (created >= 0) ::close(created);
}

std::string InstanceLockFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  return "/tmp";
}

}  // namespace app
