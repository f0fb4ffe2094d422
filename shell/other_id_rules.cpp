/*
 * Lists the downloaded IDs as text lines, reads an ID back out of a chosen line and opens that ID.
 * OtherIdFromLine depends on the column layout that OtherIdLine writes, so the two must change
 * together.
 */
#include "shell/other_id_rules.h"

#include <cstdio>
#include <cstring>

#include "platform/dialog_numbers.h"
#include "recordings/model.h"
#include "shell/reopen_view.h"

namespace app {

std::string OtherIdLine(int id, int sampleCount) {
  char line[64];
  std::snprintf(line, sizeof line, "ID %3d     total %10d Groups", id, sampleCount);
  return line;
}

std::vector<std::string> OtherIdLines() {
  std::vector<std::string> lines;
  for (int id = 1; id <= recordings::kIdSlots; ++id)
    if (const int count = recordings::g_idSampleCount[id - 1]; count > 0)
      lines.push_back(OtherIdLine(id, count));
  return lines;
}

int OtherIdFromLine(const std::string& line) {
  std::string digits;
  // For "ID   7" the characters at 2 to 5 are three blanks and "7", which gives 7; "ID 128" gives
  // 128.
  for (std::size_t i = 2; i < 6 && i < line.size(); ++i)
    if (line[i] != ' ') digits += line[i];
  return platform::ReadSignedField(digits);
}

void OpenOtherId(FrameState& frame, int id, const std::string& patientFile) {
  // Cleared first, so an ID without saved information does not show the previous patient's fields.
  std::memset(&recordings::g_patient, 0, sizeof recordings::g_patient);
  recordings::MakeIdCurrent(id);
  if (recordings::IsValidId(id) && recordings::g_idInfoEntry[id - 1].infoSaved)
    recordings::LoadPatientRecord(patientFile, id);
  recordings::g_curPage = 0;
  ReopenViewOnDisplay(frame);
}

}  // namespace app
