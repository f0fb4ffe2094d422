/*
 * Queues the page on display and the page count to the frame as one command event, to be handled
 * later; without a frame nothing is sent.
 */
#include "ui/controls/page_info.h"

wxDEFINE_EVENT(EVT_VIEW_PAGEINFO, wxCommandEvent);

void PostPageInfo(wxEvtHandler* frame, int page, int pageCount) {
  if (!frame) return;
  auto* event = new wxCommandEvent(EVT_VIEW_PAGEINFO);
  event->SetInt(page);
  event->SetExtraLong(pageCount);
  wxQueueEvent(frame, event);
}
