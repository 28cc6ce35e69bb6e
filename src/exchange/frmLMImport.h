#pragma once
// The Import Contacts window: choose a CSV or vCard file, import it into the open contact
// file, see how many contacts came in. Modeless; the main window is hidden while it shows.
#include "core/ErrorBox.h"

#include <QMainWindow>

class ContactSession;
class MainWindowLink;
class Platform;
namespace Ui { class frmLMImport; }

class frmLMImport : public QMainWindow {
  Q_OBJECT

 public:
  // A child window of `parent` (the main window), deleted when it closes.
  frmLMImport(Platform& platform, ContactSession& session, MainWindowLink& main, QWidget* parent);
  ~frmLMImport() override;

  Ui::frmLMImport* ui;
  QString selectedPath() const { return selectedPath_; }

  void Form_Load();
  void cmdCsvOpen_Click();
  void cmdStartImport_Click();
  void cmdImpCancel_Click();
  void mnuITFileExit_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Platform& platform_;
  ContactSession& session_;
  MainWindowLink& main_;
  // Retry ends the handler and leaves the window open; Cancel closes it.
  HandlerGuard guard_{platform_, {}, [this] { close(); }, "Zentrova"};
  QString selectedPath_;
  bool endingProgram_ = false;
};
