/*
 * Finds dialogs, menu bars, bitmaps and accelerators by looking in the loaded bundle first and
 * falling back to the built-in ones. LoadOwn comes first: it sets up the built-in resources and
 * makes sure there is a handler for the "#zip:" addresses through which LoadBundle and the readers
 * reach into the archive. Strings take another path: LoadBundle puts them into the shared string
 * table, and String, Prompt and Tip read that table.
 */
#include "ui/controls/resources.h"

#include <sstream>

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>
#include <wx/xrc/xmlres.h>

#include "platform/strings.h"
#include "res/bitmaps.h"
#include "ui/controls/arrow_buttons.h"
#include "ui/controls/command_ids.h"

namespace app {
namespace {

std::unique_ptr<wxXmlResource> NewXmlResource() {
  // No translation of texts: the resources carry them as they are.
  auto res = std::make_unique<wxXmlResource>(0);
  res->InitAllHandlers();
  // The resource object takes ownership of the handler, so each one gets a new handler.
  res->AddHandler(new CArrowButtonsXmlHandler);
  return res;
}

// Gives an empty string when the file cannot be opened, so callers cannot tell a missing file from
// an empty one. The bytes are decoded only once all are read, since a character of several bytes
// may straddle two buffers.
wxString ReadAll(const wxString& url) {
  const wxLogNull quiet;
  wxFileSystem fs;
  std::unique_ptr<wxFSFile> file(fs.OpenFile(url));
  if (!file || !file->GetStream()) return wxString();
  wxInputStream* in = file->GetStream();
  std::string bytes;
  char buffer[4096];
  while (in->Read(buffer, sizeof buffer).LastRead() > 0) bytes.append(buffer, in->LastRead());
  return wxString::FromUTF8(bytes.data(), bytes.size());
}

// Each line holds a key, a tab and a command's resource number, such as Ctrl+O, a tab and 120. A
// line without a tab, with an unknown key or without a positive number is skipped, and the rest
// still count.
std::vector<wxAcceleratorEntry> ParseAccelerators(const wxString& text) {
  std::vector<wxAcceleratorEntry> entries;
  std::istringstream lines(text.utf8_string());
  std::string line;
  while (std::getline(lines, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    wxAcceleratorEntry entry;
    if (!entry.FromString(wxString::FromUTF8(line.substr(0, tab)))) continue;
    const int resId = std::atoi(line.c_str() + tab + 1);
    if (resId <= 0) continue;
    // FromString has filled in only the keys; the command is added here, turned from its resource
    // number into a window ID.
    entry.Set(entry.GetFlags(), entry.GetKeyCode(), cmd::WinId(resId));
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace

Resources::Resources() = default;
Resources::~Resources() = default;

Resources& Resources::Get() {
  static Resources resources;
  return resources;
}

void Resources::LoadOwn() {
  // A second call does nothing, so the resources are registered and loaded once.
  if (own_) return;
  res::RegisterOwnResources();
  if (!wxFileSystem::HasHandlerForPath("x.zip#zip:y"))
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
  own_ = NewXmlResource();
  own_->Load("memory:pulvane.xrc");
}

bool Resources::LoadBundle(const wxString& path) {
  // Done before any check, so a failed load leaves the program with its own resources and not with
  // those of an earlier bundle.
  UnloadBundle();
  if (!wxFileName::FileExists(path)) return false;
  // A bundle that cannot be read is as good as none: the toolkit's complaints
  // about it would reach the user as error boxes.
  const wxLogNull quiet;
  auto bundle = NewXmlResource();
  const wxString url = wxFileSystem::FileNameToURL(wxFileName(path)) + "#zip:";
  // A bundle may hold no dialogs at all, only strings or bitmaps.
  wxFileSystem fs;
  std::unique_ptr<wxFSFile> probe(fs.OpenFile(url + "strings.txt"));
  const bool hasXrc = bundle->Load(path);
  if (!hasXrc && !probe) return false;
  // Both members must be set before the strings are read: ReadBundleFile gives an empty text while
  // bundle_ is null, and builds its address from bundleUrl_.
  bundle_ = std::move(bundle);
  bundleUrl_ = url;
  platform::AppStrings().SetBundle(
      platform::ParseStringFile(ReadBundleFile("strings.txt").utf8_string()));
  return true;
}

void Resources::UnloadBundle() {
  bundle_.reset();
  bundleUrl_.clear();
  platform::AppStrings().ClearBundle();
}

wxString Resources::ReadBundleFile(const wxString& name) const {
  return bundle_ ? ReadAll(bundleUrl_ + name) : wxString();
}

bool Resources::BundleHas(const wxString& name) const {
  // Asked before loading: the toolkit reports a resource it cannot find as
  // an error, and an item the bundle lacks is no error here.
  const wxLogNull quiet;
  return bundle_ && bundle_->GetResourceNode(name) != nullptr;
}

bool Resources::LoadDialog(wxDialog* dialog, wxWindow* parent, int id) {
  const wxString name = wxString::Format("dialog%d", id);
  if (BundleHas(name)) {
    // The silence ends with this block, so a dialog that the program's own resources lack as well
    // is still reported. LoadMenuBar works the same way.
    const wxLogNull quiet;
    if (bundle_->LoadDialog(dialog, parent, name)) return true;
  }
  return own_ && own_->LoadDialog(dialog, parent, name);
}

wxMenuBar* Resources::LoadMenuBar(int id) {
  const wxString name = wxString::Format("menu%d", id);
  if (BundleHas(name)) {
    const wxLogNull quiet;
    if (wxMenuBar* bar = bundle_->LoadMenuBar(nullptr, name)) return bar;
  }
  return own_ ? own_->LoadMenuBar(nullptr, name) : nullptr;
}

// A bundle picture that is missing or does not decode as PNG falls through to the drawn one.
wxBitmap Resources::Bitmap(int id) {
  const wxString name = wxString::Format("bitmap%d.png", id);
  if (bundle_) {
    const wxLogNull quiet;
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(bundleUrl_ + name));
    if (file && file->GetStream()) {
      wxImage image(*file->GetStream(), wxBITMAP_TYPE_PNG);
      if (image.IsOk()) return wxBitmap(image);
    }
  }
  return res::DrawOwnBitmap(id);
}

wxBitmap Resources::TransparentBitmap(int id) {
  const wxBitmap bitmap = Bitmap(id);
  if (!bitmap.IsOk()) return bitmap;
  wxImage image = bitmap.ConvertToImage();
  // The loop below needs an alpha channel. InitAlpha turns a mask into one with the masked pixels
  // see-through; an image with neither gets one that is fully opaque.
  if (image.HasMask()) image.InitAlpha();
  if (!image.HasAlpha()) image.InitAlpha();
  const unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  const int pixels = image.GetWidth() * image.GetHeight();
  // The colours take three bytes a pixel and the alpha one, hence the two paces. Only the exact
  // grey is cleared: (192, 192, 191) stays as it was.
  for (int i = 0; i < pixels; ++i, rgb += 3)
    if (rgb[0] == 192 && rgb[1] == 192 && rgb[2] == 192) alpha[i] = 0;
  return wxBitmap(image);
}

// The bundle's table replaces the built-in one whole; the two are not merged. A file with text but
// no valid line therefore gives no accelerators at all.
std::vector<wxAcceleratorEntry> Resources::Accelerators() {
  const wxString fromBundle = ReadBundleFile("accelerators.txt");
  return fromBundle.empty() ? cmd::OwnAccelerators() : ParseAccelerators(fromBundle);
}

wxString Resources::String(int id) { return wxString::FromUTF8(platform::AppStrings().Get(id)); }

wxString Resources::Prompt(int commandId) { return String(commandId).BeforeFirst('\n'); }

wxString Resources::Tip(int commandId) {
  // A text without a line break serves as both prompt and tip: BeforeFirst returns it whole, but
  // AfterFirst would return nothing, hence the test. "Open a file\nOpen" gives the prompt "Open a
  // file" and the tip "Open".
  const wxString text = String(commandId);
  return text.Contains("\n") ? text.AfterFirst('\n') : text;
}

}  // namespace app
