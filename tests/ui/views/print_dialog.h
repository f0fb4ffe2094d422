// Answers the toolkit's print dialog as a user does who prints to a file:
// the printer "Print to File" chosen, a PDF file named, then "Print". The
// dialog is the toolkit's own window, found and answered through the
// toolkit, so the program prints as it prints for a user.
#pragma once

#include <string>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/app.h>
#include <wx/time.h>

namespace viewwin {

namespace print_dialog_detail {

inline GtkWidget* ShownPrintDialog() {
  GList* all = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = all; l != nullptr; l = l->next)
    if (GTK_IS_PRINT_UNIX_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
      found = GTK_WIDGET(l->data);
  g_list_free(all);
  return found;
}

constexpr const char* kFilePrinter = "Print to File";

inline void Poll(wxLongLong deadline) {
  wxTheApp->CallAfter([deadline] {
    GtkWidget* dialog = ShownPrintDialog();
    GtkPrinter* printer =
        dialog ? gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog))
               : nullptr;
    const bool ready = printer && std::string(gtk_printer_get_name(printer)) == kFilePrinter;
    if (!ready) {
      if (wxGetLocalTimeMillis() < deadline) Poll(deadline);
      return;
    }
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  });
}

}  // namespace print_dialog_detail

// Chooses the file printer and the PDF file `uri` (which must not exist yet,
// or the toolkit asks whether to replace it) in `settings`, as the dialog
// remembers them from the last print, so that the dialog opens on them.
inline void ChooseFilePrinter(GtkPrintSettings* settings, const std::string& uri) {
  gtk_print_settings_set_printer(settings, print_dialog_detail::kFilePrinter);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri.c_str());
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
}

// The next print dialog within `timeoutMs` is answered with "Print" once its
// printer is the file printer.
inline void AnswerPrintDialog(int timeoutMs = 10000) {
  print_dialog_detail::Poll(wxGetLocalTimeMillis() + timeoutMs);
}

}  // namespace viewwin
