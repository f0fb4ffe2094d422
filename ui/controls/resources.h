// Where dialogs, menus, the tool bar, accelerators, bitmaps and strings come
// from: the program's own resources, or the optional resource bundle
// "PulvaneResourceDll.xrs" beside the program once it is loaded. A bundle
// that lacks an item, or cannot give it, leaves the program's own in its
// place, and says nothing about it.
#pragma once

#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/string.h>

class wxDialog;
class wxMenuBar;
class wxWindow;
class wxXmlResource;

namespace app {

inline constexpr const char* kBundleFileName = "PulvaneResourceDll.xrs";

class Resources {
 public:
  // The one set of the process (the module's resource handle).
  static Resources& Get();

  // Makes the program's own resources available; needs the GUI.
  void LoadOwn();
  // Loads the bundle at `path`; false, silently, when there is none or it
  // cannot be read. Its strings replace the own ones from now on.
  bool LoadBundle(const wxString& path);
  void UnloadBundle();

  // Creates dialog `id` ("dialog<id>") into `dialog`; its controls are named
  // by their numbers (ControlName).
  bool LoadDialog(wxDialog* dialog, wxWindow* parent, int id);
  wxMenuBar* LoadMenuBar(int id);
  wxBitmap Bitmap(int id);
  // Bitmap `id` with its transparent colour, light grey (192, 192, 192), see-
  // through: the tool bar's glyphs and the About picture are drawn on it.
  wxBitmap TransparentBitmap(int id);
  // Accelerator table 128, with window IDs.
  std::vector<wxAcceleratorEntry> Accelerators();
  // The "prompt\ntip" text of a command: the part before or after the line break.
  static wxString String(int id);
  static wxString Prompt(int commandId);
  static wxString Tip(int commandId);

 private:
  Resources();
  ~Resources();
  wxString ReadBundleFile(const wxString& name) const;
  bool BundleHas(const wxString& name) const;

  std::unique_ptr<wxXmlResource> own_;
  std::unique_ptr<wxXmlResource> bundle_;
  wxString bundleUrl_;
};

// The name a dialog resource gives control `id`: its number as text.
inline wxString ControlName(int id) { return wxString::Format("%d", id); }

}  // namespace app
