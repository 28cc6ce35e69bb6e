// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Add Contact window: sixteen fields checked and appended to the open contact file as
// one new contact. Modeless; the main window is hidden while it shows and comes back, with
// the cursor in its first line, when it closes.
#include "windows/ContactWindow.h"

class ContactFieldWidgets;
namespace Ui { class frmNewContact; }

class frmNewContact : public ContactWindow {
  Q_OBJECT

 public:
  // A child window of the context's parent (the main window), deleted when it closes.
  explicit frmNewContact(const WindowContext& context);
  ~frmNewContact() override;

  Ui::frmNewContact* ui;
  ContactFieldWidgets& fields() { return *fields_; }

  void Form_Load();
  void cmdSave_Click();
  void cmdCancel_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Checks and appends the fields (without closing); true when the contact was written.
  bool saveContact();

  ContactFieldWidgets* fields_;
};
