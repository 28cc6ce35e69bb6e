// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the Import Contacts and Export Contacts windows from the main window.
#include "app/ContactWindows.h"

class frmLMExport;
class frmLMImport;

// A new Import Contacts window with no file chosen; the main window hides.
frmLMImport* openImportContacts(const WindowContext& context);

// A new Export Contacts window with no format chosen; the main window hides.
frmLMExport* openExportContacts(const WindowContext& context);
