#include "ui/views/trend_view.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQV410TrendView, wxView);

void CQV410TrendView::OnDraw(wxDC*) {}
