#pragma once
// The Add Contact window: sixteen fields checked and appended to the open contact file as
// one new contact. Modeless; the main window is hidden while it shows and comes back, with
// the cursor in its first line, when it closes.
#include "core/ErrorBox.h"

#include <QMainWindow>

class ContactFieldWidgets;
class ContactSession;
class MainWindowLink;
class Platform;
namespace Ui { class frmNewContact; }

class frmNewContact : public QMainWindow {
  Q_OBJECT

 public:
  // A child window of `parent` (the main window), deleted when it closes.
  frmNewContact(Platform& platform, ContactSession& session, MainWindowLink& main, QWidget* parent);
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

  Platform& platform_;
  ContactSession& session_;
  MainWindowLink& main_;
  // Retry ends the handler and leaves the window open; Cancel closes it, asking nothing.
  HandlerGuard guard_{platform_, {}, [this] {
    givenUp_ = true;
    close();
  }};
  bool givenUp_ = false;
  ContactFieldWidgets* fields_;
};
