#include "app/ExchangeWindows.h"

#include "exchange/frmLMExport.h"
#include "exchange/frmLMImport.h"

frmLMImport* openImportContacts(const WindowContext& c) {
  auto* window = new frmLMImport(c.platform, c.session, c.main, c.parent);
  window->Form_Load();
  return window;
}

frmLMExport* openExportContacts(const WindowContext& c) {
  auto* window = new frmLMExport(c.platform, c.session, c.main, c.parent);
  window->Form_Load();
  return window;
}
