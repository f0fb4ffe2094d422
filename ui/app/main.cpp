/*
 * Installs the message box sink, then hands the application object to wxWidgets to run.
 */
#include <wx/app.h>

#include "ui/app/app.h"
#include "ui/controls/message_box.h"

int main(int argc, char** argv) {
  app::WxMessageSink boxes;
  platform::ScopedMessageSink shown(boxes);
  wxApp::SetInstance(new CQV410App);
  return wxEntry(argc, argv);
}
