// The progress dialog that the spreadsheet export drives (the program's
// CProgress over its progress bar); tests pass one that records the calls.
#pragma once

namespace recordings {

class SpreadsheetProgress {
 public:
  virtual ~SpreadsheetProgress() = default;
  // Creates the modeless dialog, centred, not yet shown.
  virtual void Open() = 0;
  virtual void SetRange32(int lower, int upper) = 0;
  virtual void SetStep(int step) = 0;
  virtual void SetPos(int position) = 0;
  virtual void Show() = 0;
  // Advances the bar by the step.
  virtual void StepIt() = 0;
  // Destroys the dialog.
  virtual void Close() = 0;
};

}  // namespace recordings
