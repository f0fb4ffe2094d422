// Painting the views' pages of the largest recording into a bitmap through
// the wx canvas, each against a plain fill of the same bitmap, and a page
// turn on the largest recording against one on a recording a hundredth as
// long. Runs under a display (xvfb-run), as the wx drawing needs one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/app.h>
#include <wx/init.h>

#include "recordings/analysis.h"
#include "recordings/model.h"
#include "ui/views/wx_canvas.h"
#include "views/table_fonts.h"
#include "views/table_layout.h"
#include "views/trend_layout.h"

namespace {

using namespace recordings;
using Clock = std::chrono::steady_clock;

constexpr int kLargest = 518400;
// The client area of a maximised view on a 1600 by 1000 screen.
constexpr views::Rect kClient{0, 0, 1600, 900};

// SpO2 at 97 with a 20-second dip to 88 every five minutes, the pulse at 72
// with a 12-second rise to 95 every seven: events all night long.
void FillRecording(int count) {
  g_sampleCount = count;
  for (int i = 0; i < count; ++i) {
    SampleRecord& s = g_samples[i];
    s = SampleRecord{};
    s.id = 1;
    s.year = 24;
    s.month = 5;
    s.day = static_cast<std::uint8_t>(1 + i / 86400);
    s.hour = static_cast<std::uint8_t>(i / 3600 % 24);
    s.minute = static_cast<std::uint8_t>(i / 60 % 60);
    s.second = static_cast<std::uint8_t>(i % 60);
    s.spo2 = static_cast<std::uint8_t>(i % 300 < 20 ? 88 + i % 3 : 97 - i % 2);
    s.pulse = static_cast<std::uint8_t>(i % 420 < 12 ? 95 - i % 4 : 72 + i % 3);
  }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The picture of one paint, as a view keeps it.
struct Picture {
  wxBitmap bitmap{kClient.Width(), kClient.Height(), 24};
  wxMemoryDC dc{bitmap};
  views::FontCache fonts;
};

// Times `paint` and a plain fill of the same bitmap, alternating, and
// reports both and their ratio.
void PaintAgainstFill(benchmark::State& state, const std::function<void(views::Canvas&)>& paint) {
  Picture picture;
  Clock::duration work{}, floor{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    {
      views::WxCanvas canvas(picture.dc, picture.fonts);
      paint(canvas);
    }
    auto t1 = Clock::now();
    {
      views::WxCanvas canvas(picture.dc, picture.fonts);
      canvas.FillRect(kClient, views::kWhite);
    }
    auto t2 = Clock::now();
    work += t1 - t0;
    floor += t2 - t1;
    state.SetIterationTime(Seconds(t2 - t0));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["paint_ms"] = Seconds(work) / n * 1e3;
  state.counters["fill_ms"] = Seconds(floor) / n * 1e3;
  state.counters["ratio"] = Seconds(work) / Seconds(floor);
}

void TrendPage(benchmark::State& state) {
  FillRecording(kLargest);
  views::TrendLayout trend;
  trend.InitialUpdate(kClient);
  g_curPage = trend.m_nPages / 2;
  PaintAgainstFill(state, [&](views::Canvas& c) { trend.Draw(c, kClient, false); });
}
BENCHMARK(TrendPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void TablePage(benchmark::State& state) {
  FillRecording(kLargest);
  views::TableLayout table;
  AnalysisResults results;
  Picture first;
  {
    views::WxCanvas canvas(first.dc, first.fonts);
    table.Draw(canvas, kClient, false, views::table::kTableMode, results);
  }
  g_curPage = table.m_nPageCount / 2;
  PaintAgainstFill(state, [&](views::Canvas& c) {
    table.Draw(c, kClient, false, views::table::kTableMode, results);
  });
}
BENCHMARK(TablePage)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReportPage(benchmark::State& state) {
  FillRecording(kLargest);
  views::TableLayout table;
  AnalysisResults results;
  AnalyseRecording(results);
  g_curPage = 0;
  PaintAgainstFill(state, [&](views::Canvas& c) {
    table.Draw(c, kClient, false, views::table::kReportMode, results);
  });
}
BENCHMARK(ReportPage)->UseManualTime()->Unit(benchmark::kMillisecond);

// A page turn and the paint it asks for, on the largest recording and on one
// a hundredth as long: equal times show that a turn touches one page only.
void PageTurnLargestAgainstHundredth(benchmark::State& state) {
  Picture picture;
  views::TrendLayout large, small;
  const auto turn = [&](views::TrendLayout& trend, int count) {
    FillRecording(count);  // the model holds one recording at a time
    g_curPage = trend.m_nPages / 2;
    const auto t0 = Clock::now();
    trend.PageDown();
    views::WxCanvas canvas(picture.dc, picture.fonts);
    trend.Draw(canvas, kClient, false);
    return Clock::now() - t0;
  };
  FillRecording(kLargest);
  large.InitialUpdate(kClient);
  FillRecording(kLargest / 100);
  small.InitialUpdate(kClient);
  Clock::duration onLarge{}, onSmall{};
  for (auto _ : state) {
    const auto a = turn(large, kLargest);
    const auto b = turn(small, kLargest / 100);
    onLarge += a;
    onSmall += b;
    state.SetIterationTime(Seconds(a + b));
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["largest_ms"] = Seconds(onLarge) / n * 1e3;
  state.counters["hundredth_ms"] = Seconds(onSmall) / n * 1e3;
  state.counters["ratio"] = Seconds(onLarge) / Seconds(onSmall);
}
BENCHMARK(PageTurnLargestAgainstHundredth)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // A GUI application object: bitmaps and fonts need the display.
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
