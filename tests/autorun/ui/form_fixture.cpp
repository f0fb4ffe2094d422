/*
 * Drives a real menu window through its web view: Open creates the form, scripts read or click the
 * page, and the recorders collect what the form starts or reports. The window belongs to wx, so
 * the fixture keeps a weak reference, and the script helpers tolerate a form that has closed
 * itself.
 */
#include "tests/autorun/ui/form_fixture.h"

#include <wx/webview.h>

#include "autorun/ui/wx_text.h"
#include "tests/autorun/ui/gui_support.h"

namespace testsupport {

FormFixture::FormFixture() {
  autorun::FolderTokens tokens;
  tokens.cdrompath = Root();
  macros_ = std::make_unique<autorun::MacroLinks>(launcher, desktop, tokens, "/usr/bin/settings-panel");
}

FormFixture::~FormFixture() {
  if (form_) form_->Destroy();
  // Destroy only queues the deletion. The form was given macros_, desktop and a handler that fills
  // messages, so it must be gone before these members are.
  PumpUntil([this] { return !form_; });
}

void FormFixture::WriteInf(const std::string& text) const { WriteFile(disc_.File("autorun.inf"), text); }

autorun::TFormAutorun& FormFixture::Open() {
  auto* form = new autorun::TFormAutorun(Root(), *macros_, desktop, [this](const wxString& text, const wxString& caption) {
    messages.emplace_back(autorun::FromWx(text), autorun::FromWx(caption));
  });
  form_ = form;
  form->Show();
  return *form;
}

std::string FormFixture::Run(const std::string& script) {
  wxString result;
  if (!form_ || !form_->Browser()->RunScript(autorun::ToWx(script), &result)) return std::string();
  return autorun::FromWx(result);
}

void FormFixture::Click(const std::string& element) {
  if (form_) form_->Browser()->RunScriptAsync(autorun::ToWx(element + ".click();"));
}

std::string FormFixture::PageText() { return Run("document.body ? document.body.innerText : ''"); }

bool FormFixture::WaitForText(const std::string& text) {
  // The page's own state: wxWebView's busy flag stays set after a frame's
  // navigation that failed.
  return PumpUntil([&] {
    // A failed script gives empty text, so that round counts as not loaded yet.
    return form_ && Run("document.readyState") == "complete" && PageText().find(text) != std::string::npos;
  });
}

}  // namespace testsupport
