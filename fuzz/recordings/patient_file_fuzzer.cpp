// The patient-file reader on any file content: the first byte picks the ID,
// the rest is the file. The patient becomes the record's bytes the file
// holds, the rest empty, under the slot's ID; either way the patient block can
// be written, and the patient dialog takes back the texts it shows of it.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "recordings/patient_block.h"
#include "recordings/patient_file.h"
#include "recordings/patient_form.h"

namespace {

// The file lives in memory; the reader opens it by path like any other.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("pationtrec", 0)) {}
  ~MemoryFile() { ::close(fd_); }
  std::string Hold(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
      __builtin_trap();
    return "/proc/self/fd/" + std::to_string(fd_);
  }

 private:
  int fd_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace recordings;
  if (size == 0) return 0;
  static MemoryFile file;
  const int id = data[0];
  const std::string path = file.Hold(data + 1, size - 1);

  PatientRecord before{};
  std::memset(&before, 0x5A, sizeof before);
  g_patient = before;
  LoadPatientRecord(path, id);

  const std::size_t offset = static_cast<std::size_t>(id - 1) * kPatientRecordSize;
  PatientRecord expected{};
  if (IsValidId(id) && size - 1 > offset)
    std::memcpy(&expected, data + 1 + offset, std::min(kPatientRecordSize, size - 1 - offset));
  expected.id = id;
  if (std::memcmp(&g_patient, &expected, sizeof expected) != 0) __builtin_trap();

  const std::string block = PatientBlockText(MakePatientBlock(g_patient));
  if (block.size() < 40) __builtin_trap();

  // What the patient dialog shows of the record it takes back as it is.
  const PatientForm form = PatientForm::FromRecord(g_patient);
  PatientForm again;
  if (!again.FromTexts(form.ToTexts()) || again.gender != form.gender ||
      again.idText != form.idText || again.age != form.age || again.height != form.height ||
      again.weight != form.weight || again.name != form.name)
    __builtin_trap();
  return 0;
}
