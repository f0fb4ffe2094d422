/*
 * Queues the page on display and the page count to a frame as an event, and formats them: page 0
 * of 5 gives "Page:1/5".
 */
#include "ui/controls/page_info.h"

#include <cstdio>

wxDEFINE_EVENT(EVT_VIEW_PAGEINFO, wxCommandEvent);

void PostPageInfo(wxEvtHandler* frame, int page, int pageCount) {
  if (!frame) return;
  auto* event = new wxCommandEvent(EVT_VIEW_PAGEINFO);
  event->SetInt(page);
  event->SetExtraLong(pageCount);
  wxQueueEvent(frame, event);
}

std::string PageIndicatorText(int page, int pageCount) {
  if (pageCount <= 0) return "Page:";
  char text[48];
  std::snprintf(text, sizeof text, "Page:%d/%d", page + 1, pageCount);
  return text;
}
