// The trend view without its window: one page of the current recording as
// two time-aligned graphs, SpO2 above pulse rate, under a header box; the
// paging, cursor read-out and keys that change what it shows. The window
// calls Draw once per paint (screen, printer or preview) and hands its input
// to the handlers, then does what their results ask: invalidate, post the
// page position.
#pragma once

#include <string>

#include "views/canvas.h"
#include "views/paging.h"

namespace views {

enum class TrendKey { PageUp, PageDown, Left, Right, Other };

class TrendLayout {
 public:
  TrendLayout() = default;

  // Samples per screen for a drawing `width`: 89 % of it rounded down to a
  // multiple of 60, never below 60 (the plot keeps one minute at widths
  // under 68 instead of showing nothing and dividing by zero).
  static int SamplesPerScreen(int width);
  // Pages of `sampleCount` samples at `samplesPerScreen` (0 when empty).
  static int PageCount(int sampleCount, int samplesPerScreen);

  // The first layout, from the client rectangle, before any paint.
  PageInfo InitialUpdate(const Rect& client);

  // Paints the whole view into `rcDraw` (top-left at 0, 0): the client
  // rectangle on screen, the print rectangle on paper, where the markers are
  // left out. Returns the page position to post.
  PageInfo Draw(Canvas& canvas, const Rect& rcDraw, bool printing);

  // Input, from the page commands 32774 and 32773, the wheel, the mouse, the
  // keys and resizing.
  ViewUpdate PageDown();
  ViewUpdate PageUp();
  ViewUpdate Wheel(int delta);
  ViewUpdate MouseMove(int x, int y);
  ViewUpdate KeyDown(TrendKey key);
  ViewUpdate Size();

  // The roll-step command: the dialog opens with RollStep(); its confirmed
  // step goes to ConfirmRollStep, which returns the message to show when the
  // step is refused.
  RollStepRequest RollStep() const { return {m_nPages, m_nRollStep}; }
  std::optional<std::string> ConfirmRollStep(int step);

  // The curve points of sample `s` (a sample of the recording) in the plots
  // as last drawn.
  int SpO2PointY(int s) const;
  int PulsePointY(int s) const;

  // State, under the names the drawing and the handlers share.
  int m_nSamplesPerScreen = 900;
  Rect m_rcDraw{};
  Rect m_rcHeader{};
  Rect m_rcSpO2Panel{}, m_rcPulsePanel{};
  Rect m_rcSpO2Plot{}, m_rcPulsePlot{};  // right edge one past the last column
  Rect m_rcSpO2Date{}, m_rcSpO2Time{}, m_rcSpO2Value{};
  Rect m_rcPulseDate{}, m_rcPulseTime{}, m_rcPulseValue{};
  std::string m_strDate, m_strTime, m_strSpO2, m_strPulse;
  int m_nSpO2MarkX = -100, m_nSpO2MarkY = -100;
  int m_nPulseMarkX = -100, m_nPulseMarkY = -100;
  int m_nPulseMarkLen = 0, m_nSpO2MarkLen = 0;
  int m_bSpO2MarkDown = 0, m_bPulseMarkDown = 0;
  int m_nPages = 0;
  int m_nRollStep = 1;
  int m_nCursorX = -100, m_nCursorSample = -100;

  static const Font m_fontTitle, m_fontLabel, m_fontText, m_fontTime;

 private:
  void DrawTrendHeader(Canvas& dc);
  void DrawSpO2Panel(Canvas& dc);
  void DrawPulsePanel(Canvas& dc);
  void DrawSpO2Curve(Canvas& dc, int left, int top, int right, int bottom);
  void DrawPulseCurve(Canvas& dc, int left, int top, int right, int bottom);
  void DrawCurve(Canvas& dc, const Pen& pen, int left, int right, bool spo2) const;
  void DrawTimeAxis(Canvas& dc, int plotLeft, int axisY, int oddTick, int evenTick, int labelTop,
                    int labelBottom) const;
  static void DrawMarker(Canvas& dc, int x, int y, int down, int length);

  void HideMarkers();
  ViewUpdate Pick(int s, int x);
  int PlotHeight() const { return m_rcDraw.Height() * 20 / 100; }
  int FirstSample() const;
};

// Colours and pens of the trend view.
namespace trend {
inline constexpr Rgb kBackground{255, 182, 147};
inline constexpr Rgb kHeader{184, 192, 169};
inline constexpr Rgb kSpO2Panel{250, 245, 171};
inline constexpr Rgb kPulsePanel{193, 250, 253};
inline constexpr Pen kRulePen{{0, 0, 255}, 1, PenStyle::Solid};
inline constexpr Pen kAxisPen{{79, 79, 79}, 2, PenStyle::Solid};
inline constexpr Pen kSpO2CurvePen{{255, 0, 0}, 1, PenStyle::Solid};
inline constexpr Pen kPulseCurvePen{{0, 0, 0}, 1, PenStyle::Solid};
inline constexpr Pen kMarkerPen{{128, 128, 255}, 1, PenStyle::Solid};
}  // namespace trend

}  // namespace views
