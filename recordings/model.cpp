/*
 * Holds the recording data as globals and moves samples between them. AppendIdSample collects
 * samples in one buffer per ID, MakeIdCurrent copies one of those buffers into g_samples, and
 * readers get that through CurrentRecording. The counts, not the array contents, decide which
 * samples are valid. ToDisplayUnits stands apart: it only converts a record's height and weight
 * for showing.
 */
#include "recordings/model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "recordings/device_models.h"
#include "recordings/settings.h"

namespace recordings {

std::unique_ptr<SampleRecord[]> g_idSamples[kIdSlots];
std::int32_t g_idSampleCount[kIdSlots];
SampleRecord g_samples[kMaxSamples];
std::int32_t g_sampleCount = 0;
PatientRecord g_patient;
IdInfoEntry g_idInfoEntry[kIdSlots];
std::string g_reportTitle = "Report Title";
std::int32_t g_curPage = 0;
std::int32_t g_deviceModel = 0;
std::int32_t g_linkMode = 1;

void ResetRecordingModel() {
  std::memset(g_samples, 0, sizeof g_samples);
  g_sampleCount = 0;
  std::memset(&g_patient, 0, sizeof g_patient);
  for (int i = 0; i < kIdSlots; ++i) {
    g_idSamples[i].reset();
    g_idSampleCount[i] = 0;
    g_idInfoEntry[i].infoSaved = 0;
  }
  g_curPage = 0;
}

std::span<const SampleRecord> CurrentRecording() {
  // g_sampleCount is a global that other code can set, so the clamp keeps the span inside
  // g_samples even for a negative or too large count.
  return {g_samples, static_cast<std::size_t>(std::clamp(g_sampleCount, 0, kMaxSamples))};
}

int CurrentRecordingId() { return CurrentRecording().empty() ? g_patient.id : g_samples[0].id; }

void MakeIdCurrent(int id) {
  if (!IsValidId(id)) return;
  const SampleRecord* source = g_idSamples[id - 1].get();
  const int n = source ? std::clamp(g_idSampleCount[id - 1], 0, kMaxSamples) : 0;
  // Only the ID of the patient record changes here; its name and other fields stay until a record
  // is loaded or filled in. This happens for an ID without samples too.
  g_patient.id = id;
  g_sampleCount = n;
  // The old samples remain in g_samples, hidden by the zero count, so readers must go by the
  // count.
  if (n == 0) return;
  // Samples stored as 10:02, 10:01, 10:00 come out as 10:00, 10:01, 10:02. The per-ID buffer
  // itself is not turned, so making the same ID current again gives the same order.
  if (DeviceModelOf(g_deviceModel).reverseCopyOnDone)
    std::reverse_copy(source, source + n, g_samples);
  else
    std::memcpy(g_samples, source, static_cast<std::size_t>(n) * sizeof(SampleRecord));
}

bool AppendIdSample(const SampleRecord& sample) {
  const int id = sample.id;
  if (!IsValidId(id)) return false;
  auto& buffer = g_idSamples[id - 1];
  std::int32_t& count = g_idSampleCount[id - 1];
  if (count >= kMaxSamples) return false;
  if (!buffer) {
    // Not value-initialised on purpose: the pages are committed only as
    // samples arrive, so a download of one ID does not touch 128 buffers.
    buffer.reset(new (std::nothrow) SampleRecord[kMaxSamples]);
    // The count is still 0 here, so the next sample of this ID tries the allocation again.
    if (!buffer) return false;
  }
  buffer[count++] = sample;
  return true;
}

DisplayUnits ToDisplayUnits(const PatientRecord& record) {
  // Read once, so that the choice of system and the comparison with the record's flag rest on the
  // same value.
  const int unit = settings::Read(settings::kUnitSetup);
  DisplayUnits out{};
  out.metric = settings::MetricUnits(unit);
  if (out.metric) {
    if (record.unitFlag == unit) {
      out.height = record.height;
      out.weight = record.weight;
    } else {
      // 70 in becomes 177.8 and shows as "178 cm"; 150 lb becomes 68.1 and shows as "68 kg". Only
      // the texts are rounded.
      out.height = static_cast<float>(record.height * 2.54);
      out.weight = static_cast<double>(record.weight) * 454 / 1000;
    }
  } else {
    if (record.unitFlag == 0) {
      out.height = record.height;
      out.weight = record.weight;
    } else {
      out.height = static_cast<float>(record.height / 2.54);
      out.weight = static_cast<double>(record.weight) / 454 * 1000;
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, out.metric ? "%.0f cm" : "%.0f in",
                static_cast<double>(out.height));
  out.heightText = buffer;
  std::snprintf(buffer, sizeof buffer, out.metric ? "%.0f kg" : "%.0f lb", out.weight);
  out.weightText = buffer;
  return out;
}

}  // namespace recordings
