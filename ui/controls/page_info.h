// The page indicator message the views post to the main frame.
#pragma once

#include <wx/event.h>

// Posted with the 0-based page on display and the page count.
wxDECLARE_EVENT(EVT_VIEW_PAGEINFO, wxCommandEvent);

void PostPageInfo(wxEvtHandler* frame, int page, int pageCount);
