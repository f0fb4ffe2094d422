// Painting the views' pages of the largest recording into a bitmap through
// the wx canvas, each against a plain fill of the same bitmap, and a page
// turn on the largest recording against one on a recording a hundredth as
// long. Runs under a display (xvfb-run), as the wx drawing needs one.
#include <benchmark/benchmark.h>

#include <functional>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include "bench/bench_recording.h"
#include "recordings/analysis.h"
#include "recordings/model.h"
#include "ui/views/wx_canvas.h"
#include "views/table_fonts.h"
#include "views/table_layout.h"
#include "views/trend_layout.h"

namespace {

using namespace recordings;
using bench::Clock;
using bench::FillRecording;
using bench::Seconds;

constexpr int kLargest = 518400;
// The client area of a maximised view on a 1600 by 1000 screen.
constexpr views::Rect kClient{0, 0, 1600, 900};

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
  bench::WorkAndFloor times;
  for (auto _ : state) {
    auto t0 = Clock::now();
    {
      views::WxCanvas canvas(picture.dc, picture.fonts);
      paint(canvas);
    }
    auto t1 = Clock::now();
    // The floor: every pixel of the same bitmap set once, through a canvas
    // made the same way on the same memory context, as each paint must at
    // least cover the whole picture.
    {
      views::WxCanvas canvas(picture.dc, picture.fonts);
      canvas.FillRect(kClient, views::kWhite);
    }
    auto t2 = Clock::now();
    times.work += t1 - t0;
    times.floor += t2 - t1;
    state.SetIterationTime(Seconds(t2 - t0));
  }
  times.Report(state);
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
    table.Draw(canvas, kClient, false, views::ViewMode::Table, results);
  }
  g_curPage = table.m_nPageCount / 2;
  PaintAgainstFill(state, [&](views::Canvas& c) {
    table.Draw(c, kClient, false, views::ViewMode::Table, results);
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
    table.Draw(c, kClient, false, views::ViewMode::Report, results);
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
  // The turn on the short recording is the floor: the same turn and paint,
  // timed the same way in the same iterations, on a hundredth of the data.
  bench::WorkAndFloor times;
  for (auto _ : state) {
    const auto a = turn(large, kLargest);
    const auto b = turn(small, kLargest / 100);
    times.work += a;
    times.floor += b;
    state.SetIterationTime(Seconds(a + b));
  }
  times.Report(state);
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
