// The page indicator message the views post to the main frame.
#pragma once

#include <string>

#include <wx/event.h>

// Posted with the 0-based page on display and the page count.
wxDECLARE_EVENT(EVT_VIEW_PAGEINFO, wxCommandEvent);

void PostPageInfo(wxEvtHandler* frame, int page, int pageCount);

// "Page:%d/%d" with the page + 1 and the count; "Page:" when the count is 0 or less.
std::string PageIndicatorText(int page, int pageCount);
