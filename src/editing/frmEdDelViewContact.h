// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Contact Information window: one contact of the open file at a time, picked from the
// sorted find list or stepped to with the arrows; saved back in place, deleted (the file is
// rewritten without it), printed as a detail page or handed to the main window as a label.
#include "contacts/ContactFields.h"
#include "windows/ContactWindow.h"

#include <functional>

class ContactFieldWidgets;
struct DetailPrintRequest;

inline const QString kEditHint = "Choose the contact from the list to change it.";
enum class Arrow;
namespace Ui { class frmEdDelViewContact; }

class frmEdDelViewContact : public ContactWindow {
  Q_OBJECT

 public:
  // A child window of the context's parent (the main window), deleted when it closes.
  explicit frmEdDelViewContact(const WindowContext& context);
  ~frmEdDelViewContact() override;

  Ui::frmEdDelViewContact* ui;
  ContactFieldWidgets& fields() { return *fields_; }
  // True while the data file the window was loaded from is still the open one.
  bool showsOpenFile();

  void Form_Load();
  void cboFindContact_Click(int index);
  void cmdFirst_Click();
  void cmdPrevious_Click();
  void cmdNext_Click();
  void cmdLast_Click();
  void cmdSave_Click();
  void cmdDelete_Click();
  void cmdPrintLabel_Click();
  void cmdCancel_Click();
  void mnuEDVPrint_Click();
  void mnuEDVPrintPreview_Click();

  // Shows record n in the fields (as every reader shows a record).
  void showRecord(int n);
  // Enables or disables the sixteen fields and the three commands that act on a contact.
  void setEditable(bool editable);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ContactSession& session() { return session_; }
  void fillFindList();
  void step(Arrow arrow);
  // False (after saying so) when no contact of the file is shown.
  bool requireContact();
  // The shown contact's fields differ from what was read or last saved.
  bool hasUnsavedEdits() const;
  // Save changes without its closing message; true when the contact was written.
  bool save();
  // Before the shown contact's unsaved edits would go: asks Save / Discard / Cancel. False
  // when they must stay (Cancel, or a Save that did not write).
  bool settleEdits();
  // The find list names the shown contact.
  void selectShownInFindList();
  // The detail page's request for the contact on screen.
  DetailPrintRequest detailRequest();

  ContactFieldWidgets* fields_;
  ContactFields shownFields_;  // as read or last saved
  QString loadedPath_;
  const void* loadedFile_ = nullptr;  // the source shown when the window opened
};
