#include "ui/views/table_view.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TableView, wxView);

void CQV410TableView::OnDraw(wxDC*) {}
