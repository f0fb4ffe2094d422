#include "ui/app/file_dialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "recordings/file_io.h"
#include "shell/file_filter.h"
#include "ui/app/main_frame.h"
#include "ui/controls/progress.h"

namespace app {

void ProgressBox::Open() {
  Close();
  box_ = new CProgress;
  if (!box_->Create()) {
    box_->Destroy();
    box_ = nullptr;
    return;
  }
  box_->CentreOnScreen();
  frame_.m_pProgress = box_;
}

void ProgressBox::SetRange32(int lower, int upper) {
  if (box_) box_->SetRange(lower, upper);
}

void ProgressBox::SetStep(int step) {
  if (box_) box_->SetStep(step);
}

void ProgressBox::SetPos(int position) {
  if (box_) box_->SetPos(position);
}

void ProgressBox::Show() {
  if (!box_) return;
  box_->ShowNow();
}

void ProgressBox::StepIt() {
  if (box_) box_->StepIt();
}

void ProgressBox::Close() {
  if (!box_) return;
  box_->Destroy();
  box_ = nullptr;
  frame_.m_pProgress = nullptr;
}

std::optional<std::string> WxFileDialogs::AskPath(const FileDialogRequest& request) {
  const long style =
      request.save ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // An open dialog shows the files of its type in either letter case; a save
  // dialog keeps its patterns, which also give the extension of a typed name.
  const std::string filter = request.save ? request.filter : CaseFreeFilter(request.filter);
  wxFileDialog dialog(&frame_, request.save ? "Save As" : "Open", wxEmptyString,
                      wxString::FromUTF8(request.proposedName), wxString::FromUTF8(filter), style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  const std::string typed = dialog.GetPath().utf8_string();
  const std::string path = recordings::WithDefaultExtension(typed, request.defaultExtension);
  // The dialog asked about the name as typed; a file under the completed
  // name is asked about here, so nothing is replaced unasked.
  if (request.save && path != typed && wxFileName::FileExists(wxString::FromUTF8(path))) {
    const wxString question = wxString::Format("%s already exists.\nDo you want to replace it?",
                                               wxFileName(wxString::FromUTF8(path)).GetFullName());
    if (wxMessageBox(question, dialog.GetTitle(), wxYES_NO | wxICON_WARNING, &frame_) != wxYES)
      return std::nullopt;
  }
  return path;
}

}  // namespace app
