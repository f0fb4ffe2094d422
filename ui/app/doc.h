// The document of both templates. It holds nothing: the recording lives in
// the process-wide model.
#pragma once

#include <wx/docview.h>

class CQV410Doc : public wxDocument {
 public:
  bool OnNewDocument() override;
  // Neither template's document reads or writes data. Ctrl+O only names a
  // window after the chosen file, so its file is never read beyond opening.
  bool DoOpenDocument(const wxString& file) override;
  // Ctrl+S: the document has nothing to write, so no file is ever touched.
  bool Save() override { return true; }
  bool SaveAs() override { return true; }
  bool IsModified() const override { return false; }

  wxDECLARE_DYNAMIC_CLASS(CQV410Doc);
};
