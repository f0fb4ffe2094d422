/*
 * Starts the wxWidgets program, with its message sink in place before wxEntry runs.
 */
#include <wx/app.h>

#include "app/app.h"
#include "app/controls/message_box.h"

int main(int argc, char** argv) {
  app::WxMessageSink boxes;
  platform::ScopedMessageSink shown(boxes);
  wxApp::SetInstance(new CQV410App);
  return wxEntry(argc, argv);
}
