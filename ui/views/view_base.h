// What the trend and the table view share: each lives in a maximised child
// frame with a drawing window, which becomes the view initialised last. The
// picture is composed whole in a memory bitmap of the drawing rectangle and
// copied in one transfer (to the window, the printer or the preview); the
// window never erases its background. Input reaches the view's layout, and
// the view does what the layout's answer asks: invalidate, post the page.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>

#include "ui/views/wx_canvas.h"
#include "views/paging.h"

class CQV410ViewBase : public wxView {
 public:
  CQV410ViewBase();
  ~CQV410ViewBase() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  bool OnClose(bool deleteWindow) override;
  // The first layout from the window, the memory context, the page posted.
  void OnInitialUpdate();
  void OnUpdate(wxView*, wxObject*) override {}
  // One draw for every target: the client rectangle on screen, m_rcPrint
  // while a page is printed or previewed.
  void OnDraw(wxDC* dc) override;
  wxPrintout* OnCreatePrintout() override;

  // The page of paper or preview: `rcPrint` in 1/96 inch, drawn into `dc`,
  // whose scale maps those units to the page.
  void DrawPage(wxDC& dc, const views::Rect& rcPrint);

  wxWindow* canvas_ = nullptr;
  std::unique_ptr<wxMemoryDC> m_dcMem;  // created by the initial update
  views::Rect m_rcPrint{};
  bool printing_ = false;

  // Input as the window delivers it, public so tests can send what a user's
  // action sends.
  void OnPageDown();
  void OnPageUp();
  void OnRollStep();
  void OnWheel(int delta);
  void OnKey(int keyCode);
  void OnMouseMove(int x, int y);
  void OnResize();

 protected:
  // Composes the picture of `rcDraw`; returns the page position to post.
  virtual std::optional<views::PageInfo> Compose(views::Canvas& canvas, const views::Rect& rcDraw,
                                                 bool printing) = 0;
  virtual views::PageInfo InitialUpdate(const views::Rect& client) = 0;
  virtual views::ViewUpdate PageDown() = 0;
  virtual views::ViewUpdate PageUp() = 0;
  virtual views::ViewUpdate Wheel(int delta) = 0;
  virtual views::ViewUpdate Key(int keyCode) = 0;
  virtual views::ViewUpdate MouseMove(int, int) { return {}; }
  virtual views::ViewUpdate Resized() { return {}; }
  virtual views::RollStepRequest RollStep() const = 0;
  virtual std::optional<std::string> ConfirmRollStep(int step) = 0;

  views::Rect ClientRect() const;

 private:
  void Apply(const views::ViewUpdate& update);
  void Post(const views::PageInfo& info);
  // Composes into `bitmap` (remade when its size differs) and copies it to `target`.
  void ComposeAndCopy(wxDC& target, wxBitmap& bitmap, const views::Rect& rcDraw, bool printing);

  wxBitmap screenBitmap_;  // the window's picture, kept while its size stays
  views::FontCache fonts_;
};

// The application's print settings: A4, landscape, quality 600. Kept in the
// document manager's print data, so every print dialog opens with them.
void ApplyPrintSetup(wxDocManager& manager);
