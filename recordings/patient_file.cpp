/*
 * Moves single patient records between g_patient and their fixed slots in the patient file.
 * Loading replaces g_patient whatever happens, while storing leaves it untouched and reports
 * success or failure. The overloads without a path use PatientFilePath.
 */
#include "recordings/patient_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/program_dir.h"
#include "platform/replace_file.h"
#include "recordings/file_io.h"

namespace recordings {

namespace {

// ID 1 starts at byte 0 and ID 3 at 2 * 288 = 576. Callers check the ID first, since 0 would give
// a negative offset.
long long RecordOffset(int id) { return static_cast<long long>(id - 1) * kPatientRecordSize; }

// Opens the patient file for reading and writing. Only a file that does not
// exist is created, so an existing file that merely refuses to open is never
// truncated to empty records.
UniqueFd OpenForStore(const std::string& path) {
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (fd || errno != ENOENT) return fd;
  // With O_EXCL, a file that appeared since the first open makes this one fail instead of being
  // resized.
  fd = UniqueFd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd && ::ftruncate(fd.get(), static_cast<off_t>(kPatientFileSize)) != 0) {
    // Closing and unlinking may change errno, which StorePatientRecord puts into its message.
    const int error = errno;
    fd.close();
    ::unlink(path.c_str());
    errno = error;
    return UniqueFd();
  }
  return fd;
}

}  // namespace

std::string PatientFilePath() { return platform::ProgramDir() + "/bldb/pationtrec.dat"; }

void LoadPatientRecord(const std::string& patientFile, int id) {
  PatientRecord record{};
  if (IsValidId(id)) {
    UniqueFd fd(::open(patientFile.c_str(), O_RDONLY | O_CLOEXEC));
    const auto bytes = fd ? ReadUpTo(fd.get(), kPatientRecordSize, RecordOffset(id)) : std::nullopt;
    // A short read overwrites only the start of the zeroed record, so the rest stays empty.
    if (bytes) std::memcpy(&record, bytes->data(), bytes->size());
  }
  // Must follow the copy, which also overwrites the id field.
  record.id = id;
  g_patient = record;
}

void LoadPatientRecord(int id) { LoadPatientRecord(PatientFilePath(), id); }

bool StorePatientRecord(const std::string& patientFile, int id) {
  if (!IsValidId(id)) return false;
  UniqueFd fd = OpenForStore(patientFile);
  if (!fd) {
    ShowFileError(patientFile,
                  "the patient file cannot be opened or created (" + LastSystemError() + ")");
    return false;
  }
  const std::string_view record(reinterpret_cast<const char*>(&g_patient), kPatientRecordSize);
  // Some write errors surface only at close, so its result counts as part of the store.
  if (!platform::WriteAllAt(fd.get(), record, RecordOffset(id)) || !fd.close()) {
    ShowFileError(patientFile,
                  "the patient record could not be written (" + LastSystemError() + ")");
    return false;
  }
  return true;
}

bool StorePatientRecord(int id) { return StorePatientRecord(PatientFilePath(), id); }

}  // namespace recordings
