// Answers the toolkit's file dialog as a user does: the name typed, then
// "Save" or "Open". The dialog is the toolkit's own window (wx lists it
// neither among its top-level windows nor among its parent's children), so
// it is found and answered through the toolkit, and the program sees the
// answer as it sees a user's.
#pragma once

#include <functional>
#include <string>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/time.h>

namespace testsupport {

namespace file_dialogs_detail {

inline GtkWidget* ShownFileDialog() {
  GList* all = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = all; l != nullptr; l = l->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
      found = GTK_WIDGET(l->data);
  g_list_free(all);
  return found;
}

inline void Poll(std::string path, std::function<void(const std::string&)> offered,
                 wxLongLong deadline) {
  wxTheApp->CallAfter([path = std::move(path), offered = std::move(offered), deadline]() mutable {
    GtkWidget* dialog = ShownFileDialog();
    if (!dialog) {
      if (wxGetLocalTimeMillis() < deadline) Poll(std::move(path), std::move(offered), deadline);
      return;
    }
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    if (gtk_file_chooser_get_action(chooser) == GTK_FILE_CHOOSER_ACTION_SAVE) {
      if (offered) {
        gchar* name = gtk_file_chooser_get_current_name(chooser);
        offered(name ? name : "");
        g_free(name);
      }
      const std::size_t slash = path.rfind('/');
      gtk_file_chooser_set_current_folder(chooser, path.substr(0, slash).c_str());
      gtk_file_chooser_set_current_name(chooser, path.substr(slash + 1).c_str());
    } else {
      gtk_file_chooser_set_filename(chooser, path.c_str());
    }
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  });
}

}  // namespace file_dialogs_detail

// The next file dialog within `timeoutMs` is answered with the absolute
// `path`; `offered` receives the name a save dialog proposed.
inline void AnswerFileDialog(std::string path,
                             std::function<void(const std::string&)> offered = nullptr,
                             int timeoutMs = 10000) {
  file_dialogs_detail::Poll(std::move(path), std::move(offered),
                            wxGetLocalTimeMillis() + timeoutMs);
}

}  // namespace testsupport
