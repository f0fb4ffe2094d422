#include "ui/app/doc.h"

#include <wx/docview.h>
#include <wx/file.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQV410Doc, wxDocument);

bool CQV410Doc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  SetTitle(wxEmptyString);
  // The base has already named the windows after the made-up file name
  // ("unnamed1"); a new recording's windows carry no name, as its title.
  for (wxView* view : GetViewsVector()) {
    if (wxWindow* frame = view->GetFrame()) frame->SetLabel(wxEmptyString);
  }
  return true;
}

bool CQV410Doc::DoOpenDocument(const wxString& file) {
  // The file must be readable, as for any document; its bytes are not used.
  wxFile probe;
  if (!wxFile::Access(file, wxFile::read) || !probe.Open(file, wxFile::read)) {
    wxLogError("Cannot open file \"%s\".", file);
    return false;
  }
  return true;
}
