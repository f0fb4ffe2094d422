// Paging, keys, wheel, mouse and the roll step through the events the frame
// and the view's window receive, and the page indicator they leave.
#include "tests/ui/views/view_fixture.h"

#include "recordings/saved_file.h"
#include "shell/file_commands.h"
#include "ui/controls/edit_ex.h"
#include "ui/controls/set_roll_step.h"
#include "views/table_layout.h"

namespace viewwin {
namespace {

namespace cmd = app::cmd;

// The six routes by which a user can turn a page. Send turns each into the event that the frame or
// the view's canvas receives, so the tests pass through the real handlers. A test builds a
// recording, shows a view and renders it, because the layout figures and the page count come from
// drawing; it then sends input and compares g_curPage, the markers and the status bar.
enum class Input { MenuDown, MenuUp, KeyDown, KeyUp, WheelTowardUser, WheelAway };

class ViewInputTest : public ViewWindowTest {
 protected:
  void Key(CQV410ViewBase& view, int code) {
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.m_keyCode = code;
    e.SetEventObject(view.canvas_);
    view.canvas_->GetEventHandler()->ProcessEvent(e);
    testsupport::Pump();
  }
  void Wheel(CQV410ViewBase& view, int rotation) {
    wxMouseEvent e(wxEVT_MOUSEWHEEL);
    e.m_wheelRotation = rotation;
    e.m_wheelDelta = 120;
    e.SetEventObject(view.canvas_);
    view.canvas_->GetEventHandler()->ProcessEvent(e);
    testsupport::Pump();
  }
  void Move(CQV410ViewBase& view, int x, int y) {
    wxMouseEvent e(wxEVT_MOTION);
    e.m_x = x;
    e.m_y = y;
    e.SetEventObject(view.canvas_);
    view.canvas_->GetEventHandler()->ProcessEvent(e);
  }
  void Send(CQV410ViewBase& view, Input input) {
    switch (input) {
      case Input::MenuDown: return Command(cmd::kPageDown);
      case Input::MenuUp: return Command(cmd::kPageUp);
      case Input::KeyDown: return Key(view, WXK_PAGEDOWN);
      case Input::KeyUp: return Key(view, WXK_PAGEUP);
      case Input::WheelTowardUser: return Wheel(view, -120);
      case Input::WheelAway: return Wheel(view, 120);
    }
  }

  // Opens the trend over a recording of `pages` pages at the window's width.
  CQV410TrendView& TrendOfPages(int pages) {
    MakeRecording(10);
    Show(&app::FrameCommands::OnShowTrend);
    Render(Trend());
    MakeRecording((pages - 1) * Trend().layout_.m_nSamplesPerScreen + 7);
    Render(Trend());
    return Trend();
  }
  CQV410TableView& TableOfPages(int pages) {
    MakeRecording(10);
    Show(&app::FrameCommands::OnShowTable);
    Render(Table());
    const int perPage =
        views::TableLayout::SamplesPerPage(views::TableLayout::Rows(Table().layout_.m_rcTable));
    MakeRecording((pages - 1) * perPage + 3);
    Render(Table());
    return Table();
  }
};

struct PageStep {
  Input input;
  int page;
};
// From page 0 of 4: every input moves one page, held at both ends.
const PageStep kPaging[] = {
    {Input::MenuDown, 1},        {Input::KeyDown, 2},   {Input::WheelTowardUser, 3},
    {Input::WheelTowardUser, 3}, {Input::MenuDown, 3},  {Input::KeyUp, 2},
    {Input::MenuUp, 1},          {Input::WheelAway, 0}, {Input::KeyUp, 0},
};

TEST_F(ViewInputTest, BothViewsPageThroughMenuKeysAndWheelAndShowThePage) {
  for (const bool table : {false, true}) {
    CQV410ViewBase& view = table ? static_cast<CQV410ViewBase&>(TableOfPages(4))
                                 : static_cast<CQV410ViewBase&>(TrendOfPages(4));
    EXPECT_EQ(PageIndicator(), "Page:1/4") << table;
    int step = 0;
    for (const PageStep& s : kPaging) {
      Send(view, s.input);
      EXPECT_EQ(recordings::g_curPage, s.page) << "table " << table << " step " << step;
      // g_curPage counts from 0, the indicator from 1.
      EXPECT_EQ(PageIndicator(), wxString::Format("Page:%d/4", s.page + 1)) << step;
      ++step;
    }
  }
}

TEST_F(ViewInputTest, ReportPageIgnoresPagingAndShowsPageOneOfOne) {
  MakeRecording(2000);
  Show(&app::FrameCommands::OnShowAnalysis);
  // The report is drawn by the table view class, so Table() finds it.
  Render(Table());
  for (Input input : {Input::MenuDown, Input::KeyDown, Input::WheelTowardUser}) {
    Send(Table(), input);
    EXPECT_EQ(recordings::g_curPage, 0);
    EXPECT_EQ(PageIndicator(), "Page:1/1");
  }
}

TEST_F(ViewInputTest, EmptyRecordingPagesToPageOneOfOneAndStays) {
  MakeRecording(0);
  Show(&app::FrameCommands::OnShowTrend);
  Render(Trend());
  EXPECT_EQ(PageIndicator(), "Page:");
  Command(cmd::kPageDown);
  EXPECT_EQ(recordings::g_curPage, 0);
  // The repaint that the command asks for counts the pages again: none.
  EXPECT_EQ(PageIndicator(), "Page:");
}

TEST_F(ViewInputTest, MouseOnACurvePointPicksAndOneUnitOffLeavesTheReadOut) {
  CQV410TrendView& view = TrendOfPages(2);
  const views::TrendLayout& t = view.layout_;
  const int x = t.m_rcSpO2Plot.left + 40;
  struct Case {
    int dy;
    int expectedSample;
  };
  const Case cases[] = {{0, 40}, {-1, 40}, {1, 40}};
  Move(view, x + 5, t.PulsePointY(45) + 1);  // off the curve: nothing yet
  EXPECT_EQ(t.m_strSpO2, "");
  for (const Case& c : cases) {
    Move(view, x, t.SpO2PointY(40) + c.dy);
    EXPECT_EQ(t.m_strSpO2, std::to_string(Sample(c.expectedSample).spo2)) << c.dy;
    EXPECT_EQ(t.m_nSpO2MarkX, x);
  }
  Move(view, x + 3, t.PulsePointY(43));  // the pulse curve picks as well
  EXPECT_EQ(t.m_strPulse, std::to_string(Sample(43).pulse));
  EXPECT_EQ(t.m_nPulseMarkX, x + 3);
}

// The toolkit reports the movement that brings the pointer into the window
// as an entry, with no movement of its own.
TEST_F(ViewInputTest, ThePointerEnteringOnACurvePointPicksIt) {
  CQV410TrendView& view = TrendOfPages(2);
  const views::TrendLayout& t = view.layout_;
  const int x = t.m_rcSpO2Plot.left + 25;
  wxMouseEvent e(wxEVT_ENTER_WINDOW);
  e.m_x = x;
  e.m_y = t.SpO2PointY(25);
  e.SetEventObject(view.canvas_);
  view.canvas_->GetEventHandler()->ProcessEvent(e);
  EXPECT_EQ(t.m_strSpO2, std::to_string(Sample(25).spo2));
  EXPECT_EQ(t.m_nSpO2MarkX, x);
}

TEST_F(ViewInputTest, ArrowKeysWalkTheCursorAcrossPageEdges) {
  CQV410TrendView& view = TrendOfPages(3);
  const views::TrendLayout& t = view.layout_;
  const int L = t.m_rcSpO2Plot.left, N = t.m_nSamplesPerScreen;
  Key(view, WXK_RIGHT);  // no marker yet: the cursor starts at the left edge
  EXPECT_EQ(t.m_nSpO2MarkX, L + 1);
  EXPECT_EQ(t.m_strTime, "22:00:01");
  Command(cmd::kPageDown);
  Key(view, WXK_LEFT);  // page down hid the marker: from the left edge back a page
  EXPECT_EQ(recordings::g_curPage, 0);
  EXPECT_EQ(t.m_nSpO2MarkX, L + N - 1);
  EXPECT_EQ(t.m_strSpO2, std::to_string(Sample(N - 1).spo2));
  Key(view, WXK_RIGHT);
  Key(view, WXK_RIGHT);  // at L + N: over to the next page's first column
  EXPECT_EQ(recordings::g_curPage, 1);
  EXPECT_EQ(t.m_nSpO2MarkX, L + 1);
  EXPECT_EQ(t.m_strSpO2, std::to_string(Sample(N + 1).spo2));
  EXPECT_EQ(PageIndicator(), "Page:2/3");
}

TEST_F(ViewInputTest, RollStepFromTheDialogMovesSeveralPagesAndRefusesTooLargeSteps) {
  CQV410TrendView& view = TrendOfPages(4);
  const auto enterStep = [this](const char* step) {
    testsupport::WhenAnyModal([step](wxDialog& d) {
      auto& dialog = static_cast<CSetRollStep&>(d);
      dialog.m_editStep->SetValue(step);
      dialog.OnOK();
    });
    Command(cmd::kRollStep);
  };
  enterStep("9");
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "Please input a num which is between 1 and 4");
  EXPECT_EQ(view.layout_.m_nRollStep, 1);
  enterStep("3");
  EXPECT_EQ(view.layout_.m_nRollStep, 3);
  Command(cmd::kPageDown);
  EXPECT_EQ(recordings::g_curPage, 3);
  EXPECT_EQ(PageIndicator(), "Page:4/4");
}

TEST_F(ViewInputTest, ResizeHidesTheMarkersAndRelaysTheView) {
  CQV410TrendView& view = TrendOfPages(2);
  const views::TrendLayout& t = view.layout_;
  Move(view, t.m_rcSpO2Plot.left + 9, t.SpO2PointY(9));
  ASSERT_NE(t.m_nSpO2MarkX, -100);
  view.canvas_->SetSize(wxSize(700, 500));
  testsupport::Pump();
  EXPECT_EQ(t.m_nSpO2MarkX, -100);
  EXPECT_EQ(t.m_nPulseMarkX, -100);
  Render(view);
  EXPECT_EQ(t.m_nSamplesPerScreen, 600);  // 700 * 89 / 100 = 623, down to a multiple of 60
}

}  // namespace
}  // namespace viewwin

namespace viewwin {
namespace {

// Opening a saved recording replaces the view on display by a new one over
// the new recording, on its first page: the table stays the table, the
// trend and the report give way to the trend.
TEST_F(ViewInputTest, OpeningASavedRecordingShowsItsFirstPageInTheViewOnDisplay) {
  MakeRecording(900);
  const std::string path = (workDir.path() / "night.dat").string();
  ASSERT_TRUE(recordings::WriteSavedRecording(path));
  struct Case {
    void (app::FrameCommands::*show)();
    bool tableAfter;
    views::ViewMode modeAfter;
  };
  const Case cases[] = {{&app::FrameCommands::OnShowTrend, false, views::ViewMode::Trend},
                        {&app::FrameCommands::OnShowTable, true, views::ViewMode::Table},
                        {&app::FrameCommands::OnShowAnalysis, false, views::ViewMode::Trend}};
  for (const Case& c : cases) {
    MakeRecording(5000);
    Show(c.show);
    Render(*dynamic_cast<CQV410ViewBase*>(CurrentView()));
    if (Frame().m_nViewMode != views::ViewMode::Report) Command(cmd::kPageDown);
    ASSERT_TRUE(app::OpenSavedData(path, Frame()));
    testsupport::PumpUntil([this] {
      auto* view = dynamic_cast<CQV410ViewBase*>(CurrentView());
      return view && view->canvas_->GetClientSize().x >= 800;
    });
    EXPECT_EQ(recordings::g_sampleCount, 900);
    EXPECT_EQ(recordings::g_curPage, 0);
    EXPECT_EQ(Frame().m_nViewMode, c.modeAfter);
    auto* view = dynamic_cast<CQV410ViewBase*>(CurrentView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dynamic_cast<CQV410TableView*>(view) != nullptr, c.tableAfter);
    Render(*view);
    const int pages = c.tableAfter ? Table().layout_.m_nPageCount : Trend().layout_.m_nPages;
    EXPECT_EQ(PageIndicator(), wxString::Format("Page:1/%d", pages));
  }
}

}  // namespace
}  // namespace viewwin
