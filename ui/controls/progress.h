// The capture dialog's progress bar, and the caption-less progress box of the
// spreadsheet export.
#pragma once

#include <wx/dialog.h>
#include <wx/gauge.h>

class CMyProgressCtrl : public wxGauge {
 public:
  CMyProgressCtrl() = default;
  wxDECLARE_DYNAMIC_CLASS(CMyProgressCtrl);
};

class CProgress : public wxDialog {
 public:
  CProgress();
  // Created from template 216, modeless; false when the template cannot be loaded.
  bool Create();

  // The bar, driven like the framework's progress control: a range, a step
  // added by StepIt, and a position.
  void SetRange(int lower, int upper);
  void SetStep(int step) { step_ = step; }
  void SetPos(int pos);
  // Past the end the bar starts over from the beginning, as the framework's does.
  void StepIt();
  int GetPos() const { return pos_; }

  // Shows the box and puts it on the screen before returning. The export
  // that drives the box keeps the user-interface thread busy, so the main
  // loop never runs to map and paint it; while the box is shown, each move
  // of its bar is painted the same way.
  void ShowNow();

  wxGauge* m_progressBar = nullptr;

 private:
  void ShowPos();
  // Lets the display's own events (exposures and paints) through, not the
  // user's input, timers or thread events.
  void PaintPending();

  int lower_ = 0, upper_ = 100, step_ = 10, pos_ = 0;
  int shown_ = -1;  // the bar's value on screen, so a step that moves nothing costs nothing
  long long lastPaintMs_ = 0;  // when PaintPending last ran, to paint at the display's pace
};
