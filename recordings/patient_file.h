// The patient file: one 288-byte PatientRecord per ID, the record of ID n at
// byte (n-1) * 288, no header. It lives in "bldb" beside the program.
#pragma once

#include <string>

#include "recordings/model.h"

namespace recordings {

inline constexpr std::size_t kPatientRecordSize = sizeof(PatientRecord);
inline constexpr std::size_t kPatientFileSize = kPatientRecordSize * kIdSlots;  // 36,864

// The program folder + "/bldb/pationtrec.dat", built at each call.
std::string PatientFilePath();

// Makes g_patient the record of slot `id` of the patient file. The slot
// decides whose record it is: g_patient.id becomes `id` whatever ID the
// stored bytes name. Whatever the file does not hold of the record (no file,
// a slot beyond its end, a record the end cuts short, an ID outside 1..128
// that has no slot) is empty, so nothing of the patient shown before stays
// under the new ID. Failures are silent.
void LoadPatientRecord(const std::string& patientFile, int id);
void LoadPatientRecord(int id);

// Writes g_patient as record `id` (1..128). A missing file is created at
// 36,864 zero bytes first; writing past the end grows the file, the gap
// reading as zeros. When the file cannot be opened or created, a file error
// naming it is shown and nothing changes. False when nothing was stored
// (also for an ID outside 1..128, silently).
bool StorePatientRecord(const std::string& patientFile, int id);
bool StorePatientRecord(int id);

}  // namespace recordings
